#pragma once
// Colour values and the two colour objects: a packed colour value and its hue, saturation and
// lightness form, which brightness adjustments, palettes and the converters' colour arithmetic use.

#include <cstdint>

#include "foundation/values/color_value.h"

namespace kes {

/// A colour with the flag that travels with colours in the chunk store's records.
class Color {
  public:
    explicit Color(uint8_t colorFlag = 0) noexcept : colorFlag_(colorFlag) {}
    Color(const Color&) = default;
    virtual ~Color() = default;

    virtual uint32_t getRGB() const = 0;
    virtual void setRGB(uint32_t color) = 0;

    uint8_t colorFlag() const noexcept { return colorFlag_; }
    void setColorFlag(uint8_t flag) noexcept { colorFlag_ = flag; }

  protected:
    Color& operator=(const Color&) = default;

  private:
    uint8_t colorFlag_;
};

/// Equal when both give the same colour value and carry the same flag, whatever their forms.
bool operator==(const Color& a, const Color& b);

class RGBColor final : public Color {
  public:
    RGBColor() noexcept = default;
    RGBColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t colorFlag) noexcept
        : Color(colorFlag), rgb_(makeRgb(red, green, blue)) {}
    RGBColor(uint32_t color, uint8_t colorFlag) noexcept : Color(colorFlag), rgb_(color) {}
    explicit RGBColor(const Color& other) : Color(other.colorFlag()), rgb_(other.getRGB()) {}
    RGBColor(const RGBColor& other) = default;
    RGBColor& operator=(const Color& other);
    RGBColor& operator=(const RGBColor& other);

    uint32_t getRGB() const override { return rgb_; }
    void setRGB(uint32_t color) override { rgb_ = color; }

  private:
    uint32_t rgb_ = 0;
};

/// Hue in degrees from 0 up to 360, saturation and lightness 0..1; all arithmetic in single
/// precision, channels truncated.
class HSLColor final : public Color {
  public:
    HSLColor() noexcept = default;
    HSLColor(float hue, float saturation, float lightness, uint8_t colorFlag) noexcept
        : Color(colorFlag), hue_(hue), saturation_(saturation), lightness_(lightness) {}
    HSLColor(uint32_t color, uint8_t colorFlag) : Color(colorFlag) { setRGB(color); }
    explicit HSLColor(const Color& other) : Color(other.colorFlag()) { setRGB(other.getRGB()); }
    HSLColor(const HSLColor& other) = default;
    HSLColor& operator=(const HSLColor& other) = default;

    uint32_t getRGB() const override;
    void setRGB(uint32_t color) override;

    float hue() const noexcept { return hue_; }
    float saturation() const noexcept { return saturation_; }
    float lightness() const noexcept { return lightness_; }
    void setSaturation(float saturation) noexcept { saturation_ = saturation; }
    void setLightness(float lightness) noexcept { lightness_ = lightness; }

  private:
    float hue_ = 0.0f;
    float saturation_ = 0.0f;
    float lightness_ = 0.0f;
};

}  // namespace kes
