#pragma once
// The two output controllers that an engine may own beside its display controller: drawing the
// section into a host rectangle, and copying the selection for the clipboard.

#include "figeng/requests.h"

namespace kes {

/// Draws the section into a rectangle of a host device context (messages 1384 to 1386 and 1391).
class DrawToRectController {
  public:
    virtual ~DrawToRectController() = default;
    virtual bool begin(DrawRequest* request) = 0;
    virtual bool getPageInfo(DrawRequest* request) = 0;
    virtual bool draw(DrawRequest* request) = 0;
    virtual void end(DrawRequest* request) = 0;
};

/// Copies the selection as a metafile or a bitmap (message 1381).
class ClipboardController {
  public:
    virtual ~ClipboardController() = default;
    virtual bool copy(ClipboardRequest* request) = 0;
};

}  // namespace kes
