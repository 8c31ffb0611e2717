/*
 * Checks that drawing through the function tables of a device and its handles acts on the real GDI
 * context underneath. The fixture wraps a memory context that has a small bitmap selected, the
 * tests call through the tables, and the results are read back as pixels, return values or handle
 * counts. Handles must be destroyed before the device, and the live count has to return to where
 * it started.
 */
#include "rxcore/rxcore.h"

#include <gtest/gtest.h>

#include "win32/bitmap_info.h"

namespace {

/// A 16 by 16 top-down 32-bit bitmap selected into a memory device context, wrapped as a handle.
class CoreTables : public ::testing::Test {
  protected:
    void SetUp() override {
        device = RXCreateOutputDevice();
        memory = CreateCompatibleDC(nullptr);
        const BITMAPINFO info = figeng_win32::bitmapInfo(16, -16, 32);
        void* bits = nullptr;
        bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // GDI does not delete a bitmap that is selected into a context, so the old one is kept to
        // be put back at the end.
        previousBitmap = SelectObject(memory, bitmap);
        // Counted before wrapping, so the fixture's own handle shows up as one more during a test.
        handlesBefore = RXGetLiveHandleCount();
        dc = RXCallOutput<RXOutput::WrapDeviceContext>(device, memory);
        ASSERT_NE(dc, nullptr);
    }
    void TearDown() override {
        // Destroying the wrapper leaves the raw context usable, which the cleanup below relies on.
        SPDestroyHandle(dc);
        EXPECT_EQ(RXGetLiveHandleCount(), handlesBefore);
        SelectObject(memory, previousBitmap);
        DeleteObject(bitmap);
        DeleteDC(memory);
        RXDestroyOutputDevice(device);
    }

    // Masks off the top byte, which the 32-bit bitmap does not use for colour. A failed read also
    // loses its top byte and comes back as 0xFFFFFF, so it cannot pass for the black background.
    COLORREF pixel(int x, int y) { return GetPixel(memory, x, y) & 0xFFFFFF; }

    RXDEVICE device = nullptr;
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    RXHANDLE dc = nullptr;
    uint32_t handlesBefore = 0;
};

TEST_F(CoreTables, DrawingThroughTheTablesReachesTheRawContext) {
    const COLORREF red = RGB(255, 0, 0);
    HBRUSH brush = RXCallOutput<RXOutput::CreateSolidBrush>(device, red);
    // Without a pen the rectangle has no outline, so the pixels show the brush alone.
    HGDIOBJ nullPen = RXCallOutput<RXOutput::GetStockObject>(device, NULL_PEN);
    const HGDIOBJ oldBrush = RXCall<RXDc::SelectObject>(dc, brush);
    RXCall<RXDc::SelectObject>(dc, nullPen);
    EXPECT_TRUE(RXCall<RXDc::Rectangle>(dc, 2, 2, 8, 8));
    EXPECT_EQ(pixel(4, 4), red);
    EXPECT_EQ(pixel(12, 12), 0u);

    // The raw context and the handle share one state.
    SetBkMode(memory, TRANSPARENT);
    // The call returns the previous mode, and that is the one just set on the raw context.
    EXPECT_EQ(RXCall<RXDc::SetBkMode>(dc, OPAQUE), TRANSPARENT);
    EXPECT_EQ(Win32VGetHandleUserData(dc, uint32_t(RXUserData::DeviceContext)), memory);
    EXPECT_EQ(Win32VGetHandleUserData(dc, uint32_t(RXUserData::WindowOrBitmap)), bitmap);

    // The brush has to leave the context before it can be deleted.
    RXCall<RXDc::SelectObject>(dc, oldBrush);
    EXPECT_TRUE(RXCallOutput<RXOutput::DeleteObject>(device, brush));
}

TEST_F(CoreTables, RegionsAreHandlesThatClipAndCombine) {
    RXHANDLE left = RXCallOutput<RXOutput::CreateRectRegion>(device, 0, 0, 4, 16);
    RXHANDLE top = RXCallOutput<RXOutput::CreateRectRegion>(device, 0, 0, 16, 4);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(RXGetHandleKind(left), RXHandleKind::Region);
    // The region is both a source and the target. It ends up as an L: a band 4 wide down the left
    // side joined to a band 4 high along the top.
    EXPECT_NE(RXCall<RXRegion::CombineRgn>(left, left, top, RGN_OR), ERROR);
    EXPECT_NE(RXCall<RXDc::SelectClipRgn>(dc, left), ERROR);

    HBRUSH brush = RXCallOutput<RXOutput::CreateSolidBrush>(device, RGB(0, 0, 255));
    const HGDIOBJ oldBrush = RXCall<RXDc::SelectObject>(dc, brush);
    RXCall<RXDc::SelectObject>(dc, RXCallOutput<RXOutput::GetStockObject>(device, NULL_PEN));
    // With a null pen GDI draws a rectangle one pixel smaller each way, so 17 is what covers all
    // 16 pixels.
    RXCall<RXDc::Rectangle>(dc, 0, 0, 17, 17);

    // The region must exist beforehand because the query writes into it. The answer is 1 when a
    // clip is set and 0 when there is none.
    RXHANDLE clip = RXCallOutput<RXOutput::CreateRectRegion>(device, 0, 0, 1, 1);
    EXPECT_EQ(RXCall<RXDc::GetClipRgn>(dc, clip), 1);
    RXCall<RXDc::SelectClipRgn>(dc, nullptr);
    EXPECT_EQ(RXCall<RXDc::GetClipRgn>(dc, clip), 0);
    // Pixels are read with the clip gone: outside a clip the system answers no colour at all.
    EXPECT_EQ(pixel(2, 12), RGB(0, 0, 255));  // inside the left band
    EXPECT_EQ(pixel(12, 2), RGB(0, 0, 255));  // inside the top band
    EXPECT_EQ(pixel(12, 12), 0u);             // outside both
    RXCall<RXDc::SelectObject>(dc, oldBrush);
    // Regions and brushes go through the same delete entry. The cast gives the list a single
    // element type.
    for (void* object : {static_cast<void*>(brush), left, top, clip})
        EXPECT_TRUE(RXCallOutput<RXOutput::DeleteObject>(device, object));
}

TEST_F(CoreTables, MemoryContextsAreOwnedHandles) {
    RXHANDLE copy = RXCall<RXDc::CreateCompatibleDC>(dc);
    ASSERT_NE(copy, nullptr);
    // The fixture's handle and the new memory context make two.
    EXPECT_EQ(RXGetLiveHandleCount(), handlesBefore + 2);
    HBITMAP surface = RXCall<RXDc::CreateCompatibleBitmap>(dc, 4, 4);
    ASSERT_NE(surface, nullptr);
    const HGDIOBJ old = RXCall<RXDc::SelectObject>(copy, surface);
    EXPECT_TRUE(RXCall<RXDc::BitBlt>(copy, 0, 0, 4, 4, dc, 0, 0, SRCCOPY));
    // Puts the old bitmap back, so the surface is free to be deleted.
    RXCall<RXDc::SelectObject>(copy, old);
    EXPECT_TRUE(RXCall<RXDc::DeleteDC>(copy));
    EXPECT_TRUE(RXCallOutput<RXOutput::DeleteObject>(device, surface));
    EXPECT_EQ(RXGetLiveHandleCount(), handlesBefore + 1);
}

TEST_F(CoreTables, EscapesAnswerKindAndCarryTransparency) {
    EXPECT_EQ(
        RXCallOutput<RXOutput::Escape>(device, int32_t(RXEscape::DeviceKind), intptr_t(0), nullptr, nullptr),
        intptr_t(RXDeviceKind::Display));
    // Sets a new transparency and returns the one before it, so each call also checks the last
    // one: 0, then 128, then 64.
    const auto transparency = [&](intptr_t value) {
        return RXCallOutput<RXOutput::Escape>(device, int32_t(RXEscape::ShapeTransparency), value, dc,
                                              nullptr);
    };
    EXPECT_EQ(transparency(128), 0);
    // A second handle on the same context shares its state.
    RXHANDLE again = RXCallOutput<RXOutput::WrapDeviceContext>(device, memory);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(RXCallOutput<RXOutput::Escape>(device, int32_t(RXEscape::ShapeTransparency), intptr_t(64),
                                             again, nullptr),
              128);
    SPDestroyHandle(again);
    // The 64 set through the other handle outlives that handle, so the value belongs to the
    // context and not to the wrapper.
    EXPECT_EQ(transparency(0), 64);
}

TEST_F(CoreTables, NullStaleAndWrongKindHandlesGetFailureValues) {
    EXPECT_EQ(Win32VGetOutputVtable(nullptr), nullptr);
    // The address of a plain int is a non-null pointer that was never registered as a device or
    // handle, so the lookup has to reject it.
    int notADevice = 0;
    EXPECT_EQ(Win32VGetOutputVtable(&notADevice), nullptr);
    EXPECT_EQ(RXCallOutput<RXOutput::CreateSolidBrush>(&notADevice, RGB(1, 2, 3)), nullptr);
    EXPECT_EQ(Win32VGetHandlePointerFunc(&notADevice), nullptr);
    EXPECT_FALSE(RXCall<RXDc::LineTo>(nullptr, 1, 1));
    EXPECT_EQ(RXCall<RXWindow::GetDC>(dc), nullptr);  // a device context is no window

    // The raw context stays alive here, so the failures below come from the destroyed handle
    // alone.
    RXHANDLE stale = RXCallOutput<RXOutput::WrapDeviceContext>(device, memory);
    SPDestroyHandle(stale);
    EXPECT_FALSE(RXCall<RXDc::Rectangle>(stale, 0, 0, 4, 4));
    EXPECT_EQ(Win32VGetHandleUserData(stale, uint32_t(RXUserData::DeviceContext)), nullptr);
    EXPECT_EQ(RXCallOutput<RXOutput::WrapDeviceContext>(device, nullptr), nullptr);
}

}  // namespace
