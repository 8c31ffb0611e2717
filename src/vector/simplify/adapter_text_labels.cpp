// Text labels of the vector-to-simple adapter, laid out and drawn through the sink's text output.

#include "foundation/math/numeric.h"
#include "foundation/values/dynamic_value.h"
#include "layout/text_label.h"
#include "vector/simplify/vect_to_simple_adapter.h"
#include "vector/transform/transform_stack.h"

namespace vecttosimple {

using kes::TransformedObject;

template <typename Coordinate>
void VectToSimpleAdapter::placeLabel(Coordinate x, Coordinate y, bool rel, uint32_t anchor, uint32_t textId,
                                     int32_t unitsPerInchX, int32_t unitsPerInchY, const kes::Style* style,
                                     const TransformedObject* xf) {
    if (rel) position_.toAbsolute(x, y);
    // Without a transform the label keeps its own size and lies level.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float ratio = 1.0f;
    float angle = 0.0f;
    if (getTransformScale(xf, scaleX, scaleY, ratio, angle)) xf->getTransformStack()->apply(x, y);
    if (text_ == nullptr) return;

    // The label follows these scales; they must outlive it.
    kes::DynamicValue<float> horizontal(scaleX);
    kes::DynamicValue<float> vertical(scaleY);
    kes::TextLabel label(textId, text_, 1, 1, ratio, unitsPerInchX, unitsPerInchY);
    label.clearWrap();
    label.setAngle(angle);
    label.clearRotateToFit();
    label.setStyle(style);
    // A transform that flattens an axis away leaves the label at its own size along it.
    if (scaleX > 0.0f) label.bindScaleX(horizontal);
    if (scaleY > 0.0f) label.bindScaleY(vertical);
    label.layout(nullptr);
    label.draw(kes::truncToInt32(x), kes::truncToInt32(y), anchor, nullptr);
}

void VectToSimpleAdapter::textLabel(int32_t x, int32_t y, bool rel, uint32_t anchor, uint32_t textId,
                                    int32_t unitsPerInchX, int32_t unitsPerInchY, const kes::Style* style,
                                    const TransformedObject* xf) {
    placeLabel(x, y, rel, anchor, textId, unitsPerInchX, unitsPerInchY, style, xf);
}

void VectToSimpleAdapter::textLabelF(double x, double y, bool rel, uint32_t anchor, uint32_t textId,
                                     int32_t unitsPerInchX, int32_t unitsPerInchY, const kes::Style* style,
                                     const TransformedObject* xf) {
    placeLabel(x, y, rel, anchor, textId, unitsPerInchX, unitsPerInchY, style, xf);
}

}  // namespace vecttosimple
