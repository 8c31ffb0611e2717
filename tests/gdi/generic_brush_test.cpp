/*
 * Paints with gradient and picture brushes on the canvas and checks the outcome in two ways.
 * Gradients are judged by reading back pixels at chosen places, mostly near edges and centres,
 * where the expected colour can be worked out. Picture brushes do not draw by themselves but call
 * back into a host, so a fake host records the requests and the tests inspect those. Errors are
 * checked too: too few stops, stops out of range and unknown gradient kinds.
 */
#include "gdi/generic_brush.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "canvas.h"
#include "figeng/display_record.h"
#include "figeng/messages.h"
#include "figeng/requests.h"
#include "foundation/error/exception.h"
#include "gdi/win32v_region.h"

namespace kes::testing {
namespace {

using GenericBrushes = Canvas;

enum class Gradient : uint32_t { Linear = 0, Radial = 1, Rectangular = 2 };

/// Linear: a and b are the focus percent and the angle in degrees; the radial kinds: the centre
/// percentages.
Brush gradient(Gradient type, uint32_t a, uint32_t b, std::vector<GradientStop> stops) {
    Brush::GradientParams params{};
    params[0] = static_cast<uint32_t>(type);
    params[1] = a;
    // The second number has a different slot per kind: the angle goes into slot 3, a centre
    // percentage into slot 2. The unused slot stays zero from the initialisation above.
    if (type == Gradient::Linear) {
        params[3] = b;
    } else {
        params[2] = b;
    }
    Brush brush;
    brush.setGradient(params, stops);
    return brush;
}

// Reading one channel is enough, because a ramp from black to white keeps all three equal.
uint8_t greyOf(COLORREF c) { return GetRValue(c); }

TEST_F(GenericBrushes, ALinearGradientPaintsOneBandPerColumnFromBlackToWhite) {
    const Brush brush = gradient(Gradient::Linear, 100, 0, {{0, kBlack, 0}, {100, kWhite, 0}});
    layer->drawRectangle(10, 5, 110, 55, nullptr, &brush);
    save("linear");
    // 100 bands over 100 units, band j in the grey (j * 255) / 99.
    for (const int column : {0, 1, 2, 50, 98, 99}) {
        const COLORREF c = pixel(10 + column, 30);
        EXPECT_EQ(c, RGB(column * 255 / 99, column * 255 / 99, column * 255 / 99)) << column;
    }
    EXPECT_EQ(pixel(10, 5), kBlack);
    EXPECT_EQ(pixel(10, 54), kBlack);
    EXPECT_EQ(pixel(10, 55), kWhite);  // the shape's bottom edge is left out
    EXPECT_EQ(pixel(9, 30), kWhite);
    EXPECT_EQ(pixel(110, 30), kWhite);
}

TEST_F(GenericBrushes, TheAngleTurnsTheFrameAndFocusZeroRunsTheStopsBack) {
    // At 90 degrees with focus 100 the stops run from the top edge down.
    const Brush down = gradient(Gradient::Linear, 100, 90, {{0, kBlack, 0}, {100, kWhite, 0}});
    layer->drawRectangle(0, 0, 40, 90, nullptr, &down);
    // The limits leave some room, as these rows lie one pixel inside the ramp and are not quite
    // black or white.
    EXPECT_LT(greyOf(pixel(20, 1)), 10);
    EXPECT_GT(greyOf(pixel(20, 88)), 245);
    // Focus 0 runs them from the far edge back.
    const Brush back = gradient(Gradient::Linear, 0, 0, {{0, kBlack, 0}, {100, kWhite, 0}});
    layer->drawRectangle(50, 0, 120, 40, nullptr, &back);
    EXPECT_GT(greyOf(pixel(51, 20)), 245);
    EXPECT_LT(greyOf(pixel(118, 20)), 10);
    // Focus 50 meets in the middle.
    const Brush both = gradient(Gradient::Linear, 50, 0, {{0, kBlack, 0}, {100, kWhite, 0}});
    layer->drawRectangle(50, 50, 120, 90, nullptr, &both);
    save("linear-angles");
    // The whole ramp is squeezed into 35 pixels on each side, about 7 grey levels per pixel, so
    // the limits here are wider than above.
    EXPECT_LT(greyOf(pixel(51, 70)), 20);
    EXPECT_LT(greyOf(pixel(118, 70)), 20);
    EXPECT_GT(greyOf(pixel(85, 70)), 220);
}

TEST_F(GenericBrushes, RadialGradientsRunFromTheRimToTheCentre) {
    const Brush radial = gradient(Gradient::Radial, 50, 50, {{0, kRed, 0}, {100, kBlue, 0}});
    layer->drawRectangle(10, 0, 90, 80, nullptr, &radial);
    const Brush box = gradient(Gradient::Rectangular, 50, 50, {{0, kRed, 0}, {100, kBlue, 0}});
    layer->drawRectangle(100, 60, 124, 84, nullptr, &box);
    save("radial");
    // With the centre at 50 percent both ways, the box from (10, 0) to (90, 80) has its last stop
    // at (50, 40). The corner is farthest out and shows the first stop.
    EXPECT_EQ(pixel(50, 40), kBlue);
    EXPECT_EQ(pixel(10, 0), kRed);
    // Five pixels in from the left edge the mix must still be nearer to the first colour than to
    // the last.
    EXPECT_GT(GetRValue(pixel(15, 40)), GetBValue(pixel(15, 40)));
    EXPECT_EQ(pixel(112, 72), kBlue);
    EXPECT_EQ(pixel(100, 60), kRed);
}

TEST_F(GenericBrushes, OneColourOrATinyShapeIsFilledWithoutBands) {
    const Brush flat = gradient(Gradient::Linear, 100, 0, {{0, kRed, 0}, {100, kRed, 0}});
    layer->drawRectangle(0, 0, 30, 30, nullptr, &flat);
    EXPECT_EQ(pixel(0, 0), kRed);
    EXPECT_EQ(pixel(29, 29), kRed);
    // One device pixel high: the mean of the first and the last stop, byte by byte.
    const Brush line = gradient(Gradient::Linear, 100, 0, {{0, kBlack, 0}, {50, kRed, 0}, {100, kWhite, 0}});
    layer->drawRectangle(10, 40, 60, 41, nullptr, &line);
    // Half of 0 + 255 is 127 after truncation. The red stop in the middle has no influence,
    // otherwise the channels would differ.
    EXPECT_EQ(pixel(30, 40), RGB(127, 127, 127));
    EXPECT_EQ(pixel(30, 41), kWhite);
}

TEST_F(GenericBrushes, PaintingNeedsTwoStopsGainsEndStopsAndEmptyShapesPaintNothing) {
    GenericLinearGradientBrush brush(device, 100, 0, 1, false);
    // Positions on the brush run from 0 to 1000, not in percent. The refused stop is not kept: one
    // valid stop later, painting still fails for want of a second.
    EXPECT_THROW(brush.addStop(1001, kRed), Exception);
    brush.addStop(200, kBlack);
    EXPECT_THROW(brush.paint(*layer, 0, 0, 20, 20), Exception);
    brush.addStop(800, kWhite);
    // Painting completes the list: the stop at 200 is repeated at 0 and the one at 800 at 1000,
    // each with its own colour, which makes four.
    brush.paint(*layer, 0, 0, 20, 20);
    ASSERT_EQ(brush.stops().size(), 4U);
    EXPECT_EQ(brush.stops().front().position, 0);
    EXPECT_EQ(brush.stops().front().color, kBlack);
    EXPECT_EQ(brush.stops().back().position, 1000);
    EXPECT_EQ(brush.stops().back().color, kWhite);

    // The paint call above has left a gradient in this corner, so the canvas must be white again
    // before the empty shapes can prove that they draw nothing.
    clear(kWhite);
    Win32VRegion empty(*layer);
    brush.fillPath(*layer, &empty, RECT{0, 0, 40, 40});
    brush.fillPath(*layer, nullptr, RECT{0, 0, 40, 40});
    brush.fillPolygon(*layer, {});
    EXPECT_EQ(pixel(10, 10), kWhite);

    GenericLinearGradientBrush none(device, 100, 0, 1, false);
    uint32_t colour = 0;
    EXPECT_THROW(none.useSolidFill(*layer, RECT{0, 0, 1, 1}, colour), Exception);
}

TEST_F(GenericBrushes, StopsAboveAHundredPercentAreRefusedAndUnknownKindsMakeNothing) {
    const Brush beyond = gradient(Gradient::Linear, 100, 0, {{0, kBlack, 0}, {101, kWhite, 0}});
    EXPECT_THROW(createGenericBrush(device, beyond, false), Exception);
    // The cast makes a kind beyond the three known ones. It yields a null brush, whereas a bad
    // stop position throws.
    const Brush unknown = gradient(static_cast<Gradient>(3), 0, 0, {{0, kBlack, 0}, {100, kWhite, 0}});
    EXPECT_EQ(createGenericBrush(device, unknown, false), nullptr);
}

/// A host that records the picture requests it is sent.
struct PictureHost {
    // The callback is a plain function and receives no host object, so it finds the host through
    // this pointer. It refers to a local of the running test, and each test must set it before
    // filling.
    static PictureHost*& current() {
        static PictureHost* host = nullptr;
        return host;
    }
    static int32_t notify(DisplayRecord* record, uint16_t code, uint32_t, void* data) {
        PictureHost* host = current();
        auto* request = static_cast<HostDrawRequest*>(data);
        host->codes.push_back(code);
        // A size request is answered by writing width and height into the request's own record;
        // memcpy avoids any alignment demand on those bytes. The return value tells the brush
        // whether the answer counts, with 0 meaning yes.
        if (code == static_cast<uint16_t>(NotifyCode::PictureSize)) {
            std::memcpy(request->record + kPictureWidthOffset, &host->pictureWidth, 4);
            std::memcpy(request->record + kPictureHeightOffset, &host->pictureHeight, 4);
            return host->sizeAnswer;
        }
        host->last = *request;
        // The output context is swapped only for the length of the call, so its state has to be
        // captured here for the test to compare later.
        host->outputDuring = record->duContext->outputContext;
        host->nestingDuring = record->duContext->outputNesting;
        return 0;
    }
    uint32_t pictureWidth = 30;
    uint32_t pictureHeight = 20;
    int32_t sizeAnswer = 0;
    std::vector<uint16_t> codes;
    HostDrawRequest last{};
    HostHandle outputDuring = nullptr;
    uint16_t nestingDuring = 0;
};

TEST_F(GenericBrushes, PictureFillsAskTheHostToDrawIntoTheirHandle) {
    PictureHost host;
    auto context = std::make_unique<DUContext>();
    PictureHost::current() = &host;
    DisplayRecord record{};
    record.duContext = context.get();
    record.notify = &PictureHost::notify;
    // An arbitrary value used only for comparison: it must be back in the context after the fill,
    // proving that the brush restores what it replaced.
    HostHandle hostOutput = reinterpret_cast<HostHandle>(0x1234);
    context->outputContext = hostOutput;

    Brush::PictureRecord picture{};
    // Byte 12 must reach the host as zero although it is set here, while byte 100 must arrive
    // unchanged.
    picture[12] = std::byte{7};
    picture[100] = std::byte{9};
    // 48 is 16 + 32, the two one-way stretches of the next test combined.
    const Brush::Tile stretched{48, 10, 10, 0, 0};
    GenericPlayTagBrush brush(device, &record, picture, stretched, 5, 1, false);
    brush.fillRect(*layer, 10, 20, 60, 50);
    ASSERT_EQ(host.codes, std::vector<uint16_t>{static_cast<uint16_t>(NotifyCode::DrawContent)});
    EXPECT_EQ(host.outputDuring, dc);
    EXPECT_EQ(host.nestingDuring, 1);
    EXPECT_EQ(context->outputContext, hostOutput);
    EXPECT_EQ(context->outputNesting, 0);
    EXPECT_EQ(host.last.record[12], 0);
    EXPECT_EQ(host.last.record[100], 9);
    EXPECT_EQ(host.last.itemOrMode, 5U);
    EXPECT_EQ(host.last.requestKind, kPictureRequestKind);
    EXPECT_EQ(host.last.version, 1U);
    EXPECT_EQ(host.last.duContext, context.get());
    // Stretched both ways: the tile is the fill rectangle.
    EXPECT_EQ(host.last.rect.left, 10);
    EXPECT_EQ(host.last.rect.top, 20);
    EXPECT_EQ(host.last.rect.right, 60);
    EXPECT_EQ(host.last.rect.bottom, 50);
    EXPECT_EQ(host.last.fillRect.right, 60);

    // A tile offset moves the origin; without a host record nothing is asked.
    const Brush::Tile tiled{0, 8, 6, 3, 2};
    GenericPlayTagBrush offset(device, &record, picture, tiled, 0, 1, false);
    offset.fillRect(*layer, 10, 20, 60, 50);
    EXPECT_EQ(host.last.rect.left, 7);
    EXPECT_EQ(host.last.rect.top, 18);
    EXPECT_EQ(host.last.rect.right, 15);
    EXPECT_EQ(host.last.rect.bottom, 24);
    GenericPlayTagBrush orphan(device, nullptr, picture, tiled, 0, 1, false);
    orphan.fillRect(*layer, 10, 20, 60, 50);
    // One request for each of the two brushes that have a display record; the third added none.
    EXPECT_EQ(host.codes.size(), 2U);
}

TEST_F(GenericBrushes, PictureTilesKeepTheirAspectOrStretchOverTheFill) {
    PictureHost host;
    PictureHost::current() = &host;
    auto context = std::make_unique<DUContext>();
    DisplayRecord record{};
    record.duContext = context.get();
    record.notify = &PictureHost::notify;
    const Brush::PictureRecord picture{};
    // The fill is (10, 20)-(60, 50); the picture's own size is 30 by 20.
    struct Case {
        Brush::Tile tile;
        int32_t width, height;
    };
    // Mode 3 takes the picture's own size. Mode 2 keeps the width and derives the height, 10 * 20
    // / 30 = 6; mode 1 keeps the height, giving a width of 15. Mode 16 stretches the height to 30
    // and scales the width by 10:5 to 60, and mode 32 does the reverse. A zero tile width takes
    // the width of the fill, 50.
    for (const Case& c :
         {Case{{3, 10, 10, 0, 0}, 30, 20}, Case{{2, 10, 10, 0, 0}, 10, 6}, Case{{1, 10, 10, 0, 0}, 15, 10},
          Case{{16, 10, 5, 0, 0}, 60, 30}, Case{{32, 10, 5, 0, 0}, 50, 25}, Case{{16, 0, 5, 0, 0}, 50, 30}}) {
        GenericPlayTagBrush brush(device, &record, picture, c.tile, 0, 1, false);
        brush.fillRect(*layer, 10, 20, 60, 50);
        EXPECT_EQ(host.last.rect.right - host.last.rect.left, c.width) << c.tile[0];
        EXPECT_EQ(host.last.rect.bottom - host.last.rect.top, c.height) << c.tile[0];
    }
    // A host that cannot tell the size, or tells a zero one, is not asked to draw.
    host.codes.clear();
    host.sizeAnswer = 1;
    GenericPlayTagBrush aspect(device, &record, picture, {3, 10, 10, 0, 0}, 0, 1, false);
    aspect.fillRect(*layer, 10, 20, 60, 50);
    host.sizeAnswer = 0;
    host.pictureWidth = 0;
    aspect.fillRect(*layer, 10, 20, 60, 50);
    // Two fills, two size requests and no drawing request: first the host refuses, then it answers
    // with a width of zero.
    const std::vector<uint16_t> asked(2, static_cast<uint16_t>(NotifyCode::PictureSize));
    EXPECT_EQ(host.codes, asked);
}

}  // namespace
}  // namespace kes::testing
