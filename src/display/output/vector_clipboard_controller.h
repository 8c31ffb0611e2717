#pragma once
// Copies the display's selection for the clipboard: an enhanced metafile of the whole page, or a
// device bitmap or packed device-independent bitmap of the selection.

#include <cstdint>
#include <memory>

#include "display/output_controllers.h"
#include "rxcore/rxcore.h"
#include "win32/win32.h"

namespace kes {

class GdiLayer;
class VectorDisplayEngine;
class Win32NativeRender;
struct PageFacts;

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
    /// The stored metafile's player, loaded, when the document has one that loads.
    void preparePlayer();
    /// Starts the page on layer and reads its facts; false when it cannot start.
    bool startPage(GdiLayer& layer, PageFacts& page);
    /// Draws the page's content on layer, whose handle is context; true when all of it was drawn.
    bool drawContent(GdiLayer& layer, RXHANDLE context);

    VectorDisplayEngine& engine_;
    /// The normalised selection in page units.
    RECT selection_{};
    std::unique_ptr<Win32NativeRender> player_;
};

/// A packed device-independent bitmap of the bitmap on the process heap (the caller frees it),
/// or null when it cannot be made. A palette, when given, is realised for the reading.
void* makePackedDib(HPALETTE palette, HBITMAP bitmap);

}  // namespace kes
