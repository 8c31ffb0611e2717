#pragma once
// What the router asks of a display controller: painting, window input, scrolling, selection and
// positions. Mouse coordinates are client device units.

#include <cstdint>

#include "figeng/requests.h"
#include "win32/win32.h"

namespace kes {

class DisplayController {
  public:
    virtual ~DisplayController() = default;

    /// Paints the client rectangle, or the whole client area for null.
    virtual void updateRect(const RECT* rect) = 0;
    virtual void sizeChanged() = 0;
    /// Width and height of the page in page units.
    virtual void getPageSize(int32_t size[2]) = 0;
    /// Left and top of the page in page units.
    virtual void getPageOrigin(int32_t origin[2]) = 0;
    virtual void activate(uint32_t active) = 0;
    virtual bool isOverSelection(uint16_t keys, int16_t x, int16_t y) = 0;
    virtual bool reservedQuery(void* data) = 0;
    virtual void reservedCommand(uint16_t command, int64_t data) = 0;
    virtual void verticalScroll(uint16_t code, uint32_t position) = 0;
    virtual void horizontalScroll(uint16_t code, uint32_t position) = 0;
    virtual void mouseMove(uint16_t keys, int16_t x, int16_t y) = 0;
    virtual void mouseWheel(int16_t delta, uint16_t keys, int16_t x, int16_t y) = 0;
    virtual void leftButtonDown(uint16_t keys, int16_t x, int16_t y) = 0;
    virtual void leftButtonDoubleClick(uint16_t keys, int16_t x, int16_t y) = 0;
    virtual void leftButtonUp(uint16_t keys, int16_t x, int16_t y) = 0;
    virtual void rightButtonDown(uint16_t keys, int16_t x, int16_t y) = 0;
    virtual void rightButtonDoubleClick(uint16_t keys, int16_t x, int16_t y) = 0;
    virtual void rightButtonUp(uint16_t keys, int16_t x, int16_t y) = 0;
    virtual void keyDown(uint32_t virtualKey, uint16_t repeat) = 0;
    virtual void selectAll() = 0;
    virtual uint32_t getPositionInfo(PositionRequest* request) = 0;
    virtual uint32_t gotoPosition(PositionRequest* request) = 0;
    virtual void paletteChanged() = 0;
    virtual bool queryNewPalette() = 0;
    virtual void eraseBackground() = 0;
    virtual void setCursor() = 0;
};

}  // namespace kes
