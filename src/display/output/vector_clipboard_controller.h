#pragma once
// Copies the display's selection for the clipboard: an enhanced metafile of the whole page, or a
// device bitmap or packed device-independent bitmap of the selection.

#include <cstdint>
#include <memory>

#include "display/output_controllers.h"
#include "win32/win32.h"

namespace kes {

class VectorDisplayEngine;

class VectorClipboardController final : public ClipboardController {
  public:
    /// Bitmap copies halve their resolution until the page's area in page units is at most this.
    static constexpr int64_t kLargestBitmapArea = 0x400000;

    explicit VectorClipboardController(VectorDisplayEngine& engine);
    ~VectorClipboardController() override;

    /// Renders the whole section once more, mapped so that the selection fills the copy. False
    /// without a selection, for an unknown format and on every failure; the request's result is
    /// written only on success.
    bool copy(ClipboardRequest* request) override;

  private:
    bool renderToMetafile(ClipboardRequest& request);
    bool renderToBitmap(ClipboardRequest& request);

    VectorDisplayEngine& engine_;
    /// The normalised selection in page units.
    RECT selection_{};
};

/// A packed device-independent bitmap of the bitmap on the process heap (the caller frees it),
/// or null when it cannot be made. A palette, when given, is realised for the reading.
void* makePackedDib(HPALETTE palette, HBITMAP bitmap);

}  // namespace kes
