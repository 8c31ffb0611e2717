#pragma once
// The frame around the selected area of the page.

#include <array>
#include <cstdint>

#include "rxcore/rxcore.h"
#include "win32/win32.h"

namespace kes {

class MappingMode;

/// Drawn straight on the window's output handle, whose own mapping must be the identity: either
/// animated, with moving black and white stripes from four patterned pens stepped one after
/// another, or plain, a one-pixel inverted frame that a second drawing removes. The rectangle is
/// in logical units, its corners in either order.
class SelectionRect {
  public:
    SelectionRect(RXDEVICE device, bool animated);
    SelectionRect(const SelectionRect&) = delete;
    SelectionRect& operator=(const SelectionRect&) = delete;
    ~SelectionRect();

    void setRect(const RECT& rect) { rect_ = rect; }
    [[nodiscard]] const RECT& rect() const { return rect_; }
    [[nodiscard]] bool isAnimated() const { return animated_; }
    [[nodiscard]] int32_t phase() const { return phase_; }

    /// Between the corners, both ends included, whichever is the larger.
    [[nodiscard]] bool contains(int32_t x, int32_t y) const;
    /// Draws the frame once.
    void draw(RXHANDLE handle, const MappingMode& mapping);
    /// The plain frame is drawn and true returned; the animated one draws nothing here.
    bool show(RXHANDLE handle, const MappingMode& mapping);
    /// The animated frame moves to its next phase and is drawn; the plain one does nothing.
    void step(RXHANDLE handle, const MappingMode& mapping);

  private:
    static constexpr int32_t kPhaseCount = 4;

    void createPens();
    void drawOutline(RXHANDLE handle, const POINT& p1, const POINT& p2) const;
    void drawAnimated(RXHANDLE handle, const POINT& p1, const POINT& p2);
    void drawPlain(RXHANDLE handle, const POINT& p1, const POINT& p2);

    RXDEVICE device_;
    bool animated_;
    RECT rect_{0, 0, 0, 0};
    HPEN solidPen_ = nullptr;
    std::array<HPEN, kPhaseCount> phasePens_{};
    int32_t phase_ = 0;
};

}  // namespace kes
