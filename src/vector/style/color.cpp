/*
 * Converts packed colours to hue, saturation and lightness and back, and compares and assigns
 * colours of either form through their packed value and flag. HSLColor::setRGB() works on channels
 * scaled to 0..1; getRGB() rebuilds them with channelOf() and toByte(). The packed value is not
 * kept, so getRGB() computes it anew on each call.
 */
#include "vector/style/color.h"

#include <algorithm>

#include "foundation/math/numeric.h"

namespace kes {

namespace {

constexpr float kOneThird = 1.0f / 3.0f;
constexpr float kOneSixth = 1.0f / 6.0f;
constexpr float kTwoThirds = 2.0f / 3.0f;

float channelOf(float p, float q, float t) {
    // Hue arrives as a fraction of a turn, up to a third outside 0..1: hue 324 asks for red at 0.9
    // + 1/3 = 1.23, which wraps to 0.23 and gives q.
    if (t < 0.0f) t += 1.0f;
    if (t > 1.0f) t -= 1.0f;
    if (t < kOneSixth) return p + (q - p) * 6.0f * t;
    if (t < 0.5f) return q;
    if (t < kTwoThirds) return p + (q - p) * 6.0f * (kTwoThirds - t);
    return p;
}

uint8_t toByte(float channel) { return static_cast<uint8_t>(truncToInt32(channel * 255.0f) & 0xFF); }

}  // namespace

bool operator==(const Color& a, const Color& b) {
    return a.getRGB() == b.getRGB() && a.colorFlag() == b.colorFlag();
}

RGBColor& RGBColor::operator=(const Color& other) {
    rgb_ = other.getRGB();
    setColorFlag(other.colorFlag());
    return *this;
}

// The cast selects the overload for Color; without it this operator would call itself without end.
RGBColor& RGBColor::operator=(const RGBColor& other) { return *this = static_cast<const Color&>(other); }

void HSLColor::setRGB(uint32_t color) {
    const float r = static_cast<float>(redOf(color)) / 255.0f;
    const float g = static_cast<float>(greenOf(color)) / 255.0f;
    const float b = static_cast<float>(blueOf(color)) / 255.0f;
    const float low = std::min({r, g, b});
    const float high = std::max({r, g, b});
    lightness_ = (high + low) * 0.5f;
    // Greys return here, which keeps d = 0 out of the divisions below.
    if (low == high) {
        hue_ = 0.0f;
        saturation_ = 0.0f;
        return;
    }
    const float d = high - low;
    if (high == r) {
        hue_ = (g - b) * 60.0f / d;
        // Red 255, green 0, blue 128 gives about -30, stored as about 330.
        if (g < b) hue_ += 360.0f;
    } else if (high == g) {
        hue_ = (b - r) * 60.0f / d + 120.0f;
    } else {
        hue_ = (r - g) * 60.0f / d + 240.0f;
    }
    saturation_ = lightness_ <= 0.5f ? d / (2.0f * lightness_) : d / (2.0f - 2.0f * lightness_);
}

uint32_t HSLColor::getRGB() const {
    const float q = lightness_ < 0.5f ? (saturation_ + 1.0f) * lightness_
                                      : saturation_ + lightness_ - saturation_ * lightness_;
    const float p = 2.0f * lightness_ - q;
    const float h = hue_ / 360.0f;
    return makeRgb(toByte(channelOf(p, q, h + kOneThird)), toByte(channelOf(p, q, h)),
                   toByte(channelOf(p, q, h - kOneThird)));
}

}  // namespace kes
