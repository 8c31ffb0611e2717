#pragma once
// The last stage of the display pipeline: draws simple primitives and text on a GDI layer and
// collects the hotspots of the section being drawn.

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "figeng/display_record.h"
#include "figeng/requests.h"
#include "foundation/component/component.h"
#include "foundation/component/component_info.h"
#include "foundation/component/identifier.h"
#include "foundation/component/interface_ids.h"
#include "interfaces/ks_document.h"
#include "interfaces/ks_text.h"
#include "interfaces/ks_vector_hotspots.h"
#include "vector/detail_level.h"
#include "vector/ks_simple_vect.h"
#include "vector/style/brush.h"
#include "vmkdu/vmkdu.h"
#include "win32/win32.h"

namespace kes {
class GdiLayer;
class GdiRegion;
class GenInfo;
class KSChunkerInfo;
class VPoly;
class VShape;
class VectorHotspot;
}  // namespace kes

namespace simpletogdi {

class TextWrapper;

/// The properties that only the sink declares, in the types that the display hands over.
inline constexpr kes::PointerProperty<kes::GdiLayer> kLayerProperty{kes::GDI_LAYER_PROPERTY};
inline constexpr kes::PointerProperty<const RECT> kVisibleRectProperty{kes::VISIBLE_RECT_PROPERTY};

/// Draws every KSSimpleVect primitive on the GdiLayer that the display sets as a property, lays out
/// and draws text for KSText through the display-utilities library, and keeps per document a clip,
/// a palette and the embedded symbols. The hotspots of the current section stay readable through
/// KSVectorHotspots until the next section begins.
///
/// Properties (each value is the address the display puts in the pipeline's table):
/// GDI_LAYER_PROPERTY the kes::GdiLayer*, GEN_INFO_PROPERTY the DisplayRecord*,
/// VISIBLE_RECT_PROPERTY the RECT or null, SINK_POINTER_PROPERTY the DrawRequest* of a
/// draw-to-rectangle or null, DETAIL_LEVEL_PROPERTY an i32.
class KSSimpleVectToGdi final : public kes::Component,
                                public kes::KSDocument,
                                public kes::KSSimpleVect,
                                public kes::KSText,
                                public kes::KSVectorHotspots {
  public:
    KSSimpleVectToGdi(kes::Log* owner, const kes::ComponentInfo* info);
    ~KSSimpleVectToGdi() override;

    // Component.
    /// Raises ERROR_INVALID_STATE without a layer.
    void start() override;
    /// Ends a run: clips, an owned palette and the device handles go; hotspots and text state stay.
    void stop() override;
    void* getInterface(uint32_t id, uint32_t version) override;
    void* getProvidedInterface(uint32_t, uint32_t) override { return nullptr; }
    void* getExportedInterface(uint32_t id, uint32_t version) override;
    void setProperty(uint32_t id, uint64_t value) override;
    void setRequiredInterface(uint32_t id, uint32_t version, void* iface) override;
    void setUsedInterface(uint32_t, uint32_t, void*) override {}
    /// Closes the drawing nest that beginDrawing opened.
    void endExecute() override;
    /// Opens a drawing nest on the layer's device and selects the working clip again.
    void beginDrawing();

    // KSDocument.
    void beginDocument() override;
    void beginSection() override;
    void endSection() override {}
    void endDocument() override;

    // KSSimpleVect.
    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const kes::Pen* pen) override;
    void drawBorder(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    const kes::RectBorderStyle* border) override;
    void drawRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const kes::Pen* pen,
                       const kes::Brush* brush) override;
    void drawRoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                       int32_t cornerHeight, const kes::Pen* pen, const kes::Brush* brush) override;
    void drawArc(const kes::VArc& arc, const kes::Pen* pen) override;
    void drawPie(const kes::VArc& arc, const kes::Pen* pen, const kes::Brush* brush) override;
    void drawChord(const kes::VArc& arc, const kes::Pen* pen, const kes::Brush* brush) override;
    void drawCircle(int32_t cx, int32_t cy, int32_t r, const kes::Pen* pen, const kes::Brush* brush) override;
    void drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const kes::Pen* pen,
                     const kes::Brush* brush) override;
    void drawPolyline(std::span<const POINT> points, const kes::Pen* pen) override;
    void drawPolygon(std::span<const POINT> points, const kes::Pen* pen, const kes::Brush* brush) override;
    void drawPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts, const kes::Pen* pen,
                         const kes::Brush* brush) override;
    void drawTextFrame(const void* frameRecord, const void* attributeRecord, uint32_t itemId) override;
    void floodFill(int32_t x, int32_t y, uint32_t colour) override;
    void setPixel(int32_t x, int32_t y, uint32_t colour) override;
    void drawDib(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const void* imageHeader, const void* bits,
                 uint32_t size, const void* palette, uint32_t paletteCount) override;
    void clipPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts, uint32_t combineMode,
                         uint32_t fillMode) override;
    void clipPolygon(std::span<const POINT> points, uint32_t combineMode, uint32_t fillMode) override;
    void resetClip() override;
    kes::Symbol* defineSymbol(const kes::Symbol& symbol) override;
    void drawMarker(int32_t x, int32_t y, uint32_t markerKind, uint32_t colour) override;
    void addTooltipHotspot(std::span<const POINT> points, std::u16string_view text) override;
    void addBorderHotspot(std::span<const POINT> points, const kes::Pen* pen) override;
    void addMarkerHotspot(std::span<const POINT> points, int32_t x, int32_t y, uint32_t markerKind,
                          uint32_t colour) override;
    void addAnnotationHotspot(std::span<const POINT> points, const RECT* annotation, uint16_t id) override;
    void addTextFrameHotspot(std::span<const POINT> points, const RECT* first, const RECT* last) override;

    // KSText.
    kes::TextHandle* createText(uint32_t wrapWidth, std::u16string_view text, kes::VRect* box,
                                const kes::CharStyle* style, uint32_t extra) override;
    void drawText(kes::TextHandle* text, const kes::VRect* box, const kes::CharStyle* style) override;
    void releaseText(kes::TextHandle* text) override;
    kes::TextFrameRecord* createFrame(uint32_t textId, uint32_t frameFlags, float scaleX, float scaleY,
                                      uint32_t unitsX, uint32_t unitsY, float lineScale,
                                      const kes::VRect* box, kes::VRect* result,
                                      const kes::CharStyle* style) override;
    void displayFrame(kes::TextFrameRecord* frame, const kes::VRect* box,
                      const kes::CharStyle* style) override;
    void destroyFrame(kes::TextFrameRecord* frame) override;

    // KSVectorHotspots.
    int32_t getHotspotCount() const override;
    kes::VectorHotspot* getHotspot(int32_t index) const override;
    uint64_t getHotspotDrops() const override { return hotspotDrops_; }

    // Visibility against the update rectangle; everything is visible without one. Edges touching
    // count as visible.
    bool isPointVisible(const POINT& p) const;
    bool isRectVisible(const RECT& r) const;
    /// A shape is tested by its box. Kept as part of the sink's contract, though no drawing asks it yet.
    bool isShapeVisible(const kes::VShape& shape) const;

    /// The host's record, or null before GEN_INFO_PROPERTY.
    DisplayRecord* record() const;
    kes::GdiLayer* layer() const { return layer_; }
    TextWrapper* textWrapper() const { return textWrapper_.get(); }
    uint32_t sectionFlags() const { return sectionFlags_; }
    uint32_t unitsPerInchX() const { return unitsPerInchX_; }
    uint32_t unitsPerInchY() const { return unitsPerInchY_; }
    int32_t drawNesting() const { return drawNesting_; }

  private:
    /// A drawing nest held for a scope: opened at construction, closed on every way out.
    class ScopedDrawing {
      public:
        explicit ScopedDrawing(KSSimpleVectToGdi& sink) : sink_(sink) { sink_.openDrawing(); }
        ~ScopedDrawing() { sink_.closeDrawing(); }
        ScopedDrawing(const ScopedDrawing&) = delete;
        ScopedDrawing& operator=(const ScopedDrawing&) = delete;

      private:
        KSSimpleVectToGdi& sink_;
    };

    void openDrawing();
    void closeDrawing();
    DUContext* displayBlock() const;
    void dropHotspots();
    void dropClips();
    void createSectionPalette();
    TextWrapper& requireTextWrapper() const;

    using DrawClosedArc = void (kes::GdiLayer::*)(const kes::VArc&, const kes::Pen*, const kes::Brush*);
    using FlattenClosedArc = void (kes::VPoly::*)(const kes::VArc&, int32_t);
    /// A pie or a chord: the layer's own shape while the arc is upright, else its flattened
    /// outline as a polygon.
    void drawClosedArc(const kes::VArc& arc, const kes::Pen* pen, const kes::Brush* brush,
                       DrawClosedArc drawUpright, FlattenClosedArc flatten);
    void drawPolyWithLineEnds(kes::VPoly& poly, const kes::Pen& pen);
    /// The flattened arc, drawn with line ends or as a polyline.
    void drawFlattenedArc(const kes::VArc& arc, const kes::Pen& pen);
    /// The hairline rule: a pen of the fill colour when a closed, pen-less solid polygon is at
    /// most 1/96 inch wide or high and the drawing flags ask for it.
    bool needsHairlinePen(std::span<const POINT> points, const kes::Pen* pen, const kes::Brush* brush) const;
    /// The working clip, made on first need from the layer's clip.
    kes::GdiRegion& workingClip();
    void selectWorkingClip();

    // Text.
    /// The frames' object callback; context is the sink, whose current text state answers.
    static int32_t objectCallback(DUFrameState* state, uint32_t request, const uint32_t* in, uint32_t* out,
                                  void* context);
    /// Raises what the object callback caught while the library ran.
    void rethrowTextError();
    void addFrameHotspots(kes::TextFrameRecord& frame, const kes::VRect& box);
    /// What the library is asked to lay out: the frame's text, flags, box and units.
    void prepareFrameRequest(DUFrameRequest& request, const kes::TextFrameRecord& frame, uint32_t textId,
                             uint32_t frameFlags, const kes::VRect& box);
    /// The state the layout starts from: the box's anchor and the wrapper's font, no transforms.
    static void prepareFrameState(TextWrapper& wrapper, const DUContext* block, const kes::VRect& box,
                                  const kes::CharStyle* style);
    /// The laid-out frame's size in the given units, and the baseline of its last line.
    static void measureFrame(kes::TextFrameRecord& frame, uint32_t unitsX, uint32_t unitsY,
                             kes::VRect& result);
    /// Displays a frame too low to read as one line in the text colour; false when it is not.
    bool drawFrameAsLine(kes::TextFrameRecord& frame, const kes::VRect& box, const kes::CharStyle* style);

    std::unique_ptr<TextWrapper> textWrapper_;
    std::unique_ptr<kes::GenInfo> genInfo_;
    kes::DetailLevel detailLevel_{100};
    RECT visibleRect_{0, 0, 0, 0};
    bool hasVisibleRect_ = false;
    DrawRequest* drawRequest_ = nullptr;
    bool ownsPalette_ = false;
    kes::KSChunkerInfo* chunkerInfo_ = nullptr;
    kes::GdiLayer* layer_ = nullptr;
    /// The layer whose handle the open drawing nest holds.
    kes::GdiLayer* drawingLayer_ = nullptr;
    HostHandle savedHostDc_ = nullptr;
    HostHandle dc_ = nullptr;
    int32_t drawNesting_ = 0;
    int32_t savedDcState_ = 0;
    RECT sectionBounds_{0, 0, 0, 0};
    uint32_t unitsPerInchX_ = 0;
    uint32_t unitsPerInchY_ = 0;
    uint32_t sectionFlags_ = 0;
    kes::Brush sectionBrush_;
    int32_t xDirection_ = 1;
    int32_t yDirection_ = 1;
    void* palette_ = nullptr;
    std::unique_ptr<kes::GdiRegion> savedClip_;
    std::unique_ptr<kes::GdiRegion> workingClip_;
    bool clipActive_ = false;
    std::vector<std::unique_ptr<kes::VectorHotspot>> hotspots_;
    uint64_t hotspotDrops_ = 0;
    std::exception_ptr pendingTextError_;
};

/// Describes the sink: implements 6001, 6003 and 6005, requires 6008, exports 6009, and takes the
/// layer (required), the display record, the visible rectangle, the detail level and the
/// draw-to-rectangle request.
class KSSimpleVectToGdiInfo final : public kes::SinkComponentInfo {
  public:
    KSSimpleVectToGdiInfo();

    const kes::Identifier* getIdentifier() const override { return &identifier_; }
    std::unique_ptr<kes::Component> createComponent(kes::Log* owner) const override;

  private:
    kes::StaticIdentifier identifier_;
};

}  // namespace simpletogdi
