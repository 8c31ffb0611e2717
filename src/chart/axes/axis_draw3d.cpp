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

namespace {}  // namespace

void Axis::addLine3D(kes::Scene3D& scene, kes::Group3D& group) {
    kes::Style3D* style = scene.factory().styles().add(axisStyle().getPen(), nullptr);
    group.add(*scene.factory().createLineAt(start3D_, end3D_, style));
}

void Axis::draw3D(kes::Scene3D& scene) {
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
        tickDirection3D_ = {s * std::cos(r), 0.0f, s * std::sin(r)};
    } else if (isDepth(type_)) {
        const bool right = r < kes::kPi;
        const float x = right ? hi.x : lo.x;
        start3D_ = {x, lo.y, lo.z};
        end3D_ = {x, lo.y, hi.z};
        tickDirection3D_.x = right ? 1.0f : -1.0f;
    }
    if (reversed_) std::swap(start3D_, end3D_);

    kes::Group3D& group = *scene.factory().createGroup();
    addLine3D(scene, group);
    drawTicks3D(scene, group);
    drawTitles3D(scene, group);
}

void Axis::drawTicks3D(kes::Scene3D& scene, kes::Group3D& group) {
    kes::Factory3D& factory = scene.factory();
    kes::Style3DTable& table = factory.styles();
    auto styleOf = [&table](bool made, const kes::Pen& pen) {
        return made ? table.add(&pen, nullptr) : table.defaultStyle();
    };
    kes::Style3D* majorTick = styleOf(majorStyle_.drawsMarks(), majorStyle_.tickPen);
    kes::Style3D* minorTick = styleOf(minorStyle_.drawsMarks(), minorStyle_.tickPen);
    kes::Style3D* majorGrid = styleOf(!majorStyle_.gridlinePen.isNull(), majorStyle_.gridlinePen);
    kes::Style3D* minorGrid = styleOf(!minorStyle_.gridlinePen.isNull(), minorStyle_.gridlinePen);

    const uint32_t anchor = getLabelAnchor();
    const AxisTickStyle& distanceStyle =
        majorStyle_.kind == kes::KSChartTicktag::None ? minorStyle_ : majorStyle_;
    const Vector3D labelStep =
        tickDirection3D_ *
        static_cast<float>(labelOffset_ + distanceStyle.outerLength - distanceStyle.innerLength);

    Vector3D lo;
    Vector3D hi;
    chart_->plotSceneBox(lo, hi);
    const Vector3D extent = hi - lo;
    const int32_t t = chart_->plotRotation();
    Vector3D wall1;
    Vector3D wall2;
    if (isX(type_)) {
        const float dz = 900 <= t && t <= 2699 ? -extent.z : extent.z;
        wall1 = {0.0f, 0.0f, dz};
        wall2 = {0.0f, extent.y, dz};
    } else if (isY(type_)) {
        if (t < 900) {
            wall1 = {0.0f, 0.0f, extent.z};
            wall2 = {extent.x, 0.0f, extent.z};
        } else if (t < 1800) {
            wall1 = {-extent.x, 0.0f, 0.0f};
            wall2 = {-extent.x, 0.0f, extent.z};
        } else if (t < 2700) {
            wall1 = {0.0f, 0.0f, -extent.z};
            wall2 = {-extent.x, 0.0f, -extent.z};
        } else {
            wall1 = {0.0f, 0.0f, extent.z};
            wall2 = {-extent.x, 0.0f, extent.z};
        }
    } else if (isDepth(type_)) {
        const float dx = t < 1800 ? -extent.x : extent.x;
        wall1 = {dx, 0.0f, 0.0f};
        wall2 = {dx, extent.y, 0.0f};
    }

    const float sign = reversed_ ? -1.0f : 1.0f;
    for (auto& tick : ticks_) {
        const int32_t h = horizontalRawPosition(tick->value);
        const int32_t v = verticalRawPosition(tick->value);
        const int32_t d = depthRawPosition(tick->value);
        if (h == kNoPosition || v == kNoPosition || d == kNoPosition) continue;
        const Vector3D p =
            start3D_ + Vector3D(static_cast<float>(h), static_cast<float>(v), static_cast<float>(d)) * sign;
        const bool major = tick->style == &majorStyle_;
        if (tick->style->kind != kes::KSChartTicktag::None) {
            const Vector3D a = p - tickDirection3D_ * static_cast<float>(tick->style->innerLength);
            const Vector3D b = a + tickDirection3D_ * static_cast<float>(tick->style->outerLength);
            group.add(*factory.createLineAt(a, b, major ? majorTick : minorTick));
        }
        if (!tick->style->gridlinePen.isNull()) {
            kes::Style3D* grid = major ? majorGrid : minorGrid;
            group.add(*factory.createLineAt(p, p + wall1, grid));
            group.add(*factory.createLineAt(p + wall1, p + wall2, grid));
        }
        if (kes::TextLabel* label = tick->getLabel())
            group.add(*factory.createLabel(p + labelStep, anchor, label));
    }
}

void Axis::drawTitles3D(kes::Scene3D& scene, kes::Group3D& group) {
    if (title_ == nullptr && unitLabel_ == nullptr) return;
    const uint32_t a = getLabelAnchor();
    uint32_t turned90 = 0x10003;
    uint32_t turned270 = 0x20003;
    if (a == 0x30001) {
        turned90 = 0x20003;
        turned270 = 0x10003;
    } else if (a >= 0x10001 && a <= 0x10003) {
        turned90 = 0x30001;
        turned270 = 0x30002;
    } else if (a >= 0x20001 && a <= 0x20003) {
        turned90 = 0x30002;
        turned270 = 0x30001;
    }
    const AxisTickStyle& distanceStyle =
        majorStyle_.kind == kes::KSChartTicktag::None ? minorStyle_ : majorStyle_;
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
        const uint32_t anchor = angle == kes::kHalfPi ? turned90 : angle == kThreeHalvesPi ? turned270 : a;
        group.add(*scene.factory().createLabel(q, anchor, &text->label()));
        if (stacksDown) {
            q.y -= static_cast<float>(text->getHeight());
        } else {
            q.x -= static_cast<float>(text->getWidth());
        }
    };
    place(unitLabel_.get());
    place(title_);
}

}  // namespace charttovect
