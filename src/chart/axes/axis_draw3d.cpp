/*
 * Builds an axis as objects of the plot's 3-D scene: its line, tick marks, gridlines, labels and
 * titles. draw3D() picks the edge of the scene box from the plot's rotation and stores it in
 * start3D_, end3D_ and tickDirection3D_. The helpers read these members, so they must run after
 * that step. Label anchors come from getLabelAnchor(), whose limits follow the same rotations.
 */
#include <cmath>
#include <utility>

#include "chart/axes/axis.h"
#include "chart/axes/axis_types.h"
#include "foundation/math/angles.h"
#include "layout/border_glyph.h"
#include "layout/text_glyph.h"
#include "layout/text_label.h"
#include "scene3d/faces.h"
#include "scene3d/factory3d.h"
#include "scene3d/label3d.h"
#include "scene3d/object3d.h"
#include "scene3d/scene3d.h"
#include "scene3d/style3d.h"

namespace charttovect {

using kes::KSAxisPositiontag;
using kes::KSAxisTypetag;
using kes::Vector3D;
using namespace axistypes;

namespace {

/// The scene styles of tick marks and gridlines; the table's default where a kind draws nothing.
struct TickStyles3D {
    kes::Style3D* majorTick;
    kes::Style3D* minorTick;
    kes::Style3D* majorGrid;
    kes::Style3D* minorGrid;
};

// Called once before the tick loop, so ticks of one kind share a style and the table does not grow
// with their number.
TickStyles3D tickStyles3D(kes::Style3DTable& table, const AxisTickStyle& major, const AxisTickStyle& minor) {
    auto styleOf = [&table](bool made, const kes::Pen& pen) {
        return made ? table.add(&pen, nullptr) : table.defaultStyle();
    };
    TickStyles3D styles{};
    styles.majorTick = styleOf(major.drawsMarks(), major.tickPen);
    styles.minorTick = styleOf(minor.drawsMarks(), minor.tickPen);
    styles.majorGrid = styleOf(!major.gridlinePen.isNull(), major.gridlinePen);
    styles.minorGrid = styleOf(!minor.gridlinePen.isNull(), minor.gridlinePen);
    return styles;
}

/// A gridline runs from its tick along the first leg and then to the second, over the walls
/// behind the plot; which walls face the viewer follows the rotation (tenths of a degree).
struct GridWalls {
    Vector3D first;
    Vector3D second;
};

// Both legs are offsets from the tick itself, not from each other. Their signs lead into the box
// from the edge where draw3D() places the axis at that rotation, so the limits here and there
// belong together.
GridWalls gridWalls(KSAxisTypetag type, const Vector3D& extent, int32_t t) {
    GridWalls walls;
    if (isX(type)) {
        // From 90 up to 270 degrees the X axis lies on the high z side, so its wall is reached by
        // going back in z.
        const float dz = 900 <= t && t <= 2699 ? -extent.z : extent.z;
        walls.first = {0.0f, 0.0f, dz};
        walls.second = {0.0f, extent.y, dz};
    } else if (isY(type)) {
        // The four quarters follow the corner of the Y axis. At 1000, for example, it stands at
        // high x and low z, so the line first crosses towards low x and then runs to high z.
        if (t < 900) {
            walls.first = {0.0f, 0.0f, extent.z};
            walls.second = {extent.x, 0.0f, extent.z};
        } else if (t < 1800) {
            walls.first = {-extent.x, 0.0f, 0.0f};
            walls.second = {-extent.x, 0.0f, extent.z};
        } else if (t < 2700) {
            walls.first = {0.0f, 0.0f, -extent.z};
            walls.second = {-extent.x, 0.0f, -extent.z};
        } else {
            walls.first = {0.0f, 0.0f, extent.z};
            walls.second = {-extent.x, 0.0f, extent.z};
        }
    } else if (isDepth(type)) {
        // Below half a turn the depth axis lies at high x, hence the negative step.
        const float dx = t < 1800 ? -extent.x : extent.x;
        walls.first = {dx, 0.0f, 0.0f};
        walls.second = {dx, extent.y, 0.0f};
    }
    return walls;
}

}  // namespace

void Axis::addLine3D(kes::Scene3D& scene, kes::Group3D& group) {
    kes::Style3D* style = scene.factory().styles().add(axisStyle().getPen(), nullptr);
    group.add(*scene.factory().createLineAt(start3D_, end3D_, style));
}

// Without a separate gridline group, the gridlines go into the axis's own group. An axis at
// position None adds nothing to the scene.
void Axis::draw3D(kes::Scene3D& scene, kes::Group3D* gridlines) {
    if (getPosition() == KSAxisPositiontag::None) return;
    Vector3D lo;
    Vector3D hi;
    chart_->plotSceneBox(lo, hi);
    const float r = static_cast<float>(chart_->plotRotation()) * kes::kPi / 1800.0f;
    if (isX(type_)) {
        const bool back = kes::kHalfPi <= r && r < kThreeHalvesPi;
        const float z = back ? hi.z : lo.z;
        start3D_ = {lo.x, lo.y, z};
        end3D_ = {hi.x, lo.y, z};
        tickDirection3D_.z = back ? 1.0f : -1.0f;
    } else if (isY(type_)) {
        // The tests run from the largest rotation down, so each branch covers one quarter. The
        // corner (x, z) goes from low, low to high, low, then high, high, and back to high, low in
        // the last quarter, where the tick direction also changes sign.
        float x = lo.x;
        float z = lo.z;
        float s = -1.0f;
        if (r >= kThreeHalvesPi) {
            x = hi.x;
            s = 1.0f;
        } else if (r >= kes::kPi) {
            x = hi.x;
            z = hi.z;
        } else if (r >= kes::kHalfPi) {
            x = hi.x;
        }
        start3D_ = {x, lo.y, z};
        end3D_ = {x, hi.y, z};
        // A horizontal vector of length 1, so tick lengths and label distances can be multiplied
        // onto it directly. At rotation 0 it is (-1, 0, 0).
        tickDirection3D_ = {s * std::cos(r), 0.0f, s * std::sin(r)};
    } else if (isDepth(type_)) {
        const bool right = r < kes::kPi;
        const float x = right ? hi.x : lo.x;
        start3D_ = {x, lo.y, lo.z};
        end3D_ = {x, lo.y, hi.z};
        tickDirection3D_.x = right ? 1.0f : -1.0f;
    }
    // Must come before the ticks, which count from start3D_ with a negative sign on a reversed
    // axis. On an X axis from 0 to 100, raw position 30 then lands at 70.
    if (reversed_) std::swap(start3D_, end3D_);

    kes::Group3D& group = *scene.factory().createGroup();
    addLine3D(scene, group);
    drawTicks3D(scene, group, gridlines != nullptr ? *gridlines : group);
    drawTitles3D(scene, group);
}

void Axis::drawTicks3D(kes::Scene3D& scene, kes::Group3D& group, kes::Group3D& gridlines) {
    kes::Factory3D& factory = scene.factory();
    const TickStyles3D styles = tickStyles3D(factory.styles(), majorStyle_, minorStyle_);

    const uint32_t anchor = anchorCode(getLabelAnchor());
    const AxisTickStyle& distanceStyle =
        majorStyle_.kind == kes::KSChartTicktag::None ? minorStyle_ : majorStyle_;
    // Measured from the point on the axis line, not from the mark's inner end as in
    // drawAxisLine(), so the inner length is taken off here. With offset 4 and outer length 6, the
    // distance is 4 for Inside ticks and 10 for ticks with no inner part.
    const Vector3D labelStep =
        tickDirection3D_ *
        static_cast<float>(labelOffset_ + distanceStyle.outerLength - distanceStyle.innerLength);

    Vector3D lo;
    Vector3D hi;
    chart_->plotSceneBox(lo, hi);
    const GridWalls walls = gridWalls(type_, hi - lo, chart_->plotRotation());

    const float sign = reversed_ ? -1.0f : 1.0f;
    for (auto& tick : ticks_) {
        const int32_t h = horizontalRawPosition(tick->value);
        const int32_t v = verticalRawPosition(tick->value);
        const int32_t d = depthRawPosition(tick->value);
        // A position missing in any of the three directions drops the whole tick, with its mark,
        // gridline and label.
        if (h == kNoPosition || v == kNoPosition || d == kNoPosition) continue;
        const Vector3D p =
            start3D_ + Vector3D(static_cast<float>(h), static_cast<float>(v), static_cast<float>(d)) * sign;
        // Told apart by address, not by content: major and minor styles with equal settings still
        // count as different.
        const bool major = tick->style == &majorStyle_;
        if (tick->style->kind != kes::KSChartTicktag::None) {
            const Vector3D a = p - tickDirection3D_ * static_cast<float>(tick->style->innerLength);
            const Vector3D b = a + tickDirection3D_ * static_cast<float>(tick->style->outerLength);
            group.add(*factory.createLineAt(a, b, major ? styles.majorTick : styles.minorTick));
        }
        if (!tick->style->gridlinePen.isNull()) {
            kes::Style3D* grid = major ? styles.majorGrid : styles.minorGrid;
            // The second segment starts where the first ended, so the gridline bends at the edge
            // between two walls.
            gridlines.add(*factory.createLineAt(p, p + walls.first, grid));
            gridlines.add(*factory.createLineAt(p + walls.first, p + walls.second, grid));
        }
        if (kes::TextLabel* label = tick->getLabel())
            group.add(*factory.createLabel(p + labelStep, anchor, label));
    }
}

// Puts the unit label and title beyond the tick labels, level with the middle of the axis. Text
// turned by a quarter or three quarters of a turn needs another anchor to keep facing the axis, so
// both variants are worked out first.
void Axis::drawTitles3D(kes::Scene3D& scene, kes::Group3D& group) {
    if (title_ == nullptr && unitLabel_ == nullptr) return;
    using enum Anchor;
    const Anchor a = getLabelAnchor();
    Anchor turned90 = TopCentre;
    Anchor turned270 = BottomCentre;
    if (a == MiddleLeft) {
        turned90 = BottomCentre;
        // The range tests rely on the numeric order of the Anchor values; reordering them would
        // change which anchors match.
        turned270 = TopCentre;
    } else if (a >= TopLeft && a <= TopCentre) {
        turned90 = MiddleLeft;
        turned270 = MiddleRight;
    } else if (a >= BottomLeft && a <= BottomCentre) {
        turned90 = MiddleRight;
        turned270 = MiddleLeft;
    }
    const AxisTickStyle& distanceStyle =
        majorStyle_.kind == kes::KSChartTicktag::None ? minorStyle_ : majorStyle_;
    // Leaves room for two label widths and two offsets: width 30, offset 4 and outer length 6 give
    // 74.
    const float distance = static_cast<float>(2 * int64_t{getMaxLabelWidth()} + 2 * int64_t{labelOffset_} +
                                              distanceStyle.outerLength);
    Vector3D q = (start3D_ + end3D_) / 2.0f + tickDirection3D_ * distance;
    const KSAxisPositiontag position = getPosition();
    const bool stacksDown = position == KSAxisPositiontag::Top || position == KSAxisPositiontag::Bottom ||
                            position == KSAxisPositiontag::HorizontalMiddle;
    auto place = [&](kes::BorderGlyph* title) {
        if (title == nullptr) return;
        kes::TextGlyph* text = textGlyphOf(*title);
        if (text == nullptr) return;
        const float angle = text->label().angle();
        // The exact comparison matches angles set from these same constants, as placeTitle() does
        // with three quarters of a turn. Any other angle keeps the unturned anchor.
        const Anchor anchor = angle == kes::kHalfPi ? turned90 : angle == kThreeHalvesPi ? turned270 : a;
        group.add(*scene.factory().createLabel(q, anchorCode(anchor), &text->label()));
        // Moves the shared point q on by the size of this text, so the next one does not cover it.
        if (stacksDown) {
            q.y -= static_cast<float>(text->getHeight());
        } else {
            q.x -= static_cast<float>(text->getWidth());
        }
    };
    // The unit label goes first and so stays nearest the axis. If it is absent, q has not moved
    // and the title takes its place.
    place(unitLabel_.get());
    place(title_);
}

}  // namespace charttovect
