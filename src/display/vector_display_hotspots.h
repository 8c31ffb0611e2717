#pragma once
// The display's side of the hotspots that the sink collects while it draws: hover highlights and
// tooltips, annotation clicks, the cursor over annotations, and text positions on screen.

#include <cstdint>
#include <memory>
#include <vector>

#include "figeng/display_record.h"
#include "foundation/text/wstring.h"
#include "win32/win32.h"

namespace kes {

class GdiFactory;
class GdiLayer;
class KSVectorHotspots;
class PageMapping;
class ToolTip;
class VectorHotspot;

class VectorDisplayHotspots {
  public:
    VectorDisplayHotspots(KSVectorHotspots& sink, const PageMapping& mapping, DisplayRecord& record,
                          GdiFactory& factory);
    virtual ~VectorDisplayHotspots();
    VectorDisplayHotspots(const VectorDisplayHotspots&) = delete;
    VectorDisplayHotspots& operator=(const VectorDisplayHotspots&) = delete;

    /// Forgets what is hovered; at the start of every page.
    void reset();
    /// Hit-tests a client point; true when the highlights changed, with the device rectangle to
    /// redraw in changed.
    bool hover(int16_t x, int16_t y, GdiLayer* overlay, RECT* changed);
    /// Whether hovering shows anything now.
    bool isShowing();
    void drawHighlights(GdiLayer* layer);
    /// 1 click, 2 double click. A click on the annotation clicked last sends no second event.
    void click(uint32_t kind, int16_t x, int16_t y);
    /// Whether the host calls an annotation under the point active.
    bool hitTestAnnotation(int16_t x, int16_t y);
    /// position = {item id, offset}: the device rectangle of the first text frame that holds it.
    bool findPosition(const uint32_t position[2], RECT* out);
    /// The tooltip texts under the last hover point, empty when none.
    WString tooltipText() const;

  private:
    /// The sink drops its hotspots whenever a section begins, also in the middle of a rendering
    /// or in a copy: whatever was kept from before is forgotten before it could be read.
    void forgetDropped();
    POINT toPage(int16_t x, int16_t y) const;
    RECT toDevice(const RECT& r) const;
    ToolTip& tooltip();
    void placeTooltip(GdiLayer& layer, int16_t x, int16_t y, RECT& changed);

    KSVectorHotspots& sink_;
    const PageMapping& mapping_;
    DisplayRecord& record_;
    GdiFactory& factory_;
    POINT lastHover_{-10000, -10000};
    std::vector<const VectorHotspot*> borders_;
    std::vector<const VectorHotspot*> markers_;
    RECT shown_{};
    bool showing_ = false;
    const VectorHotspot* lastClicked_ = nullptr;
    std::unique_ptr<ToolTip> tooltip_;
    bool tooltipHasText_ = false;
    POINT tooltipAt_{};
    uint64_t drops_ = 0;
};

/// Grows r to include other.
void includeRect(RECT& r, const RECT& other);

}  // namespace kes
