// Every section of every sample drawn through DEProc into a window of the gallery's size, against the
// reference picture kept in tests/host/reference (and reference/windows for the Windows build). A failure
// leaves the actual picture and the difference in the build folder; FIGENG_UPDATE_PICTURES=1 writes new
// references, to be looked at before they are kept.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "samples/rendering.h"
#include "samples/sample_document.h"
#include "samples/samples.h"
#include "support/picture_compare.h"
#include "viewer/engine_library.h"
#include "viewer/viewer.h"

namespace figeng::host {
void PrintTo(const Sample& sample, std::ostream* out);
}

namespace {

using figeng::host::Sample;
using figeng_test::Picture;

/// The gallery's own size, at which figview draws its pictures, so that a reference shows what a reader sees.
constexpr int kWidth = figeng::host::RenderOptions{}.width;
constexpr int kHeight = figeng::host::RenderOptions{}.height;
/// Each system's rasteriser and fonts draw edges and glyphs a little differently, so each has its
/// own references; within one, a few pixels may still differ.
#if defined(_WIN32)
constexpr const char* kReferences = "/tests/host/reference/windows/";
#else
constexpr const char* kReferences = "/tests/host/reference/";
#endif
constexpr int kTolerance = 12;

const figeng::host::EngineLibrary& engine() {
    static const figeng::host::EngineLibrary library;
    return library;
}

Picture pictureOf(const figeng::host::Viewer& viewer) {
    Picture p;
    p.width = viewer.width();
    p.height = viewer.height();
    for (uint32_t pixel : viewer.capture())
        p.rgb.insert(p.rgb.end(), {uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)});
    return p;
}

class GalleryPicture : public ::testing::TestWithParam<Sample> {};

TEST_P(GalleryPicture, MatchesItsReference) {
    ASSERT_NE(engine().entry(), nullptr) << engine().error();
    const Sample& sample = GetParam();
    figeng::host::SampleDocument document(sample, engine().entry());
    ASSERT_TRUE(document.made()) << sample.id();
    figeng::host::Viewer viewer(engine().entry(), document.store(), kWidth, kHeight);
    for (uint16_t section = 0; section < document.sections(); ++section) {
        const std::string name = sample.id() + (section ? "-" + std::to_string(section + 1) : "");
        document.openIn(viewer, section);
        viewer.paintPage();
        const Picture actual = pictureOf(viewer);
        const std::string reference = std::string(FIGENG_SOURCE_DIR) + kReferences + name + ".png";
        const std::string output = std::string(FIGENG_BINARY_DIR) + "/gallery-" + name;
        if (std::getenv("FIGENG_UPDATE_PICTURES")) {
            ASSERT_TRUE(figeng_test::writePng(reference, actual));
        }
        const std::optional<Picture> expected = figeng_test::readPng(reference);
        ASSERT_TRUE(expected.has_value()) << "no reference picture " << reference;
        const figeng_test::Comparison comparison = figeng_test::comparePictures(*expected, actual, 1);
        if (comparison.differingCells != 0) {
            figeng_test::writePng(output + "-actual.png", actual);
            figeng_test::writePng(output + "-difference.png", comparison.difference);
        }
        EXPECT_GE(comparison.differingCells, 0) << name << ": the picture has another size";
        EXPECT_LE(comparison.differingCells, kTolerance) << name << ": see " << output << "-difference.png";
        EXPECT_EQ(viewer.contentFailures(), 0u) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, GalleryPicture,
                         ::testing::ValuesIn(figeng::host::allSamples().begin(),
                                             figeng::host::allSamples().end()),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                             std::string name = info.param.id();
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
