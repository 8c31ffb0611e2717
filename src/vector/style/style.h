#pragma once
// Styles: the drawing attributes that shapes, text and the chunk input's drawing state share.
// A basic style owns each of its attributes or leaves it out; an inheriting style answers every
// attribute it leaves out from the style of a parent object.

#include <cstdint>
#include <memory>

#include "foundation/text/wstring.h"
#include "foundation/values/settable_value.h"
#include "vector/style/brush.h"
#include "vector/style/font.h"
#include "vector/style/palette.h"
#include "vector/style/pen.h"
#include "vector/style/styled_object.h"

namespace kes {

/// The text attributes of a style. Every pointer returned stays owned by the style that holds the
/// attribute and lives no longer than it; null means the style does not give the attribute.
class CharStyle {
  public:
    CharStyle() = default;
    CharStyle(const CharStyle&) = default;
    CharStyle& operator=(const CharStyle&) = default;
    virtual ~CharStyle() = default;

    virtual const Font* getFont() const = 0;
    /// 0 is none.
    virtual uint32_t getCharAttribute() const = 0;
    virtual const Brush* getTextBrush() const = 0;
    virtual const Brush* getTextBackgroundBrush() const = 0;
    virtual const Pen* getTextPen() const = 0;
    virtual bool getCharFlag() const = 0;
    virtual bool isCharFlagSet() const = 0;
    virtual bool isFontInherited() const = 0;
    virtual bool isCharAttributeInherited() const = 0;
    virtual bool isTextBrushInherited() const = 0;
    virtual bool isTextBackgroundInherited() const = 0;
    virtual bool isTextPenInherited() const = 0;
    virtual bool isCharFlagInherited() const = 0;
};

/// The line and fill attributes of a style.
class VectorStyle {
  public:
    VectorStyle() = default;
    VectorStyle(const VectorStyle&) = default;
    VectorStyle& operator=(const VectorStyle&) = default;
    virtual ~VectorStyle() = default;

    virtual const Pen* getPen() const = 0;
    virtual const Brush* getBrush() const = 0;
    virtual bool isPenInherited() const = 0;
    virtual bool isBrushInherited() const = 0;
};

/// A style, reachable through any of its three faces.
class Style : public StyledObject, public CharStyle, public VectorStyle {
  public:
    const Style* style() const override { return this; }
    /// Null when the style has no name.
    virtual const char16_t* getName() const = 0;
    /// 0 when the style has no id.
    virtual uint32_t getId() const = 0;
    virtual const Palette* getPalette() const = 0;
    virtual bool isPaletteInherited() const = 0;
};

/// Text faces compare font, character attribute, text brushes and text pen, inherited values
/// included; a missing brush equals one of kind none, a missing pen one of style null. The
/// character flag takes no part.
bool equals(const CharStyle& a, const CharStyle& b);
/// Pen, then brush, by the same rules.
bool equals(const VectorStyle& a, const VectorStyle& b);
/// Text faces, vector faces, then palettes. Names and ids take no part.
bool equals(const Style& a, const Style& b);
inline bool notEquals(const Style& a, const Style& b) { return !equals(a, b); }

/// A style that owns its attributes. Setters copy; an attribute already present is assigned in
/// place and keeps its identity.
class BasicStyle : public Style {
  public:
    /// All attributes absent, or the defaults of initDefaults.
    explicit BasicStyle(bool withDefaults = false);
    BasicStyle(const BasicStyle&) = delete;
    BasicStyle& operator=(const BasicStyle&) = delete;
    ~BasicStyle() override;

    const char16_t* getName() const override;
    uint32_t getId() const override { return id_; }
    const Palette* getPalette() const override { return palette_.get(); }
    bool isPaletteInherited() const override { return false; }
    const Font* getFont() const override { return font_.get(); }
    uint32_t getCharAttribute() const override { return charAttribute_; }
    const Brush* getTextBrush() const override { return textBrush_.get(); }
    const Brush* getTextBackgroundBrush() const override { return textBackgroundBrush_.get(); }
    const Pen* getTextPen() const override { return textPen_.get(); }
    bool getCharFlag() const override { return charFlag_.get(); }
    bool isCharFlagSet() const override { return charFlag_.isSet(); }
    bool isFontInherited() const override { return false; }
    bool isCharAttributeInherited() const override { return false; }
    bool isTextBrushInherited() const override { return false; }
    bool isTextBackgroundInherited() const override { return false; }
    bool isTextPenInherited() const override { return false; }
    bool isCharFlagInherited() const override { return false; }
    const Pen* getPen() const override { return pen_.get(); }
    const Brush* getBrush() const override { return brush_.get(); }
    bool isPenInherited() const override { return false; }
    bool isBrushInherited() const override { return false; }

    void setFont(const Font& font);
    void setTextBrush(const Brush& brush);
    void setTextBackgroundBrush(const Brush& brush);
    void setTextPen(const Pen& pen);
    void setPen(const Pen& pen);
    void setBrush(const Brush& brush);
    void setPalette(const Palette& palette);
    void setId(uint32_t id) noexcept { id_ = id; }
    void setCharAttribute(uint32_t attribute) noexcept { charAttribute_ = attribute; }
    void setCharFlag(bool flag) { charFlag_.set(flag); }
    /// A null name removes it.
    void setName(const char16_t* name);
    /// The bytes are widened one unit each.
    void setName(const char* name);

    /// The own attribute, made first when absent: a copy of what the style answers for it, or a
    /// default object (empty palette, default font, none brush, null pen).
    Palette& editPalette();
    Font& editFont();
    Brush& editTextBrush();
    Brush& editTextBackgroundBrush();
    Pen& editTextPen();
    Pen& editPen();
    Brush& editBrush();

    void resetPalette() noexcept { palette_.reset(); }
    void resetFont() noexcept { font_.reset(); }
    void resetTextBrush() noexcept { textBrush_.reset(); }
    void resetTextBackgroundBrush() noexcept { textBackgroundBrush_.reset(); }
    void resetTextPen() noexcept { textPen_.reset(); }
    void resetPen() noexcept { pen_.reset(); }
    void resetBrush() noexcept { brush_.reset(); }
    void resetCharAttribute() noexcept { charAttribute_ = 0; }
    void resetCharFlag() { charFlag_ = SettableValue<bool>(charFlag_.get()); }
    /// Every attribute; name and id stay.
    void resetAll();

    /// Arial 200, window-text solid text, no text background, null text pen, flag false, a
    /// solid black pen of width 0, a solid white brush and a palette.
    void initDefaults();

    /// Copies what the source itself gives, and with all also what it inherits. Name and id are
    /// never copied.
    void copyFrom(const Style& source, bool all);
    void copyCharAttributes(const CharStyle& source, bool all);
    void copyVectorAttributes(const VectorStyle& source, bool all);

  private:
    std::unique_ptr<WString> name_;
    uint32_t id_ = 0;
    std::unique_ptr<Palette> palette_;
    std::unique_ptr<Font> font_;
    uint32_t charAttribute_ = 0;
    std::unique_ptr<Brush> textBrush_;
    std::unique_ptr<Brush> textBackgroundBrush_;
    std::unique_ptr<Pen> textPen_;
    SettableValue<bool> charFlag_;
    std::unique_ptr<Pen> pen_;
    std::unique_ptr<Brush> brush_;
};

/// The module's style of last resort, built with defaults on first use: shapes that find no style
/// of their own draw with it. Read-only, one instance for the whole process.
const BasicStyle& defaultStyle();

/// A basic style that answers every attribute it leaves out from the style of its parent, asked
/// afresh at each lookup. The parent is not owned; its owner keeps it alive while this is used.
class InheritingStyle : public BasicStyle {
  public:
    InheritingStyle() : BasicStyle(false) {}

    void setParent(const StyledObject* parent) noexcept { parent_ = parent; }
    const StyledObject* parent() const noexcept { return parent_; }

    const Palette* getPalette() const override;
    bool isPaletteInherited() const override { return BasicStyle::getPalette() == nullptr; }
    const Font* getFont() const override;
    uint32_t getCharAttribute() const override;
    const Brush* getTextBrush() const override;
    const Brush* getTextBackgroundBrush() const override;
    const Pen* getTextPen() const override;
    bool getCharFlag() const override;
    bool isFontInherited() const override { return BasicStyle::getFont() == nullptr; }
    bool isCharAttributeInherited() const override { return BasicStyle::getCharAttribute() == 0; }
    bool isTextBrushInherited() const override { return BasicStyle::getTextBrush() == nullptr; }
    bool isTextBackgroundInherited() const override {
        return BasicStyle::getTextBackgroundBrush() == nullptr;
    }
    bool isTextPenInherited() const override { return BasicStyle::getTextPen() == nullptr; }
    bool isCharFlagInherited() const override { return !BasicStyle::isCharFlagSet(); }
    const Pen* getPen() const override;
    const Brush* getBrush() const override;
    bool isPenInherited() const override { return BasicStyle::getPen() == nullptr; }
    bool isBrushInherited() const override { return BasicStyle::getBrush() == nullptr; }

  private:
    /// The parent's style, or null when there is no parent or it has none.
    const Style* parentStyle() const;

    const StyledObject* parent_ = nullptr;
};

}  // namespace kes
