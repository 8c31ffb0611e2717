// Paths, clip paths, symbols and clipping of the vector-to-simple adapter.

#include "foundation/error/exception.h"
#include "foundation/values/rect.h"
#include "interfaces/ks_chunker_info.h"
#include "vector/ks_simple_vect.h"
#include "vector/simplify/vect_to_simple_adapter.h"
#include "vector/transform/transform_stack.h"

namespace vecttosimple {

using kes::Brush;
using kes::Pen;
using kes::TransformedObject;
using kes::TransformStack;

namespace {

// Symbol and Closed are left out, so endPath() and endClipPath() raise when the innermost bracket
// is a symbol.
bool isPathKind(PathKind kind) { return kind == PathKind::Path || kind == PathKind::ClipPath; }

}  // namespace

// The bracket stack.

PathContext& VectToSimpleAdapter::pushPathContext(PathKind kind) {
    // depth_ is the index of the innermost open bracket and is negative when none is open. Records
    // are allocated one by one and kept for reuse, so current_ and lastPath_ stay valid when
    // contexts_ grows.
    ++depth_;
    if (static_cast<size_t>(depth_) >= contexts_.size()) contexts_.push_back(std::make_unique<PathContext>());
    current_ = contexts_[static_cast<size_t>(depth_)].get();
    current_->kind = kind;
    // Reopening a depth reuses its record, so the last path ended there is cleared too.
    current_->symbol().reset();
    return *current_;
}

void VectToSimpleAdapter::popPathContext() {
    // Only the depth goes back. The record and its figures stay in contexts_, which is why
    // lastPath_ can still be read after its path has ended, until a bracket is opened again at the
    // same depth.
    if (depth_ < 0) kes::throwError(kes::ERROR_CONNECTION);
    --depth_;
    current_ = depth_ >= 0 ? contexts_[static_cast<size_t>(depth_)].get() : nullptr;
}

PathContext& VectToSimpleAdapter::requireBracket() {
    // Guards the calls that make sense only inside a bracket; the reference it returns is
    // current_, whatever its kind.
    if (current_ == nullptr) kes::throwError(kes::ERROR_CONNECTION);
    return *current_;
}

void VectToSimpleAdapter::beginPath() { pushPathContext(PathKind::Path); }

void VectToSimpleAdapter::beginClipPath(uint32_t combineMode, uint32_t fillMode, bool keepClip,
                                        const TransformedObject* /*xf*/) {
    PathContext& clip = pushPathContext(PathKind::ClipPath);
    // These settings wait in the record until endClipPath() uses them. The figures in between are
    // collected like those of a plain path.
    clip.combineMode = combineMode;
    clip.fillMode = fillMode;
    clip.keepClip = keepClip;
}

void VectToSimpleAdapter::beginSymbol(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Pen* pen,
                                      const Brush* brush) {
    // The item id is read before the bracket opens and marks where the symbol begins. Its end
    // stays none until endSymbol() fills it in; without chunker info both ends are none.
    const uint32_t id = chunkerInfo_ != nullptr ? chunkerInfo_->getCurrentItemId() : kes::ItemId::none;
    kes::Symbol& symbol = pushPathContext(PathKind::Symbol).symbol();
    symbol.setBounds(x1, y1, x2, y2);
    symbol.usePen(pen);
    symbol.useBrush(brush);
    symbol.setBeginItemId(id);
    symbol.setEndItemId(kes::ItemId::none);
}

void VectToSimpleAdapter::endFigure() { requireBracket().symbol().endFigure(false); }

void VectToSimpleAdapter::closeFigure() { requireBracket().symbol().endFigure(true); }

void VectToSimpleAdapter::endSubpath() {
    // Outside a bracket this does nothing, whereas endFigure() raises ERROR_CONNECTION there.
    if (current_ != nullptr) collecting().endFigure(false);
}

void VectToSimpleAdapter::closeSubpath() {
    if (current_ != nullptr) collecting().endFigure(true);
}

void VectToSimpleAdapter::setPathPen(const Pen* pen) { requireBracket().symbol().usePen(pen); }

void VectToSimpleAdapter::endPath() {
    // A surplus endPath() is only reported and changes nothing; a surplus endClipPath() or
    // endSymbol() raises instead.
    if (current_ == nullptr) {
        warn("endPath: Not currently in a path");
        return;
    }
    if (!isPathKind(current_->kind)) kes::throwError(kes::ERROR_CONNECTION);
    // Ends a figure that is still open before the path is published through lastPath_, since
    // drawPath() and clipToPath() rely on its figure sizes.
    current_->symbol().endFigure(false);
    current_->kind = PathKind::Closed;
    lastPath_ = current_;
    popPathContext();
}

void VectToSimpleAdapter::endClipPath() {
    PathContext& clip = requireBracket();
    if (!isPathKind(clip.kind)) kes::throwError(kes::ERROR_CONNECTION);
    clip.symbol().endFigure(false);
    clip.kind = PathKind::Closed;
    // The reset has to come before the new figures are clipped: they then combine with the reset
    // clip, and with keepClip set they combine with the clip in force.
    if (!clip.keepClip) sink().resetClip();
    // No transform is given and the sink is called directly, because drawing calls such as
    // polygon() map their points before collecting them. Mapping here would apply a transform
    // twice.
    clipWithFigures(clip.symbol(), clip.combineMode, clip.fillMode, nullptr, false);
    popPathContext();
}

void VectToSimpleAdapter::clipWithFigures(const kes::Symbol& figures, uint32_t combineMode, uint32_t fillMode,
                                          const TransformedObject* xf, bool throughAdapter) {
    const std::span<const POINT> points = kes::pointSpan(figures.points(), figures.pointCount());
    const std::span<const int32_t> sizes = kes::countedSpan(figures.figureSizes(), figures.figureCount());
    // Exactly one figure goes out as a plain polygon and needs no size list. Any other count, zero
    // included, takes the poly-polygon form.
    if (figures.figureCount() == 1) {
        if (throughAdapter) {
            clipPolygon(points, combineMode, fillMode, xf);
        } else {
            sink().clipPolygon(points, combineMode, fillMode);
        }
    } else if (throughAdapter) {
        clipPolyPolygon(points, sizes, combineMode, fillMode, xf);
    } else {
        sink().clipPolyPolygon(points, sizes, combineMode, fillMode);
    }
}

void VectToSimpleAdapter::endSymbol(const Pen* /*pen*/, const Brush* /*brush*/) {
    PathContext& definition = requireBracket();
    const uint32_t id = chunkerInfo_ != nullptr ? chunkerInfo_->getCurrentItemId() : kes::ItemId::none;
    // The kind is checked before the record is touched, so ending a path with endSymbol() raises
    // and leaves the path open and unchanged.
    if (definition.kind != PathKind::Symbol) kes::throwError(kes::ERROR_CONNECTION);
    definition.symbol().setEndItemId(id);
    definition.kind = PathKind::Closed;
    // The symbol is handed over while its record is still the current one; the next bracket opened
    // at this depth clears it.
    sink().defineSymbol(definition.symbol());
    popPathContext();
}

kes::Symbol* VectToSimpleAdapter::addSymbol(const kes::Symbol* symbol) {
    if (symbol == nullptr) return nullptr;
    return sink().defineSymbol(*symbol);
}

void VectToSimpleAdapter::beginGroup(int32_t, int32_t, int32_t, int32_t) {}

void VectToSimpleAdapter::endGroup() {}

// Clipping: never collected.

void VectToSimpleAdapter::clipPolygon(std::span<const POINT> points, uint32_t combineMode, uint32_t fillMode,
                                      const TransformedObject* xf) {
    // The caller's points are never written to: the mapped points lie in a scratch buffer and
    // replace only the local span.
    if (const TransformStack* stack = transforming(xf)) points = mapIntoScratch(points, *stack);
    sink().clipPolygon(points, combineMode, fillMode);
}

void VectToSimpleAdapter::clipPolyPolygon(std::span<const POINT> points, std::span<const int32_t> counts,
                                          uint32_t combineMode, uint32_t fillMode,
                                          const TransformedObject* xf) {
    // The counts are checked before mapping, so only points that belong to a polygon are mapped.
    // Counts that ask for more points than there are give an empty list, which still reaches the
    // sink.
    PolygonList list = checkedPolygons(points, counts);
    if (const TransformStack* stack = transforming(xf)) list.points = mapIntoScratch(list.points, *stack);
    sink().clipPolyPolygon(list.points, list.counts, combineMode, fillMode);
}

void VectToSimpleAdapter::resetClip() { sink().resetClip(); }

void VectToSimpleAdapter::clipToPath(uint32_t combineMode, uint32_t fillMode, const TransformedObject* xf) {
    // Two points enclose no area, so a clip needs at least three, while drawPath() accepts two
    // because they still make a line.
    if (lastPath_ == nullptr || lastPath_->symbol().pointCount() <= 2) {
        warn("No path is defined at call to VectToSimpleAdapter::clipToPath");
        return;
    }
    // Going through the adapter's own clip methods lets them apply xf, which clipWithFigures()
    // ignores when it calls the sink directly.
    clipWithFigures(lastPath_->symbol(), combineMode, fillMode, xf, true);
}

// Drawing the last path.

void VectToSimpleAdapter::drawPath(int32_t dx, int32_t dy, const Pen* pen, const Brush* brush,
                                   const TransformedObject* xf) {
    const TransformStack* stack = transforming(xf);
    if (lastPath_ == nullptr || lastPath_->symbol().pointCount() < 2) return;
    const kes::Symbol& path = lastPath_->symbol();
    const int32_t n = path.pointCount();
    const int32_t figures = path.figureCount();
    // The figures are drawn through this adapter, and may land in the very bracket they are read
    // from (a path reopened at the depth of the last one), whose buffers then grow: read them
    // from copies.
    figureScratch_.assign(path.figureSizes(), path.figureSizes() + figures);
    pathScratch_.reset();
    pathScratch_.addPoints(kes::pointSpan(path.points(), n));
    const POINT* points = pathScratch_.points();
    const std::span<POINT> copy = kes::pointSpan(pathScratch_.points(), n);

    // The offset goes on a scratch stack linked to the caller's, so one apply covers both and the
    // caller's stack is not changed. Without a caller's transform the parent is null and only the
    // offset acts. The brush is adapted to the same stack as the points, and the drawing calls
    // below pass no transform, so nothing is mapped twice.
    if (dx != 0 || dy != 0) {
        offsetScratch_.clear();
        // The caller's chain is only read through the parent link.
        offsetScratch_.setParent(const_cast<TransformStack*>(stack));
        offsetScratch_.pushTranslation(dx, dy);
        brush = fillBrush(brush, &offsetScratch_);
        offsetScratch_.apply(copy, copy);
    } else if (stack != nullptr) {
        brush = fillBrush(brush, stack);
        stack->apply(copy, copy);
    }

    bool open = false;
    // Whether a figure is open matters only when it is both filled and outlined, because a
    // polygon's outline would add a closing edge. A figure is open when its last point differs
    // from its first: (0,0), (10,0), (10,10) is open, and a fourth point (0,0) closes it. One open
    // figure is enough to have all the outlines drawn as polylines.
    if (pen != nullptr && brush != nullptr) {
        int32_t first = 0;
        for (int32_t f = 0; f < figures && !open; ++f) {
            const int32_t last = first + figureScratch_[static_cast<size_t>(f)] - 1;
            open = points[first].x != points[last].x || points[first].y != points[last].y;
            first = last + 1;
        }
    }
    if (brush != nullptr || pen == nullptr) {
        if (brush == nullptr) return;
        // An open figure is filled without its outline, which follows figure by figure.
        const Pen* outline = open ? nullptr : pen;
        if (figures == 1) {
            polygon(kes::pointSpan(points, n), outline, brush, nullptr);
        } else {
            polyPolygon(kes::pointSpan(points, n), kes::countedSpan(figureScratch_.data(), figures), outline,
                        brush, nullptr);
        }
        if (!open) return;
    }
    // Reached with a pen alone, or after filling when a figure is open, so pen is not null here.
    // The figures lie one after another in points: sizes 4 and 3 start at 0 and 4.
    int32_t first = 0;
    for (int32_t f = 0; f < figures; ++f) {
        const int32_t size = figureScratch_[static_cast<size_t>(f)];
        polyline(kes::pointSpan(points + first, size), pen, nullptr);
        first += size;
    }
}

}  // namespace vecttosimple
