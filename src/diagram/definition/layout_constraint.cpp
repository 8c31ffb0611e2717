#include "diagram/definition/layout_constraint.h"

#include <cmath>

namespace smartarttovect {

namespace {

bool inPoints(int32_t type) { return type == kPrimaryFontSize || type == kSecondaryFontSize; }

/// Truncates toward zero; anything outside the 32-bit range, a value that is not a number included,
/// gives the out-of-range mark.
int32_t truncOrMark(float t) {
    if (!(t >= -2147483648.0f && t < 2147483648.0f)) return kTwipsOutOfRange;
    return static_cast<int32_t>(t);
}

}  // namespace

int32_t constraintTwips(int32_t type, float value, float factor) {
    float t = 0.0f;
    if (inPoints(type)) {
        t = value * 20.0f;
    } else {
        t = value * 1440.0f;
        t = t / 25.4f;
    }
    t = t * factor;
    t = t + 0.5f;
    return truncOrMark(t);
}

int32_t ruleTwips(int32_t type, float value) {
    if (inPoints(type)) return truncOrMark(value * 20.0f);
    float t = value * 14400.0f;
    t = t / 254.0f;
    return truncOrMark(t);
}

void LayoutConstraint::updateValue() { set(constraintTwips(type, value, factor)); }

void LayoutRule::setValue(float v) {
    value = v;
    valueTwips = ruleTwips(type, v);
}

void LayoutRule::setMax(float m) {
    max = m;
    maxTwips = ruleTwips(type, m);
}

}  // namespace smartarttovect
