#pragma once
// The drawing half of the display: maps the page onto the viewer window, renders it in steps into
// an off-screen bitmap, copies that to the window, and draws the surround, the selection frame
// and the page-track mark.

#include <cstdint>
#include <memory>

#include "display/page_mapping.h"
#include "figeng/display_record.h"
#include "foundation/component/active_component.h"
#include "foundation/text/wstring.h"
#include "gdi/mapping_mode.h"
#include "rxcore/rxcore.h"
#include "win32/win32.h"

namespace kes {

class GdiImage;
class GdiLayer;
class GdiRegion;
class SelectionRect;
class ToolTip;
class VectorDisplayEngine;
class VectorDisplayHotspots;
class Win32NativeRender;

class VectorDisplayView {
  public:
    explicit VectorDisplayView(VectorDisplayEngine& engine);
    virtual ~VectorDisplayView();
    VectorDisplayView(const VectorDisplayView&) = delete;
    VectorDisplayView& operator=(const VectorDisplayView&) = delete;

    /// Paint nesting: the outermost pair obtains the output context, the window layer and the
    /// off-screen bitmap, and gives them back.
    void beginPaint();
    void endPaint();

    /// Starts the page: a first rendering step when the page must be rendered, the mapping and
    /// the surround. 452 without touching the pipeline when the bitmap is current.
    StepStatus renderRect(const RECT* update);
    /// One more rendering step; 452 once the page is complete or a step has failed.
    StepStatus step();
    /// Copies the off-screen bitmap (with the hover highlights) to the window.
    void copyToWindow(const RECT& rect);

    void invalidateWindow(bool force);
    /// Moves the window origin (page units); nothing for a move below one device unit.
    void scrollTo(int32_t x, int32_t y);
    void zoomIn();
    void zoomOut();
    void zoomToRect(const RECT& rect);
    void setZoom(float x, float y);
    void setViewMode(ViewMode mode);
    /// Sets the mode and keeps the zoom, without redrawing.
    void setViewModeOnly(ViewMode mode) { mapping_.viewMode = mode; }
    /// Only outside a paint nesting.
    void setWindow(RXHANDLE window, bool fullScreen);
    void windowChanged();

    // The selection frame, drawn straight on the window.
    void drawSelection();
    void eraseSelection();
    void animateSelection();
    void setSelectionCorners(int32_t x, int32_t y);
    void moveSelectionCorner(int32_t x, int32_t y);
    bool selectionContains(int32_t x, int32_t y) const;
    /// The two corners in page units (anchor first).
    POINT selectionAnchor() const { return anchor_; }
    POINT selectionCorner() const { return corner_; }

    /// The page-track mark at the right edge of the window: "label number" and the section name.
    void drawPageTrack(int32_t y, int32_t number, const WString& name);
    void erasePageTrack();

    /// Mouse hover over the hotspots; invalidates what changed.
    void hover(int16_t x, int16_t y);
    /// 1 click, 2 double click.
    void click(uint32_t kind, int16_t x, int16_t y);
    bool isOverHotspot(int16_t x, int16_t y);
    /// The device rectangle of a text position, when the page drawn so far holds it.
    bool findPosition(const uint32_t position[2], RECT* out);

    /// Ends every open paint nesting and lets go of the window and the off-screen objects.
    void shutdown();

    PageMapping& mapping() { return mapping_; }
    const PageMapping& mapping() const { return mapping_; }
    bool mustRender() const { return mustRender_; }
    void setMustRender() { mustRender_ = true; }
    bool geometryPending() const { return geometryPending_; }
    RXHANDLE window() const { return window_; }
    /// Device distance of a page-unit distance, x or y, rounded as the mapping rounds.
    int32_t toDeviceX(int32_t distance) const;
    int32_t toDeviceY(int32_t distance) const;
    int32_t toLogicalX(int32_t distance) const;
    int32_t toLogicalY(int32_t distance) const;
    /// A client point in page units, limited to the page.
    POINT pagePoint(int16_t x, int16_t y) const;

  private:
    void requireWindow() const;
    void refreshMapping();
    /// Both axes to one zoom step; nothing when an actual-size view is already there.
    void zoomToStep(float zoom);
    void readClientRect(RECT& out) const;
    void deleteOffscreen();
    void deleteRegions();
    void makeRegions(GdiLayer& layer);
    void makeOffscreen();
    bool readPageGeometry();
    void drawBackground();
    VectorDisplayHotspots* displayHotspots();
    bool limitToPage(POINT& p) const;

    bool loadStoredMetafile();
    StepStatus playStoredMetafile(GdiLayer& layer);

    VectorDisplayEngine& engine_;
    DisplayRecord& record_;
    /// Plays the document's stored metafile in place of the pipeline; null for other documents
    /// and once its loading has failed.
    std::unique_ptr<Win32NativeRender> player_;
    GdiLayer* current_ = nullptr;
    RXHANDLE window_ = nullptr;
    std::unique_ptr<GdiLayer> windowLayer_;
    RXHANDLE outputContext_ = nullptr;
    bool contextFromWindow_ = false;
    int savedState_ = 0;
    int32_t depth_ = 0;
    uint32_t bitsPerPixel_ = 0;
    bool mustRender_ = true;
    std::unique_ptr<GdiImage> offscreen_;
    std::unique_ptr<GdiLayer> offscreenLayer_;
    std::unique_ptr<GdiImage> overlay_;
    std::unique_ptr<GdiLayer> overlayLayer_;
    int32_t bitmapWidth_ = 0;
    int32_t bitmapHeight_ = 0;
    std::unique_ptr<GdiRegion> pageRegion_;
    std::unique_ptr<GdiRegion> backgroundRegion_;
    std::unique_ptr<GdiRegion> clientRegion_;
    std::unique_ptr<GdiRegion> stepClip_;
    std::unique_ptr<SelectionRect> selection_;
    POINT anchor_{};
    POINT corner_{};
    std::unique_ptr<ToolTip> pageTrackTip_;
    WString pageTrackLabel_;
    RECT pageTrackRect_{};
    PageMapping mapping_;
    bool geometryPending_ = true;
    MappingMode deviceMapping_;
    bool fullScreen_ = false;
    std::unique_ptr<VectorDisplayHotspots> hotspots_;
    bool stepFailed_ = false;
};

/// The page-track mark's text: the host's word as plain text, a space and the section number,
/// and on a line of its own the section's name unless it says the same.
WString pageTrackLabel(const WString& word, int32_t number, const WString& name);

/// One paint nesting, closed on every way out.
class PaintScope {
  public:
    explicit PaintScope(VectorDisplayView& view) : view_(view) { view_.beginPaint(); }
    ~PaintScope() { view_.endPaint(); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

  private:
    VectorDisplayView& view_;
};

}  // namespace kes
