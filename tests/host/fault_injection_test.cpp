// Faults at every chunk-store call and at every device-object creation that a rendering makes, on
// a drawing, a chart and a diagram, and renderings abandoned after each of their steps. Whatever
// happens, the engine survives it, leaves no lock, device object or handle behind, and the next
// rendering draws the page as one that met no fault.

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "figeng/messages.h"
#include "figeng/requests.h"
#include "rxcore/rxcore.h"
#include "samples/samples.h"
#include "viewer/engine_library.h"
#include "viewer/viewer.h"
#include "vmkch/vmkch.h"
#include "vmkdu/vmkdu.h"
#include "win32/win32.h"

namespace {

using figeng::host::DocumentBuilder;
using figeng::host::Viewer;

constexpr int kWidth = 200;
constexpr int kHeight = 150;

const figeng::host::EngineLibrary& engine() {
    static const figeng::host::EngineLibrary library;
    return library;
}

/// What a rendering may leave behind.
struct Leftovers {
    uint32_t locks = 0;
    uint32_t deviceObjects = 0;
    uint32_t windowObjects = 0;
    uint32_t handles = 0;
    bool operator==(const Leftovers&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Leftovers& l) {
    return out << "{locks " << l.locks << ", device objects " << l.deviceObjects << ", window objects "
               << l.windowObjects << ", handles " << l.handles << "}";
}

Leftovers leftovers(CHSTORE store) {
    // The text library keeps the fonts it has met for as long as it is loaded; a host empties
    // those caches when it likes, and so does this count.
    static DUContext scratch{};
    DUFreeFontOSHandles(&scratch, 0);
    DUFreeGlyphWidthTables(nullptr);
    Leftovers l;
    CHGetOpenLockCount(store, &l.locks);
    l.deviceObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    l.windowObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    l.handles = RXGetLiveHandleCount();
    return l;
}

uint32_t storeCalls(CHSTORE store) {
    uint32_t n = 0;
    CHGetCallCount(store, &n);
    return n;
}

/// Opens the first section in a new viewer, lets `arm` set up a fault once the viewer stands,
/// paints the whole page and closes. An engine error reaches the host, which catches it, as a
/// viewer must; the picture is then empty.
std::vector<uint32_t> render(
    CHSTORE store, const std::function<void()>& arm = [] {}) {
    Viewer viewer(engine().entry(), store, kWidth, kHeight);
    arm();
    std::vector<uint32_t> picture;
    try {
        viewer.open(0);
        viewer.paintPage();
        picture = viewer.capture();
    } catch (const std::exception&) {
        picture.clear();
    }
    try {
        viewer.close();
    } catch (const std::exception&) {
        picture.clear();
    }
    return picture;
}

class FaultInjection : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        ASSERT_NE(engine().entry(), nullptr) << engine().error();
        const figeng::host::Sample* sample = figeng::host::findSample(GetParam());
        ASSERT_NE(sample, nullptr);
        sample->write(doc_);
        // The first rendering fills the caches that live as long as the engine library does.
        render(store());
        clean_ = leftovers(store());
        const uint32_t calls = storeCalls(store());
        const uint32_t creations = RXGetCreationCount();
        picture_ = render(store());
        calls_ = storeCalls(store()) - calls;
        creations_ = RXGetCreationCount() - creations;
        ASSERT_FALSE(picture_.empty());
        ASSERT_EQ(leftovers(store()), clean_);
    }

    CHSTORE store() const { return doc_.store(); }

    /// After a fault: nothing is left behind, and a new rendering draws the page as before.
    void expectRecovered(const std::string& fault) {
        ASSERT_EQ(leftovers(store()), clean_) << fault;
        ASSERT_EQ(render(store()), picture_) << fault;
    }

    DocumentBuilder doc_;
    Leftovers clean_;
    std::vector<uint32_t> picture_;
    uint32_t calls_ = 0;
    uint32_t creations_ = 0;
};

TEST_P(FaultInjection, EveryStoreCallMayFail) {
    ASSERT_GT(calls_, 0u);
    for (uint32_t n = 1; n <= calls_; ++n) {
        // A store of its own each time: when the failing call is an unlock, the store keeps that
        // range locked, and nothing the engine does can release it.
        DocumentBuilder doc;
        figeng::host::findSample(GetParam())->write(doc);
        render(doc.store(), [&] { CHFailCall(doc.store(), n, CH_ERROR_OUT_OF_MEMORY); });
        CHFailCall(doc.store(), 0, 0);
        const std::string fault =
            "store call " + std::to_string(n) + " of " + std::to_string(calls_) + " failed";
        Leftovers left = leftovers(doc.store());
        EXPECT_LE(left.locks, 1u) << fault;
        left.locks = clean_.locks;
        ASSERT_EQ(left, clean_) << fault;
        ASSERT_EQ(render(doc.store()), picture_) << fault;
    }
}

TEST_P(FaultInjection, EveryDeviceObjectCreationMayFail) {
    ASSERT_GT(creations_, 0u);
    for (uint32_t n = 1; n <= creations_; ++n) {
        render(store(), [&] { RXFailCreation(n); });
        RXFailCreation(0);
        expectRecovered("creation " + std::to_string(n) + " of " + std::to_string(creations_) + " failed");
    }
}

/// Ways to break into a rendering under way.
enum class Abandon { Zoom, Copy, Destroy };

TEST_P(FaultInjection, RenderingAbandonedAfterAnyStepRecovers) {
    // Each background step reads at least one run of the store, so the runs of the section bound
    // the steps that a whole page takes.
    CHSectionInfo section{};
    uint32_t firstRun = 0;
    uint32_t lastRun = 0;
    ASSERT_EQ(CHGetSectionInfo(store(), 0, &section), CH_OK);
    ASSERT_EQ(CHGetRunFromItemId(store(), section.startItemId, &firstRun), CH_OK);
    ASSERT_EQ(CHGetRunFromItemId(store(), section.lastItemId, &lastRun), CH_OK);
    const uint32_t steps = lastRun - firstRun + 2;
    for (Abandon how : {Abandon::Zoom, Abandon::Copy, Abandon::Destroy}) {
        for (uint32_t k = 0; k <= steps + 1; ++k) {
            {
                Viewer viewer(engine().entry(), store(), kWidth, kHeight);
                viewer.open(0);
                viewer.update();
                for (uint32_t i = 0; i < k; ++i) viewer.backgroundStep();
                switch (how) {
                    case Abandon::Zoom:
                        viewer.setViewMode(uint32_t(ViewMode::ActualSize));
                        viewer.setViewMode(uint32_t(ViewMode::FitPage));
                        break;
                    case Abandon::Copy: {
                        ClipboardRequest request{};
                        request.format = uint32_t(ClipboardFormat::Bitmap);
                        if (viewer.send(HostMessage::Copy, 0, reinterpret_cast<int64_t>(&request)))
                            DeleteObject(static_cast<HGDIOBJ>(request.result));
                        break;
                    }
                    case Abandon::Destroy:
                        viewer.close();
                        break;
                }
                if (how != Abandon::Destroy) {
                    viewer.paintPage();
                    EXPECT_EQ(viewer.capture(), picture_) << "abandoned after step " << k;
                }
            }
            expectRecovered("rendering abandoned after step " + std::to_string(k));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, FaultInjection,
                         ::testing::Values("drawing-flow-sketch", "chart-columns", "diagram-block-lists"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
