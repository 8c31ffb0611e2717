/*
 * Sets up a started sink between test doubles, so that a test can call it and compare what comes
 * out as text. Drawing calls end in RecordingLayer as strings, while SectionFacts answers the
 * sink's questions from plain fields that a test can change between calls. Clips take a longer
 * way: a region from the layer's factory is filled from the layer's clip, combined as text and
 * copied back to the layer. SinkTest owns all the parts, which refer to each other by raw
 * pointers, so the order in which it builds and destroys them matters.
 */
#pragma once
// The sink on a recording layer: a display record and block, the source's section facts, and a
// layer that writes each call as a line and keeps its clip as a description, so that clip
// combinations can be followed. Text goes through the display-utilities library onto a white
// canvas that the layer hands out as its device.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/document_builder.h"
#include "figeng/display_record.h"
#include "foundation/component/interface_ids.h"
#include "gdi/gdi_factory.h"
#include "gdi/gdi_layer.h"
#include "gdi/gdi_region.h"
#include "gdi/sink/ks_simple_vect_to_gdi.h"
#include "interfaces/ks_chunker_info.h"
#include "platform/win32/canvas.h"
#include "rxcore/rxcore.h"
#include "vector/style/brush.h"
#include "vector/style/palette.h"
#include "vector/style/pen.h"

namespace figeng::testing {

/// The section the source is in; every fact can be set.
class SectionFacts final : public kes::KSChunkerInfo {
  public:
    uint32_t drawingFlags = 0;
    // The same scale as the mapping of the canvas, so 15 units are one pixel in both directions.
    uint32_t unitsX = 1440;
    uint32_t unitsY = 1440;
    uint32_t sectionFlags = 0;
    RECT bounds{0, 0, 14400, 14400};
    kes::Brush brush{0xFFFFFF, 0};
    // Not owned; a test that sets it keeps the palette alive.
    kes::Palette* palette = nullptr;

    uint32_t getCurrentItemId() const override { return 0; }
    uint32_t getDrawingFlags() const override { return drawingFlags; }
    uint32_t getNumberFormatParam1() const override { return 0; }
    uint32_t getNumberFormatParam2() const override { return 0; }
    // Gives out the address of the member, so a later change to bounds shows through a pointer the
    // sink already has.
    const RECT* getSectionBounds() const override { return &bounds; }
    uint32_t getUnitsPerInchX() const override { return unitsX; }
    uint32_t getUnitsPerInchY() const override { return unitsY; }
    // The direction and the flipped answer for an axis come from the same bit and cannot disagree:
    // flags 0x8 give -1 and true for x, and leave y at 1 and false.
    int32_t getXDirection() const override { return (sectionFlags & 0x8) != 0 ? -1 : 1; }
    int32_t getYDirection() const override { return (sectionFlags & 0x4) != 0 ? -1 : 1; }
    bool isFlippedX() const override { return (sectionFlags & 0x8) != 0; }
    bool isFlippedY() const override { return (sectionFlags & 0x4) != 0; }
    uint32_t getSectionFlags() const override { return sectionFlags; }
    const kes::Brush* getSectionBrush() const override { return &brush; }
    kes::Palette* getPalette() const override { return palette; }
    // Formats nothing and leaves the output arguments untouched.
    uint32_t formatNumber(double, uint32_t, char16_t*, uint32_t, uint32_t*, uint32_t*) override { return 0; }
};

/// A region as text: empty, or the areas combined into it, the newest first, e.g.
/// "and(poly3, poly4)".
class TextRegion final : public kes::GdiRegion {
  public:
    std::string area;

    void clear() override { area.clear(); }
    void combine(const kes::GdiRegion& other, kes::CombineMode mode) override {
        // The cast holds because the regions here come from TextRegionFactory, which makes no
        // other kind.
        combineArea(static_cast<const TextRegion&>(other).area, mode);
    }
    // A bare handle has no description to add, so the area stays as it is.
    void combineHandle(RXHANDLE, kes::CombineMode) override {}
    // Despite its name it combines like the other setters and replaces the area only in copy mode
    // or when the area is empty.
    void setRect(kes::GdiLayer&, int32_t l, int32_t t, int32_t r, int32_t b, kes::CombineMode mode,
                 bool) override {
        combineArea("rect" + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," +
                        std::to_string(b),
                    mode);
    }
    void setPolygon(kes::GdiLayer&, std::span<const POINT> points, kes::PolyFillMode fill,
                    kes::CombineMode mode, bool) override {
        // Only the fill mode and the number of points go into the text, so two different triangles
        // with the same fill look alike.
        combineArea(fillName(fill) + std::to_string(points.size()), mode);
    }
    void setPolyPolygon(kes::GdiLayer&, std::span<const POINT> points, std::span<const int32_t> counts,
                        kes::PolyFillMode fill, kes::CombineMode mode, bool) override {
        combineArea(fillName(fill) + std::to_string(points.size()) + "/" + std::to_string(counts.size()),
                    mode);
    }
    // An opaque value that is null exactly when the region is empty. It is the address of the
    // text, not a device region, so it means nothing to GDI and ends with this object.
    RXHANDLE getHandle() const override { return area.empty() ? nullptr : const_cast<std::string*>(&area); }

  private:
    static std::string fillName(kes::PolyFillMode fill) {
        return fill == kes::PolyFillMode::Winding ? "winding" : "poly";
    }
    /// As device regions combine: the new area is the first source; an empty region adopts any
    /// area, and combining an empty one changes nothing.
    void combineArea(const std::string& added, kes::CombineMode mode) {
        // Indexed by the numeric value of the combine mode, so the order must follow the
        // enumeration. The name for copy is not reached, since that mode returns earlier.
        static const char* const names[] = {"", "and", "or", "xor", "diff", "copy"};
        // This check comes before the one for copy mode, so copying an empty area keeps the old
        // one; clear is what empties a region.
        if (added.empty()) return;
        if (area.empty() || mode == kes::CombineMode::Copy) {
            area = added;
            return;
        }
        // With the area "rect0,0,9,9", adding "poly3" in AND mode gives "and(poly3, rect0,0,9,9)".
        // Further areas wrap this again, so the text reads from the newest to the oldest.
        area = std::string(names[static_cast<int>(mode)]) + "(" + added + ", " + area + ")";
    }
};

class RecordingLayer;

// Supplies only empty regions, which is what clipping needs. The other creators return null, so a
// test that leads the sink to stock objects, images or shaped regions needs more than this
// factory.
class TextRegionFactory final : public kes::GdiFactory {
  public:
    kes::Brush* getStockBrush(int32_t, uint32_t, bool) override { return nullptr; }
    kes::Pen* getStockPen(int32_t, bool) override { return nullptr; }
    kes::Font* getStockFont(int32_t, bool) override { return nullptr; }
    std::unique_ptr<kes::GdiLayer> createImageLayer(kes::GdiImage&) override { return nullptr; }
    std::unique_ptr<kes::GdiLayer> createLayer(RXHANDLE) override { return nullptr; }
    std::unique_ptr<kes::GdiImage> createBitmap(kes::GdiLayer&, int32_t, int32_t) override { return nullptr; }
    std::unique_ptr<kes::GdiRegion> createRegion(kes::GdiLayer&) override {
        return std::make_unique<TextRegion>();
    }
    std::unique_ptr<kes::GdiRegion> createRectRegion(kes::GdiLayer&, int32_t, int32_t, int32_t, int32_t,
                                                     RECT*) override {
        return nullptr;
    }
    std::unique_ptr<kes::GdiRegion> createRoundRectRegion(kes::GdiLayer&, int32_t, int32_t, int32_t, int32_t,
                                                          int32_t, int32_t, RECT*) override {
        return nullptr;
    }
    std::unique_ptr<kes::GdiRegion> createEllipseRegion(kes::GdiLayer&, int32_t, int32_t, int32_t, int32_t,
                                                        RECT*) override {
        return nullptr;
    }
    std::unique_ptr<kes::GdiRegion> createPolygonRegion(kes::GdiLayer&, std::span<const POINT>, RECT*,
                                                        uint32_t) override {
        return nullptr;
    }
    std::unique_ptr<kes::GdiRegion> createPolyPolygonRegion(kes::GdiLayer&, std::span<const POINT>,
                                                            std::span<const int32_t>, RECT*,
                                                            uint32_t) override {
        return nullptr;
    }
};

/// Writes every drawing call as one line: the operation, its numbers, then "pen" and "brush"
/// when they were given.
class RecordingLayer final : public kes::GdiLayer {
  public:
    explicit RecordingLayer(RXHANDLE handle) : handle_(handle) {}

    // In the order of arrival. A test that wants to look at one call only clears the list first.
    std::vector<std::string> calls;
    /// The device's clip: empty for none.
    std::string clip;
    /// The last pen given, copied: the sink's own pens live for the call only.
    kes::Pen lastPen;
    // Filled by polylines and polygons only; other calls leave the points of an earlier one in
    // place.
    std::vector<POINT> lastPoints;
    // The number of handles taken and not yet released. It must be back at zero when a drawing
    // nest has closed.
    int handlesOut = 0;

    kes::GdiFactory* getFactory() const override { return &factory_; }
    RXHANDLE getHandle() override {
        ++handlesOut;
        return handle_;
    }
    void releaseHandle(RXHANDLE) override { --handlesOut; }
    void setOption(bool) override {}
    void syncMappingMode() override {}
    void setViewRect(const RECT&) override {}
    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const kes::Pen* pen) override {
        record("drawLine", {x1, y1, x2, y2}, pen, nullptr);
    }
    void drawRectangle(int32_t l, int32_t t, int32_t r, int32_t b, const kes::Pen* pen,
                       const kes::Brush* brush) override {
        record("drawRectangle", {l, t, r, b}, pen, brush);
    }
    void drawRoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h, const kes::Pen* pen,
                       const kes::Brush* brush) override {
        record("drawRoundRect", {l, t, r, b, w, h}, pen, brush);
    }
    void drawArc(const kes::VArc&, const kes::Pen* pen) override { record("drawArc", {}, pen, nullptr); }
    void drawPie(const kes::VArc&, const kes::Pen* pen, const kes::Brush* brush) override {
        record("drawPie", {}, pen, brush);
    }
    void drawChord(const kes::VArc&, const kes::Pen* pen, const kes::Brush* brush) override {
        record("drawChord", {}, pen, brush);
    }
    void drawCircle(int32_t cx, int32_t cy, int32_t r, const kes::Pen* pen,
                    const kes::Brush* brush) override {
        record("drawCircle", {cx, cy, r}, pen, brush);
    }
    void drawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, const kes::Pen* pen,
                     const kes::Brush* brush) override {
        record("drawEllipse", {cx, cy, rx, ry}, pen, brush);
    }
    void drawPolyline(std::span<const POINT> points, const kes::Pen* pen) override {
        lastPoints.assign(points.begin(), points.end());
        record("drawPolyline", {static_cast<int32_t>(points.size())}, pen, nullptr);
    }
    void drawPolygon(std::span<const POINT> points, const kes::Pen* pen, const kes::Brush* brush) override {
        lastPoints.assign(points.begin(), points.end());
        record("drawPolygon", {static_cast<int32_t>(points.size())}, pen, brush);
    }
    void drawPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts, const kes::Pen* pen,
                         const kes::Brush* brush) override {
        record("drawPolyPolygon", {static_cast<int32_t>(points.size()), static_cast<int32_t>(counts.size())},
               pen, brush);
    }
    BOOL floodFill(int32_t x, int32_t y, uint32_t colour) override {
        // The colour is written as a signed number: 0xFF appears as 255, but a value with the top
        // bit set would appear negative.
        record("floodFill", {x, y, static_cast<int32_t>(colour)}, nullptr, nullptr);
        return TRUE;
    }
    COLORREF setPixel(int32_t x, int32_t y, uint32_t colour) override {
        record("setPixel", {x, y, static_cast<int32_t>(colour)}, nullptr, nullptr);
        return colour;
    }
    void drawDib(int32_t l, int32_t t, int32_t r, int32_t b, std::span<const std::byte>, const void*,
                 uint32_t size, std::span<const uint8_t> palette) override {
        // The pixel data and its header are not looked at; the record has the corners, the given
        // size and the length of the palette.
        record("drawDib", {l, t, r, b, static_cast<int32_t>(size), static_cast<int32_t>(palette.size())},
               nullptr, nullptr);
    }
    // Replaces whatever the region held. Without a clip the text is empty, so the region comes out
    // empty too and takes over the first area combined into it.
    void getClipRegion(kes::GdiRegion& region) override { static_cast<TextRegion&>(region).area = clip; }
    void setClipRegion(kes::GdiRegion& region, kes::CombineMode mode) override {
        // Only a copy changes the clip. The combining is expected to happen in the region before
        // it gets here, and any other mode is ignored without a trace in the calls.
        if (mode == kes::CombineMode::Copy) clip = static_cast<TextRegion&>(region).area;
    }
    void clearClipRegion() override { clip.clear(); }
    kes::MappingMode& getMappingMode() override { return mapping; }
    void setMappingMode(const kes::MappingMode& m) override { mapping = m; }
    void drawImage(kes::GdiImage&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    // Text has no size and leaves no record on this layer, so these two calls cannot be checked
    // through it.
    SIZE measureText(std::u16string_view, const kes::Font*) override { return SIZE{0, 0}; }
    void drawText(int32_t, int32_t, std::u16string_view, kes::TextHAlign, kes::TextVAlign, const kes::Font*,
                  const kes::Brush*) override {}

    kes::MappingMode mapping{1};

  private:
    void record(const char* name, std::initializer_list<int32_t> numbers, const kes::Pen* pen,
                const kes::Brush* brush) {
        std::string line = name;
        // Numbers are separated by single blanks and the words for pen and brush follow, so a line
        // from (1, 2) to (3, 4) with a pen reads "drawLine 1 2 3 4 pen".
        for (const int32_t n : numbers) line += " " + std::to_string(n);
        if (pen != nullptr) line += " pen";
        if (brush != nullptr) line += " brush";
        // Replaced by every recorded call, also when it has no pen, so it must be read before
        // anything else is drawn.
        lastPen = kes::Pen(pen);
        calls.push_back(line);
    }

    // Borrowed: the fixture creates the handle and destroys it after the layer.
    RXHANDLE handle_;
    // Mutable because getFactory is const but hands out a pointer through which regions are
    // created.
    mutable TextRegionFactory factory_;
};

/// A started sink with a document and a section begun, drawing on a recording layer whose device
/// is a 480 by 320 canvas mapped so that 1440 units are 96 pixels.
class SinkTest : public ::testing::Test {
  protected:
    static constexpr uint32_t kUnits = 1440;

    SinkTest() : canvas(480, 320) {
        block = std::make_unique<DUContext>();
        record = std::make_unique<DisplayRecord>();
        // The record only points to the builder's store and to the block, so both have to outlive
        // its use by the sink.
        record->chunkStore = builder.store();
        record->duContext = block.get();
        // The mode has to be set before the extents, which GDI ignores in the fixed modes.
        SetMapMode(canvas.dc(), MM_ANISOTROPIC);
        SetWindowExtEx(canvas.dc(), int(kUnits), int(kUnits), nullptr);
        SetViewportExtEx(canvas.dc(), 96, 96, nullptr);
        device = RXCreateOutputDevice();
        output = RXCallOutput<RXOutput::WrapDeviceContext>(device, canvas.dc());
        layer = std::make_unique<RecordingLayer>(output);
        // The layer keeps a mapping of its own, apart from the one in the device context. Both get
        // the same values, so that units mean the same pixels on either path.
        layer->mapping.setMode(MM_ANISOTROPIC);
        layer->mapping.setWindowExt(int(kUnits), int(kUnits));
        layer->mapping.setViewportExt(96, 96);
        // The component arrives in an owning pointer to a more general type. Ownership is released
        // and taken up again under the concrete type, which the tests need for calls outside the
        // interfaces.
        sink = std::unique_ptr<simpletogdi::KSSimpleVectToGdi>(
            static_cast<simpletogdi::KSSimpleVectToGdi*>(info.createComponent(nullptr).release()));
        // The properties and the source interface are connected before start, which fails when the
        // layer is missing. Document and section follow in that order, so a test can draw at once.
        setPointer(kes::GDI_LAYER_PROPERTY, layer.get());
        setPointer(kes::GEN_INFO_PROPERTY, record.get());
        sink->setRequiredInterface(kes::KSCHUNKERINFO_INTERFACE_ID, kes::INTERFACE_VERSION, &facts);
        sink->start();
        sink->beginDocument();
        sink->beginSection();
    }
    ~SinkTest() override {
        // From the user to the used: the sink refers to the layer, the layer holds the output
        // handle, and the handle was made from the device.
        sink.reset();
        layer.reset();
        SPDestroyHandle(output);
        RXDestroyOutputDevice(device);
    }

    void setPointer(uint32_t property, const void* value) {
        // The property value is an integer wide enough for a pointer. Nothing is copied here, so
        // the object must live for as long as the sink may read it.
        sink->setProperty(property, reinterpret_cast<uintptr_t>(value));
    }

    host::DocumentBuilder builder;
    std::unique_ptr<DUContext> block;
    std::unique_ptr<DisplayRecord> record;
    figeng_test::Canvas canvas;
    RXDEVICE device = nullptr;
    RXHANDLE output = nullptr;
    std::unique_ptr<RecordingLayer> layer;
    // Handed to the sink by address, so a changed field is seen at the sink's next question
    // without connecting it again.
    SectionFacts facts;
    simpletogdi::KSSimpleVectToGdiInfo info;
    std::unique_ptr<simpletogdi::KSSimpleVectToGdi> sink;
};

}  // namespace figeng::testing
