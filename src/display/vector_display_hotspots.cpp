/*
 * Finds which hotspots of the sink lie under a client point and keeps pointers to them, so that
 * they can be highlighted, clicked or located on screen. hover() collects borders, markers and
 * tooltip text and reports the device area to repaint; drawHighlights() later draws what hover()
 * kept. Hit tests run in page units, so client points are converted first, while everything drawn
 * or returned is converted to device units. The kept pointers belong to the sink, whose drop count
 * tells when they have to be forgotten.
 */
#include "display/vector_display_hotspots.h"

#include "display/page_mapping.h"
#include "figeng/requests.h"
#include "foundation/math/numeric.h"
#include "foundation/values/rect.h"
#include "gdi/gdi_factory.h"
#include "gdi/gdi_layer.h"
#include "gdi/marker_to_gdi.h"
#include "gdi/tool_tip.h"
#include "gdi/win32v_factory.h"
#include "interfaces/ks_vector_hotspots.h"
#include "vector/hotspot/vector_hotspot.h"
#include "vmkdu/vmkdu.h"

namespace kes {

namespace {

constexpr char16_t kTooltipSeparator[] = u"\n----------\n";
constexpr int32_t kTooltipOffset = 16;
constexpr uint32_t kTooltipInk = 0x000000;
constexpr uint32_t kTooltipBackground = 0xFFDFDF;
constexpr uint32_t kAnnotationBufferSize = 512;

}  // namespace

void includeRect(RECT& r, const RECT& other) {
    // Empty at the origin is nothing yet: the other rectangle takes its place.
    if (r.left == r.right && r.top == r.bottom && r.left == 0 && r.top == 0) {
        r = other;
        return;
    }
    r = Rect(r).united(other);
}

VectorDisplayHotspots::VectorDisplayHotspots(KSVectorHotspots& sink, const PageMapping& mapping,
                                             DisplayRecord& record, GdiFactory& factory)
    : sink_(sink), mapping_(mapping), record_(record), factory_(factory), drops_(sink.getHotspotDrops()) {}

VectorDisplayHotspots::~VectorDisplayHotspots() = default;

// The drop count works as a generation number: once it differs from drops_, the kept pointers may
// no longer be read, so methods that use them call this first. showing_ and shown_ stay as they
// are, so the next hover that finds nothing still reports the old area and the old highlights get
// erased.
void VectorDisplayHotspots::forgetDropped() {
    if (drops_ == sink_.getHotspotDrops()) return;
    drops_ = sink_.getHotspotDrops();
    borders_.clear();
    markers_.clear();
    lastClicked_ = nullptr;
}

// Unlike forgetDropped(), this clears the highlights even when the sink has dropped nothing, and
// it clears showing_, so the next hover has no earlier area to add. lastClicked_ survives unless
// the drop count changed.
void VectorDisplayHotspots::reset() {
    forgetDropped();
    borders_.clear();
    markers_.clear();
    showing_ = false;
}

POINT VectorDisplayHotspots::toPage(int16_t x, int16_t y) const {
    int32_t px = x;
    int32_t py = y;
    mapping_.deviceToLogical(px, py);
    return POINT{px, py};
}

RECT VectorDisplayHotspots::toDevice(const RECT& r) const {
    RECT out{};
    mapping_.logicalToDevice(r, out);
    return out;
}

// Built on first use, so a null tooltip_ elsewhere means that no tooltip has been needed yet.
ToolTip& VectorDisplayHotspots::tooltip() {
    if (!tooltip_) {
        tooltip_ = std::make_unique<ToolTip>(factory_);
        tooltip_->textBrush.setSolid(kTooltipInk, 0);
        tooltip_->backgroundBrush.setSolid(kTooltipBackground, 0);
        tooltip_->borderPen.setColor(kTooltipInk, 0);
        tooltip_->borderPen.setWidthX(0);
        tooltip_->borderPen.setWidthY(0);
    }
    return *tooltip_;
}

// Works out where the tip goes and adds its box to the changed area; drawing happens later in
// drawHighlights(). With x = 780, a client edge at 800 and a tip 100 wide, left starts at 796 and
// the box ends at 896, past the edge. flipX is 100 + 32 = 132, so left becomes 664 and the tip
// ends at 764, 16 short of the point.
void VectorDisplayHotspots::placeTooltip(GdiLayer& layer, int16_t x, int16_t y, RECT& changed) {
    ToolTip& tip = tooltip();
    RECT box{};
    int32_t left = x + kTooltipOffset;
    int32_t top = y + kTooltipOffset;
    tip.layout(layer, left, top, TextHAlign::Left, TextVAlign::Top, &box);
    const RECT& client = mapping_.client;
    const int32_t w = Rect(box).width();
    const int32_t h = Rect(box).height();
    // A tip that runs out of the window goes to the other side of the point, as far from it.
    const int32_t flipX = w + 2 * kTooltipOffset;
    const int32_t flipY = h + 2 * kTooltipOffset;
    // The flip is made only if the tip then still starts inside the client area; otherwise it
    // stays where it was, even if it runs over the edge. Both axes are decided separately.
    if (box.right > client.right && left - flipX >= client.left) left -= flipX;
    if (box.bottom > client.bottom && top - flipY >= client.top) top -= flipY;
    tooltipAt_ = POINT{left, top};
    // The box was measured at the first position, so it moves along with the tip; without this the
    // wrong area would be repainted.
    OffsetRect(&box, left - box.left, top - box.top);
    includeRect(changed, box);
}

bool VectorDisplayHotspots::hover(int16_t x, int16_t y, GdiLayer* overlay, RECT* changed) {
    forgetDropped();
    if (sink_.getHotspotCount() == 0) return false;
    const POINT p = toPage(x, y);
    // The comparison is in page units, so mouse moves that map to the same page point cost no
    // second search.
    if (p.x == lastHover_.x && p.y == lastHover_.y) return false;
    lastHover_ = p;
    borders_.clear();
    markers_.clear();
    RECT area{};
    WString text;
    const int32_t count = sink_.getHotspotCount();
    for (int32_t i = 0; i < count; ++i) {
        const VectorHotspot* spot = sink_.getHotspot(i);
        if (!spot || !spot->hitTest(p)) continue;
        switch (spot->kind()) {
            case HotspotKind::Tooltip:
                // Several tooltips can overlap at one point; their texts are joined in sink order,
                // with the separator only between them.
                if (!text.isEmpty()) text.append(kTooltipSeparator);
                text.append(static_cast<const VectorTooltipHotspot*>(spot)->text());
                break;
            case HotspotKind::Border:
                borders_.push_back(spot);
                includeRect(area, toDevice(spot->bounds()));
                break;
            case HotspotKind::Marker: {
                const auto* marker = static_cast<const VectorMarkerHotspot*>(spot);
                markers_.push_back(spot);
                int32_t cx = marker->x();
                int32_t cy = marker->y();
                mapping_.logicalToDevice(cx, cy);
                // Reaches one unit past half the size, to make up for the integer division: a size
                // of 9 gives 9 / 2 + 1 = 5 on each side of the centre.
                const int32_t half = marker->marker().size().get() / 2 + 1;
                includeRect(area, RECT{cx - half, cy - half, cx + half, cy + half});
                break;
            }
            default:
                break;
        }
    }
    tooltipHasText_ = !text.isEmpty();
    if (tooltipHasText_) {
        tooltip().setText(text.data());
        if (overlay) placeTooltip(*overlay, x, y, area);
    } else if (tooltip_) {
        // Nothing under the point has text now, so the tip kept from an earlier hover loses its
        // old one.
        tooltip_->setText(nullptr);
    }
    const bool hovered = tooltipHasText_ || !borders_.empty() || !markers_.empty();
    bool result = false;
    if (hovered) {
        InflateRect(&area, 1, 1);
        // The area shown before is joined in, so that highlights which are gone now are repainted
        // along with the new ones.
        if (showing_) includeRect(area, shown_);
        result = true;
    } else if (showing_) {
        // Nothing is hovered any more, but the old highlights are still on screen: their area
        // alone has to be repainted.
        area = shown_;
        result = true;
    }
    if (changed) *changed = area;
    shown_ = hovered ? area : RECT{};
    showing_ = hovered;
    return result;
}

WString VectorDisplayHotspots::tooltipText() const {
    return tooltipHasText_ && tooltip_ ? tooltip_->text : WString();
}

bool VectorDisplayHotspots::isShowing() {
    forgetDropped();
    return showing_ && (tooltipHasText_ || !borders_.empty() || !markers_.empty());
}

void VectorDisplayHotspots::drawHighlights(GdiLayer* layer) {
    forgetDropped();
    if (!layer) return;
    for (const VectorHotspot* spot : borders_) {
        // Converted in a copy at drawing time, as the conversion works in place and the sink's
        // points must stay in page units.
        std::vector<POINT> points(spot->points().begin(), spot->points().end());
        mapping_.logicalToDevicePoints(points);
        const Pen& pen = static_cast<const VectorBorderHotspot*>(spot)->pen();
        layer->drawPolygon(points, &pen, nullptr);
    }
    for (const VectorHotspot* spot : markers_) {
        const auto* hotspot = static_cast<const VectorMarkerHotspot*>(spot);
        const Marker& marker = hotspot->marker();
        int32_t cx = hotspot->x();
        int32_t cy = hotspot->y();
        mapping_.logicalToDevice(cx, cy);
        MarkerToGdi renderer(*layer, marker.hasOutline ? &marker.outlinePen : nullptr,
                             marker.hasFill ? &marker.fillBrush : nullptr);
        marker.play(renderer, cx, cy);
    }
    if (tooltipHasText_ && tooltip_)
        tooltip_->draw(*layer, tooltipAt_.x, tooltipAt_.y, TextHAlign::Left, TextVAlign::Top, nullptr);
}

void VectorDisplayHotspots::click(uint32_t kind, int16_t x, int16_t y) {
    forgetDropped();
    const int32_t count = sink_.getHotspotCount();
    if (count == 0) return;
    const POINT p = toPage(x, y);
    const VectorHotspot* previous = lastClicked_;
    // Cleared before the search, so a click that hits no annotation also forgets the last one:
    // clicking A, then empty page, then A again sends two events for A.
    lastClicked_ = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        const VectorHotspot* spot = sink_.getHotspot(i);
        if (spot && spot->kind() == HotspotKind::Annotation && spot->hitTest(p)) {
            lastClicked_ = spot;
            break;
        }
    }
    if (!lastClicked_ || lastClicked_ == previous) return;
    const auto* annotation = static_cast<const VectorAnnotationHotspot*>(lastClicked_);
    DUANAnnoEvent(record_.annotationHandle, kind, annotation->id(), const_cast<RECT*>(&annotation->rect()));
}

// Asks the host about each annotation under the point in sink order and stops at the first it
// confirms. An annotation that the host turns down does not end the search, as another one may lie
// at the same point.
bool VectorDisplayHotspots::hitTestAnnotation(int16_t x, int16_t y) {
    forgetDropped();
    const int32_t count = sink_.getHotspotCount();
    if (count == 0 || !record_.queryAnnotation) return false;
    const POINT p = toPage(x, y);
    for (int32_t i = 0; i < count; ++i) {
        const VectorHotspot* spot = sink_.getHotspot(i);
        if (!spot || spot->kind() != HotspotKind::Annotation || !spot->hitTest(p)) continue;
        uint8_t buffer[kAnnotationBufferSize] = {};
        AnnotationQuery query{};
        query.size = sizeof(AnnotationQuery);
        query.bufferSize = kAnnotationBufferSize;
        query.buffer = buffer;
        auto* record = const_cast<RECT*>(&static_cast<const VectorAnnotationHotspot*>(spot)->rect());
        // Both are needed: a return value of 0 and an answer of 1. The query is built anew for
        // each annotation, so an earlier answer cannot carry over.
        if (record_.queryAnnotation(&record_, record, &query) == 0 && query.answer == 1) return true;
    }
    return false;
}

bool VectorDisplayHotspots::findPosition(const uint32_t position[2], RECT* out) {
    forgetDropped();
    const uint32_t item = position[0];
    const uint32_t offset = position[1];
    const int32_t count = sink_.getHotspotCount();
    for (int32_t i = 0; i < count; ++i) {
        const VectorHotspot* spot = sink_.getHotspot(i);
        if (!spot || spot->kind() != HotspotKind::TextFrame) continue;
        const auto* frame = static_cast<const VectorTextFrameHotspot*>(spot);
        // Each rectangle holds a text position as {item id, offset}.
        const uint32_t firstItem = uint32_t(frame->first().left);
        const uint32_t firstOffset = uint32_t(frame->first().top);
        const uint32_t lastItem = uint32_t(frame->second().left);
        const uint32_t lastOffset = uint32_t(frame->second().top);
        // Positions are ordered by item first and offset second, and both ends belong to the
        // frame. For a frame from {5, 10} to {7, 3}, {5, 9} and {7, 4} are outside, while {6, 900}
        // is inside, because offsets count only in the first and last item.
        if (item < firstItem || item > lastItem) continue;
        if (item == firstItem && offset < firstOffset) continue;
        if (item == lastItem && offset > lastOffset) continue;
        RECT box{};
        // A frame without points still holds the position: the result is true, with an all-zero
        // rectangle.
        if (spot->count() > 0) box = spot->bounds();
        if (out) *out = spot->count() > 0 ? toDevice(box) : RECT{};
        return true;
    }
    return false;
}

}  // namespace kes
