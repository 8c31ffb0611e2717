// The pictures' PNG files: whatever form the writer picks for a picture (a palette of 1, 2, 4 or 8
// bits an index, or RGB past 256 colours), reading the file back gives every pixel as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/picture.h"

namespace {

using figeng_test::Picture;

/// A picture of the given number of colours, each used at least once, scattered so that rows
/// differ from their neighbours and every row filter has something to do.
Picture pictureOfColours(int width, int height, uint32_t colours) {
    Picture p;
    p.width = width;
    p.height = height;
    uint32_t state = 12345;
    for (int i = 0; i < width * height; ++i) {
        state = state * 1103515245u + 12345u;
        const uint32_t k = uint32_t(i) < colours ? uint32_t(i) : (state >> 8) % colours;
        // Spread over the cube so that no two of the colours are the same.
        p.rgb.insert(p.rgb.end(), {uint8_t(k * 37), uint8_t(k * 11 + (k >> 8) * 101), uint8_t(255 - k)});
    }
    return p;
}

/// The colour type and bit depth that the file's header gives.
std::pair<int, int> headerForm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 26) return {-1, -1};
    return {uint8_t(bytes[25]), uint8_t(bytes[24])};
}

TEST(PictureFile, ReadsBackEveryPixelOfEachFormItWrites) {
    struct Case {
        uint32_t colours;
        int width, height;
        int colourType, bitDepth;
    };
    // Widths that leave part of the last byte of a row unused at 1, 2 and 4 bits a pixel.
    for (const Case& c : std::vector<Case>{{1, 1, 1, 3, 1},
                                           {2, 13, 5, 3, 1},
                                           {3, 7, 9, 3, 2},
                                           {4, 30, 4, 3, 2},
                                           {5, 9, 8, 3, 4},
                                           {16, 17, 6, 3, 4},
                                           {17, 40, 3, 3, 8},
                                           {256, 64, 16, 3, 8},
                                           {257, 64, 16, 2, 8},
                                           {4000, 100, 80, 2, 8}}) {
        const std::string where = std::to_string(c.colours) + " colours";
        const std::string path =
            std::string(FIGENG_BINARY_DIR) + "/picture-file-" + std::to_string(c.colours) + ".png";
        const Picture written = pictureOfColours(c.width, c.height, c.colours);
        ASSERT_TRUE(figeng_test::writePng(path, written)) << where;
        EXPECT_EQ(headerForm(path), std::make_pair(c.colourType, c.bitDepth)) << where;
        const std::optional<Picture> read = figeng_test::readPng(path);
        ASSERT_TRUE(read.has_value()) << where;
        EXPECT_EQ(read->width, c.width) << where;
        EXPECT_EQ(read->height, c.height) << where;
        EXPECT_TRUE(read->rgb == written.rgb) << where;
        std::remove(path.c_str());
    }
}

TEST(PictureFile, RefusesWhatItCannotWriteWhole) {
    Picture shortOfPixels = pictureOfColours(4, 4, 3);
    shortOfPixels.rgb.pop_back();
    EXPECT_FALSE(
        figeng_test::writePng(std::string(FIGENG_BINARY_DIR) + "/picture-file-short.png", shortOfPixels));
    EXPECT_FALSE(figeng_test::writePng(std::string(FIGENG_BINARY_DIR) + "/no-such-folder/picture.png",
                                       pictureOfColours(4, 4, 3)));
#if !defined(_WIN32)
    // A device that takes no byte: the write fails although the file opens.
    EXPECT_FALSE(figeng_test::writePng("/dev/full", pictureOfColours(64, 64, 300)));
#endif
    EXPECT_FALSE(figeng_test::readPng(std::string(FIGENG_BINARY_DIR) + "/no-such-picture.png").has_value());
}

}  // namespace
