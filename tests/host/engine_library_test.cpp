// The engine as a viewer loads it at run time: loaded, drawing a page through its entry and
// unloaded, more than once in one process.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "document/document_builder.h"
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
