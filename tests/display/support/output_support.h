#pragma once
// What the clipboard and draw-to-rectangle tests share: a small page, the window picture it
// shows, and comparisons between pictures.

#include <cstdint>
#include <functional>
#include <vector>

#include "display/support/still_clock.h"
#include "display/support/test_display.h"
#include "samples/sketch.h"
#include "win32/win32.h"

namespace figeng::testing {

inline constexpr COLORREF kRed = 0x0000FF;
inline constexpr COLORREF kBlue = 0xFF0000;
inline constexpr COLORREF kWhite = 0xFFFFFF;

/// The window's device position of page point (0, 0) for a page of 100 by 75 units at 100 units
/// per inch, shown at 100 % and 96 pixels per inch in the 200 by 150 test window: 96 by 72 pixels,
/// centred.
inline constexpr int kPageLeft = 52;
inline constexpr int kPageTop = 39;
inline constexpr int kPagePixelsX = 96;
inline constexpr int kPagePixelsY = 72;

/// A page of 100 by 75 units on a light-yellow background: a red block at the top left, a blue
/// ellipse at the bottom right and a blue bar across the middle, half transparent unless told
/// otherwise. runs > 1 cuts the items into that many runs of the chunk store, so that the page
/// needs several steps.
void sampleOutputPage(host::DocumentBuilder& doc, int runs = 1, bool transparentBar = true);

/// The background of the sample page.
inline constexpr COLORREF kPageColour = 0xC0FFFF;

/// Creates the display, paints it and finishes the page.
void showPage(TestDisplay& display);

/// Selects the whole page (message 2052).
void selectAll(TestDisplay& display);

/// Drags a selection with the left button between two client points.
void drag(TestDisplay& display, int x1, int y1, int x2, int y2);

/// Counts the pixels of a picture of width by height that differ from the window's picture
/// at (left + x, top + y) by more than tolerance in some channel.
int countDifferences(const TestDisplay& window, int left, int top, int width, int height,
                     const std::function<COLORREF(int x, int y)>& picture, int tolerance = 8);

/// Maps the target's output context as the test window maps the sample page: 100 page units to
/// 96 pixels, page point (0, 0) at (52, 39).
void mapLikeTheWindow(TestDisplay& target);
/// Puts the target's context back into device units, so that its pixels can be read.
void unmap(TestDisplay& target);

/// Checks that a picture of the opaque sample page matches the window's: at most `differing`
/// pixels differ, the red block and the blue ellipse are where they belong.
void expectSamplePicture(const TestDisplay& window, const std::function<COLORREF(int x, int y)>& picture,
                         int differing = 20);

/// countDifferences over the page area of the window, leaving out the two pixels along its edge
/// where the frame of a whole-page selection is drawn; picture(x, y) is page pixel (x, y).
int pageDifferences(const TestDisplay& window, const std::function<COLORREF(int x, int y)>& picture,
                    int tolerance = 8);

}  // namespace figeng::testing
