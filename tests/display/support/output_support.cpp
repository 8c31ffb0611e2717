/*
 * Builds a small coloured page, drives a display through painting and selecting it, and compares
 * the result with another picture. A test first records the page into the document, then shows it,
 * and can afterwards draw the same page elsewhere through a matching coordinate mapping. The
 * comparisons read the window pixel by pixel against a callback, so a picture can come from
 * whatever source the test has.
 */
#include "display/support/output_support.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace figeng::testing {

void sampleOutputPage(host::DocumentBuilder& doc, int runs, bool transparentBar) {
    using host::samples::rgb;
    host::samples::Sketch s(doc);
    s.beginPage(100, 75, rgb(255, 255, 192));
    s.noPen();
    s.fill(rgb(255, 0, 0));
    s.rectangle(0, 0, 40, 30);
    // Two cuts separate the three main items, and the loop adds one cut and one small square per
    // further run: runs = 5 gives four cuts and two squares.
    if (runs > 1) doc.cutRun();
    s.fill(rgb(0, 0, 255));
    s.ellipse(60, 40, 95, 70);
    if (runs > 1) doc.cutRun();
    s.fill(rgb(0, 0, 255), transparentBar ? 128 : 0);
    s.rectangle(10, 33, 90, 38);
    for (int i = 3; i < runs; ++i) {
        doc.cutRun();
        s.fill(rgb(0, 0, 255));
        s.rectangle(60 + i % 10, 40, 62 + i % 10, 42);
    }
    s.endPage();
}

void showPage(TestDisplay& display) {
    display.create();
    display.update();
    display.finish(50);
    display.update();
}

void selectAll(TestDisplay& display) { display.send(HostMessage::SelectAll); }

void drag(TestDisplay& display, int x1, int y1, int x2, int y2) {
    // Packs y into the upper 16 bits and x into the lower, so (10, 20) becomes 0x0014000A. A
    // negative x would set the upper bits too and spoil y.
    auto at = [](int x, int y) { return int64_t(uint32_t(y) << 16 | uint32_t(x)); };
    display.send(513, 0, at(x1, y1));
    display.send(512, 1, at(x2, y2));
    display.send(514, 0, at(x2, y2));
}

int countDifferences(const TestDisplay& window, int left, int top, int width, int height,
                     const std::function<COLORREF(int x, int y)>& picture, int tolerance) {
    int differences = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF a = window.pixel(left + x, top + y);
            const COLORREF b = picture(x, y) & 0xFFFFFF;
            for (int shift = 0; shift < 24; shift += 8) {
                if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) {
                    ++differences;
                    // A pixel counts once, however many of its channels differ.
                    break;
                }
            }
        }
    }
    return differences;
}

void mapLikeTheWindow(TestDisplay& target) {
    HDC dc = static_cast<HDC>(Win32VGetHandleUserData(target.outputHandle, 2));
    // The anisotropic mode has to come first, because the extents are ignored in a fixed mode such
    // as MM_TEXT. Page x = 50 then lands at 52 + 50 * 96 / 100 = 100.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, 100, 100, nullptr);
    SetViewportOrgEx(dc, kPageLeft, kPageTop, nullptr);
    SetViewportExtEx(dc, 96, 96, nullptr);
}

void unmap(TestDisplay& target) {
    HDC dc = static_cast<HDC>(Win32VGetHandleUserData(target.outputHandle, 2));
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
}

void expectSamplePicture(const TestDisplay& window, const std::function<COLORREF(int x, int y)>& picture,
                         int differing) {
    EXPECT_LE(pageDifferences(window, picture), differing);
    EXPECT_EQ(picture(10, 10) & 0xFFFFFF, kRed);
    EXPECT_EQ(picture(75, 52) & 0xFFFFFF, kBlue);
}

int pageDifferences(const TestDisplay& window, const std::function<COLORREF(int x, int y)>& picture,
                    int tolerance) {
    constexpr int kFrame = 2;
    return countDifferences(
        window, kPageLeft + kFrame, kPageTop + kFrame, kPagePixelsX - 2 * kFrame, kPagePixelsY - 2 * kFrame,
        [&](int x, int y) { return picture(x + kFrame, y + kFrame); }, tolerance);
}

}  // namespace figeng::testing
