// The engine records its clipboard metafile through the core library's tables, on a wrapped
// recording context; what it draws there plays back as the same calls drawn directly.

#include <gtest/gtest.h>

#include "../win32/metafile_support.h"
#include "rxcore/rxcore.h"

namespace figeng_test {
namespace {

/// Draws a page the way the drawing layer does: objects from the output table, shapes and text
/// through the handle's table, the font selected for the text call alone.
void drawThroughTables(RXDEVICE device, RXHANDLE dc) {
    const HBRUSH brush = RXCallOutput<RXOutput::CreateSolidBrush>(device, RGB(0, 0, 255));
    const LOGPEN log{PS_SOLID, POINT{3, 0}, RGB(255, 0, 0)};
    const HPEN pen = RXCallOutput<RXOutput::CreatePen>(device, &log);
    const HGDIOBJ oldBrush = RXCall<RXDc::SelectObject>(dc, brush);
    const HGDIOBJ oldPen = RXCall<RXDc::SelectObject>(dc, pen);
    RXCall<RXDc::SetMapMode>(dc, MM_ANISOTROPIC);
    RXCall<RXDc::SetWindowExtEx>(dc, 100, 100, nullptr);
    RXCall<RXDc::SetViewportExtEx>(dc, 200, 100, nullptr);
    RXCall<RXDc::Rectangle>(dc, 5, 10, 45, 60);
    RXCall<RXDc::SetMapMode>(dc, MM_TEXT);
    const POINT line[] = {{110, 10}, {190, 40}, {120, 80}};
    RXCall<RXDc::Polyline>(dc, line, 3);
    RXCall<RXDc::SetBkMode>(dc, TRANSPARENT);
    const HFONT font =
        CreateFontW(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    NONANTIALIASED_QUALITY, DEFAULT_PITCH, wide(u"Arial"));
    RXCall<RXDc::TextOut>(dc, font, 100, 60, u"Copy", uint16_t(4), 0, 0);
    RXCall<RXDc::SelectObject>(dc, oldBrush);
    RXCall<RXDc::SelectObject>(dc, oldPen);
    RXCallOutput<RXOutput::DeleteObject>(device, brush);
    RXCallOutput<RXOutput::DeleteObject>(device, pen);
    DeleteObject(font);
}

TEST(MetafileThroughCoreTables, PlaysBackAsTheSameCallsDrawnDirectly) {
    RXDEVICE device = RXCreateOutputDevice();
    Canvas direct(200, 100), played(200, 100);
    RXHANDLE onCanvas = RXCallOutput<RXOutput::WrapDeviceContext>(device, direct.dc());
    drawThroughTables(device, onCanvas);
    SPDestroyHandle(onCanvas);

    const RECT frame = frameOfPixels(200, 100);
    HDC recording = CreateEnhMetaFileA(direct.dc(), nullptr, &frame, nullptr);
    ASSERT_NE(recording, nullptr);
    RXHANDLE onRecording = RXCallOutput<RXOutput::WrapDeviceContext>(device, recording);
    EXPECT_EQ(RXCall<RXDc::GetDeviceCaps>(onRecording, LOGPIXELSX), GetDeviceCaps(direct.dc(), LOGPIXELSX));
    drawThroughTables(device, onRecording);
    SPDestroyHandle(onRecording);
    const HENHMETAFILE metafile = CloseEnhMetaFile(recording);
    ASSERT_NE(metafile, nullptr);

    const RECT target{0, 0, 200, 100};
    EXPECT_TRUE(PlayEnhMetaFile(played.dc(), metafile, &target));
    savePicture(played, "through-core-tables");
    savePicture(direct, "through-core-tables-direct");
    EXPECT_EQ(misplaced(direct, played, 1), 0);
    EXPECT_EQ(played.at(50, 30), RGB(0, 0, 255));
    EXPECT_GT(played.count(RGB(255, 0, 0)), 300);
    DeleteEnhMetaFile(metafile);
    RXDestroyOutputDevice(device);
}

}  // namespace
}  // namespace figeng_test
