// What the host draws when the engine asks: picture fills tiled over their rectangle and the text
// of text frames, on the display's current output context.

#include "viewer/host_content.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "../platform/win32/canvas.h"
#include "document/document_builder.h"
#include "figeng/items.h"
#include "rxcore/rxcore.h"

namespace {

using figeng::host::PictureKind;
using figeng::host::PictureRecord;
using figeng_test::Canvas;

constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kWhite = RGB(255, 255, 255);

/// A display whose current output context is a white canvas, as during the engine's drawing.
class Display : public ::testing::Test {
  protected:
    Display() : canvas(120, 80) {
        context = std::make_unique<DUContext>();
        context->unitsPerInchX = context->unitsPerInchY = 96;
        context->unitsPerInchX2 = context->unitsPerInchY2 = 96;
        record = std::make_unique<DisplayRecord>();
        record->duContext = context.get();
        record->chunkStore = doc.store();
        device = RXCreateOutputDevice();
        output = RXCallOutput<RXOutput::WrapDeviceContext>(device, canvas.dc());
        context->outputContext = output;
    }
    ~Display() override {
        SPDestroyHandle(output);
        RXDestroyOutputDevice(device);
    }

    HostDrawRequest pictureRequest(PictureKind kind, HostRect tile, HostRect area) const {
        PictureRecord picture{};
        picture.magic = figeng::host::kPictureMagic;
        picture.kind = uint32_t(kind);
        picture.colour = kRed;
        picture.colour2 = kBlue;
        picture.width = 30;
        picture.height = 20;
        HostDrawRequest request{};
        std::memcpy(request.record, &picture, sizeof picture);
        request.rect = tile;
        request.fillRect = area;
        request.duContext = context.get();
        request.requestKind = kPictureRequestKind;
        request.version = 1;
        return request;
    }

    COLORREF at(int x, int y) const { return GetPixel(canvas.dc(), x, y); }

    figeng::host::DocumentBuilder doc;
    std::unique_ptr<DUContext> context;
    std::unique_ptr<DisplayRecord> record;
    Canvas canvas;
    RXDEVICE device = nullptr;
    RXHANDLE output = nullptr;
};

TEST_F(Display, PictureSizeComesFromTheHostsPictureRecord) {
    HostDrawRequest request = pictureRequest(PictureKind::Bricks, {}, {});
    EXPECT_EQ(figeng::host::answerPictureSize(request), 0);
    uint32_t width = 0, height = 0;
    std::memcpy(&width, request.record + kPictureWidthOffset, 4);
    std::memcpy(&height, request.record + kPictureHeightOffset, 4);
    EXPECT_EQ(width, 30u);
    EXPECT_EQ(height, 20u);
    // A picture of no size, a kind the host does not have, or a record that is not the host's has
    // no answer and is not drawn.
    HostDrawRequest empty = pictureRequest(PictureKind::Bricks, {}, {});
    std::memset(empty.record + kPictureHeightOffset, 0, 8);
    EXPECT_NE(figeng::host::answerPictureSize(empty), 0);
    HostDrawRequest foreign{};
    EXPECT_NE(figeng::host::answerPictureSize(foreign), 0);
    EXPECT_NE(
        figeng::host::drawContent(*record, pictureRequest(PictureKind(99), {0, 0, 10, 10}, {0, 0, 10, 10})),
        0);
    EXPECT_EQ(at(5, 5), kWhite);
}

TEST_F(Display, PictureTilesRepeatFromTheTileOriginAndStayInTheFill) {
    // Checks of 20 by 20: the first colour top left and bottom right of each tile. The tile origin
    // lies left of and above the fill, so the fill starts inside a tile.
    ASSERT_EQ(figeng::host::drawContent(
                  *record, pictureRequest(PictureKind::Checks, {-10, -10, 10, 10}, {5, 5, 64, 44})),
              0);
    EXPECT_EQ(at(2, 2), kWhite) << "left of and above the fill";
    EXPECT_EQ(at(70, 20), kWhite) << "right of the fill";
    EXPECT_EQ(at(20, 50), kWhite) << "below the fill";
    EXPECT_EQ(at(6, 6), kRed) << "bottom right quarter of the tile at (-10, -10)";
    EXPECT_EQ(at(14, 6), kBlue) << "bottom left quarter of the tile at (10, -10)";
    EXPECT_EQ(at(14, 14), kRed) << "top left quarter of the tile at (10, 10)";
    EXPECT_EQ(at(24, 14), kBlue);
    EXPECT_EQ(at(34, 34), kRed) << "top left quarter of the tile at (30, 30)";
    EXPECT_EQ(at(64, 44), kRed) << "the fill includes its right and bottom edge";
}

TEST_F(Display, PictureIsNotDrawnWhereTheTileIsEmpty) {
    ASSERT_EQ(figeng::host::drawContent(*record,
                                        pictureRequest(PictureKind::Checks, {0, 0, 0, 10}, {0, 0, 50, 50})),
              0);
    EXPECT_EQ(at(5, 5), kWhite);
}

TEST_F(Display, TextFrameTextIsDrawnInsideItsRectangle) {
    doc.beginSection();
    const uint32_t first = doc.nextItemId();
    doc.item(itemCode(ItemType::FontSize), 240);
    doc.text(u"Harbour wall");
    doc.item(itemCode(ItemType::EndTextAtPoint));
    doc.endOfDocument();
    doc.endSection();
    HostDrawRequest request{};
    request.itemOrMode = first;
    request.rect = {20, 10, 110, 60};
    request.duContext = context.get();
    request.chunkStore = doc.store();
    request.textMode = uint32_t(ContentTextMode::Coloured);
    request.version = 1;
    ASSERT_EQ(figeng::host::drawContent(*record, request), 0);
    int inside = 0, outside = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const COLORREF c = at(x, y);
            if (GetRValue(c) > 128) continue;
            (x >= 20 && x <= 110 && y >= 10 && y <= 60 ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 20) << "the words were drawn";
    EXPECT_EQ(outside, 0);
    // A frame whose text cannot be read is refused.
    request.itemOrMode = 0x7FFFFFF0;
    EXPECT_NE(figeng::host::drawContent(*record, request), 0);
}

TEST_F(Display, NothingIsDrawnWithoutAnOutputContext) {
    context->outputContext = nullptr;
    EXPECT_NE(figeng::host::drawContent(*record,
                                        pictureRequest(PictureKind::Checks, {0, 0, 10, 10}, {0, 0, 50, 50})),
              0);
}

}  // namespace
