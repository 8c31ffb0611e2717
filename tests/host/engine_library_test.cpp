// The engine as a viewer loads it at run time: loaded, drawing a page through its entry and
// unloaded, more than once in one process.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "document/document_builder.h"
#include "figeng/figeng.h"
#include "samples/samples.h"
#include "viewer/engine_library.h"
#include "viewer/viewer.h"

namespace {

TEST(EngineLibrary, IsLoadedDrawsAPageAndIsUnloadedAgainAndAgain) {
    const figeng::host::Sample* sample = figeng::host::findSample("drawing-floor-plan");
    ASSERT_NE(sample, nullptr);
    for (int round = 0; round < 2; ++round) {
        const figeng::host::EngineLibrary library;
        ASSERT_NE(library.entry(), nullptr) << library.error();
        figeng::host::DocumentBuilder doc;
        sample->write(doc);
        figeng::host::Viewer viewer(library.entry(), doc.store(), 320, 240);
        viewer.open(0);
        viewer.paintPage();
        EXPECT_TRUE(viewer.showsPage()) << round;
        viewer.close();
        EXPECT_FALSE(viewer.hasEngine()) << round;
    }
}

/// What a host meets when its record lacks the store, the device and the window: the engine is
/// made, and the first paint throws an exception that the host catches as a standard one and
/// reads the code from.
TEST(EngineLibrary, AnEngineWithoutAStoreOrWindowThrowsAStandardExceptionAtItsFirstPaint) {
    const figeng::host::EngineLibrary library;
    ASSERT_NE(library.entry(), nullptr) << library.error();
    DisplayRecord record{};
    EXPECT_EQ(library.entry()(uint16_t(HostMessage::Create), 0, 0, &record), 0);
    std::string text;
    try {
        library.entry()(uint16_t(HostMessage::Update), 0, 0, &record);
    } catch (const std::exception& error) {
        text = error.what();
    }
    EXPECT_EQ(text.rfind("[0x", 0), 0u) << text;
    EXPECT_EQ(std::strtoul(text.c_str() + 3, nullptr, 16), 15u) << text;
    library.entry()(uint16_t(HostMessage::Destroy), 0, 0, &record);
}

/// Sets FIGENG_ENGINE for the object's life.
class NamedEngine {
  public:
    explicit NamedEngine(const std::string& path) {
        if (const char* before = std::getenv("FIGENG_ENGINE")) before_ = before;
        set(path.c_str());
    }
    ~NamedEngine() { set(before_ ? before_->c_str() : ""); }
    NamedEngine(const NamedEngine&) = delete;
    NamedEngine& operator=(const NamedEngine&) = delete;

  private:
    static void set(const char* value) {
#if defined(_WIN32)
        _putenv_s("FIGENG_ENGINE", value);
#else
        setenv("FIGENG_ENGINE", value, 1);
#endif
    }
    std::optional<std::string> before_;
};

TEST(EngineLibrary, LoadsTheLibraryThatTheEnvironmentNamesAndNoOther) {
    std::string found;
    {
        const figeng::host::EngineLibrary beside;
        ASSERT_NE(beside.entry(), nullptr) << beside.error();
        found = beside.path();
    }
    {
        const NamedEngine named(found);
        const figeng::host::EngineLibrary library;
        EXPECT_NE(library.entry(), nullptr) << library.error();
        EXPECT_EQ(library.path(), found);
    }
    const std::string missing = std::string(FIGENG_BINARY_DIR) + "/no-such-engine";
    const NamedEngine named(missing);
    const figeng::host::EngineLibrary library;
    EXPECT_EQ(library.entry(), nullptr);
    EXPECT_EQ(library.error(),
              "the engine library " + missing + " that FIGENG_ENGINE names cannot be loaded");
}

}  // namespace
