// The engine as a viewer loads it at run time: loaded, drawing a page through its entry and
// unloaded, more than once in one process.

#include <gtest/gtest.h>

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

}  // namespace
