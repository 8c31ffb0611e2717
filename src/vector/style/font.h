#pragma once
// The text attribute of styles: a face name and seven integer attributes.

#include <cstdint>

#include "foundation/text/wstring.h"
#include "vector/style/style_object.h"

namespace kes {

enum class FontSlant : int32_t { Upright = 1, Italic = 2 };
enum class FontWeight : int32_t { Normal = 400, Bold = 700 };
/// Decoration kinds of the font records; the character attributes add further ones.
enum class FontDecoration : int32_t { None = 1, Underline = 2, Strikeout = 7 };
constexpr int32_t kFontEffectNone = 1;

class Font : public StyleObject {
  public:
    Font() = default;
    Font(const Font& other) = default;
    Font& operator=(const Font& other);
    ~Font() override = default;

    /// Each setter keeps the platform object when the value is already the stored one.
    void setFaceName(const char16_t* name);
    /// The bytes are widened one unit each.
    void setFaceName(const char* name);
    void setSize(int32_t size);
    void setSlant(int32_t slant);
    void setWeight(int32_t weight);
    void setEscapement(int32_t tenths);
    void setOrientation(int32_t tenths);
    void setDecoration(int32_t decoration);
    void setEffect(int32_t effect);

    const WString& faceName() const noexcept { return faceName_; }
    /// In the unit of the chunk store's font records.
    int32_t size() const noexcept { return size_; }
    int32_t slant() const noexcept { return slant_; }
    int32_t weight() const noexcept { return weight_; }
    /// Tenths of a degree.
    int32_t escapement() const noexcept { return escapement_; }
    int32_t orientation() const noexcept { return orientation_; }
    int32_t decoration() const noexcept { return decoration_; }
    int32_t effect() const noexcept { return effect_; }

    uint32_t hash() const noexcept;
    /// The effect kind takes no part.
    friend bool operator==(const Font& a, const Font& b) noexcept;

  private:
    void setFaceNameFrom(const WString& name);

    WString faceName_;
    int32_t size_ = 400;
    int32_t slant_ = static_cast<int32_t>(FontSlant::Upright);
    int32_t weight_ = static_cast<int32_t>(FontWeight::Normal);
    int32_t escapement_ = 0;
    int32_t orientation_ = 0;
    int32_t decoration_ = static_cast<int32_t>(FontDecoration::None);
    int32_t effect_ = kFontEffectNone;
};

}  // namespace kes
