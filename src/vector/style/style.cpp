/*
 * Compares, edits, copies and inherits the attributes of drawing styles. A basic style holds an
 * object attribute as its own copy or as null, and setting, editing and copying go through the
 * small templates at the top. An inheriting style overrides the getters: its own value comes
 * first, then the parent's style is asked, whose getter may climb further. Edits and comparisons
 * call the same virtual getters, so they see inherited values as well. A lookup stores nothing,
 * while an edit first turns the inherited value into an own copy.
 */
#include "vector/style/style.h"

#include "win32/win32.h"

namespace kes {

namespace {

/// The system colour index of window text.
constexpr int kWindowTextSystemColor = 8;

/// Makes the own attribute a copy of value, or assigns value into it.
template <typename T>
void store(std::unique_ptr<T>& own, const T& value) {
    // Assigning in place keeps pointers from earlier getter calls valid; only the first store
    // allocates.
    if (own) {
        *own = value;
    } else {
        own = std::make_unique<T>(value);
    }
}

/// The own attribute; when absent, a copy of what the style answers, or a default object.
template <typename T>
T& edit(std::unique_ptr<T>& own, const T* answered) {
    // The copy cuts the tie to the parent for this attribute. If the parent's font has size 200
    // and the caller sets 300 on the result, the parent keeps 200, and later changes to its font
    // no longer show here.
    if (!own) own = answered != nullptr ? std::make_unique<T>(*answered) : std::make_unique<T>();
    return *own;
}

/// Copies an attribute the source gives, unless it only inherits it and all is false.
template <typename T>
void copyAttribute(std::unique_ptr<T>& own, const T* value, bool inherited, bool all) {
    // A skipped attribute leaves the target's own value as it was; nothing is reset here.
    if (value != nullptr && (all || !inherited)) store(own, *value);
}

bool isNone(const Brush* brush) { return brush == nullptr || brush->isNone(); }
bool isNone(const Pen* pen) { return pen == nullptr || pen->isNull(); }

bool sameBrush(const Brush* a, const Brush* b) {
    // Null and none count as the same: null against a none brush is true, null against a solid one
    // is false. Past this line both pointers are non-null and can be dereferenced.
    if (isNone(a) || isNone(b)) return isNone(a) == isNone(b);
    return *a == *b;
}

bool samePen(const Pen* a, const Pen* b) {
    if (isNone(a) || isNone(b)) return isNone(a) == isNone(b);
    return *a == *b;
}

template <typename T>
bool sameObject(const T* a, const T* b) {
    // Unlike brushes and pens, there is no neutral value here: a missing font or palette equals
    // only another missing one.
    if (a == nullptr || b == nullptr) return a == b;
    return *a == *b;
}

}  // namespace

bool equals(const CharStyle& a, const CharStyle& b) {
    return sameObject(a.getFont(), b.getFont()) && a.getCharAttribute() == b.getCharAttribute() &&
           sameBrush(a.getTextBrush(), b.getTextBrush()) &&
           sameBrush(a.getTextBackgroundBrush(), b.getTextBackgroundBrush()) &&
           samePen(a.getTextPen(), b.getTextPen());
}

bool equals(const VectorStyle& a, const VectorStyle& b) {
    return samePen(a.getPen(), b.getPen()) && sameBrush(a.getBrush(), b.getBrush());
}

bool equals(const Style& a, const Style& b) {
    // The casts choose the overloads for the two faces. Without them the call would pick this same
    // function and recurse without end.
    return equals(static_cast<const CharStyle&>(a), static_cast<const CharStyle&>(b)) &&
           equals(static_cast<const VectorStyle&>(a), static_cast<const VectorStyle&>(b)) &&
           sameObject(a.getPalette(), b.getPalette());
}

BasicStyle::BasicStyle(bool withDefaults) {
    // While this constructor runs, virtual getters resolve to the ones of this class, so the edits
    // inside start from default objects and not from a parent.
    if (withDefaults) initDefaults();
}

BasicStyle::~BasicStyle() = default;

// The pointer is good until the next setName or the end of the style.
const char16_t* BasicStyle::getName() const { return name_ ? name_->data() : nullptr; }

void BasicStyle::setFont(const Font& font) { store(font_, font); }
void BasicStyle::setTextBrush(const Brush& brush) { store(textBrush_, brush); }
void BasicStyle::setTextBackgroundBrush(const Brush& brush) { store(textBackgroundBrush_, brush); }
void BasicStyle::setTextPen(const Pen& pen) { store(textPen_, pen); }
void BasicStyle::setPen(const Pen& pen) { store(pen_, pen); }
void BasicStyle::setBrush(const Brush& brush) { store(brush_, brush); }
void BasicStyle::setPalette(const Palette& palette) { store(palette_, palette); }

void BasicStyle::setName(const char16_t* name) {
    // Copied before the old name goes: the argument may be that name.
    name_ = name != nullptr ? std::make_unique<WString>(name) : nullptr;
}

void BasicStyle::setName(const char* name) {
    name_ = name != nullptr ? std::make_unique<WString>(name) : nullptr;
}

Palette& BasicStyle::editPalette() { return edit(palette_, getPalette()); }
Font& BasicStyle::editFont() { return edit(font_, getFont()); }
Brush& BasicStyle::editTextBrush() { return edit(textBrush_, getTextBrush()); }
Brush& BasicStyle::editTextBackgroundBrush() { return edit(textBackgroundBrush_, getTextBackgroundBrush()); }
Pen& BasicStyle::editTextPen() { return edit(textPen_, getTextPen()); }
Pen& BasicStyle::editPen() { return edit(pen_, getPen()); }
Brush& BasicStyle::editBrush() { return edit(brush_, getBrush()); }

// Objects handed out earlier by getters or edit methods are destroyed here. An inheriting style
// afterwards answers from its parent again.
void BasicStyle::resetAll() {
    resetPalette();
    resetFont();
    resetTextBrush();
    resetTextBackgroundBrush();
    resetTextPen();
    resetPen();
    resetBrush();
    resetCharAttribute();
    resetCharFlag();
}

// Works through the edit methods, so attributes already present are changed in place, and a
// palette already present keeps its contents.
void BasicStyle::initDefaults() {
    Font& font = editFont();
    font.setFaceName("Arial");
    font.setSize(200);
    setCharAttribute(0);
    editTextBrush().setSolid(GetSysColor(kWindowTextSystemColor), 0);
    // An own none brush differs from an absent one: it stops an inheriting style from asking its
    // parent. The null text pen below works the same way.
    editTextBackgroundBrush().setNone();
    editTextPen().setStyle(static_cast<uint32_t>(PenStyle::Null));
    setCharFlag(false);
    editPen().set(0, 0, 0, 0, static_cast<uint32_t>(PenStyle::Solid), 0, 0);
    editBrush().setSolid(0xFFFFFF, 0);
    editPalette();
}

// Merges into this style: an attribute the source does not give keeps its present value here. For
// a source that inherits its pen, all as false leaves the pen alone, while all as true stores a
// copy of the inherited one.
void BasicStyle::copyFrom(const Style& source, bool all) {
    copyAttribute(palette_, source.getPalette(), source.isPaletteInherited(), all);
    copyCharAttributes(source, all);
    copyVectorAttributes(source, all);
}

void BasicStyle::copyCharAttributes(const CharStyle& source, bool all) {
    copyAttribute(font_, source.getFont(), source.isFontInherited(), all);
    // Zero stands for absent, so a source with 0 never clears an attribute already set here.
    if (source.getCharAttribute() != 0 && (all || !source.isCharAttributeInherited())) {
        charAttribute_ = source.getCharAttribute();
    }
    copyAttribute(textBrush_, source.getTextBrush(), source.isTextBrushInherited(), all);
    copyAttribute(textBackgroundBrush_, source.getTextBackgroundBrush(), source.isTextBackgroundInherited(),
                  all);
    copyAttribute(textPen_, source.getTextPen(), source.isTextPenInherited(), all);
    if (source.isCharFlagSet() && (all || !source.isCharFlagInherited())) charFlag_.set(source.getCharFlag());
}

void BasicStyle::copyVectorAttributes(const VectorStyle& source, bool all) {
    copyAttribute(pen_, source.getPen(), source.isPenInherited(), all);
    copyAttribute(brush_, source.getBrush(), source.isBrushInherited(), all);
}

const BasicStyle& defaultStyle() {
    // Built once, on the first call, so the text colour is the system colour of that moment and
    // does not follow later changes.
    static const BasicStyle style(true);
    return style;
}

// Only a parent that answers this same style is cut off. Longer rings of parents must not be
// built, because the getters climb from style to style until one has the value or no parent is
// left.
const Style* InheritingStyle::parentStyle() const {
    if (parent_ == nullptr) return nullptr;
    const Style* parent = parent_->style();
    // A parent that answers this very style gives nothing more to inherit.
    return parent != this ? parent : nullptr;
}

namespace {

/// The own value when present or without a parent style, else the parent style's.
template <typename T, typename Getter>
T inherited(T own, bool present, const Style* parent, Getter getter) {
    // Presence is passed separately because a flag has no null to mark it as missing. With neither
    // a value nor a parent style the own value is returned, which is null for the pointer
    // attributes.
    if (present || parent == nullptr) return own;
    return getter(*parent);
}

}  // namespace

const Palette* InheritingStyle::getPalette() const {
    // The qualified call reads the own palette; an unqualified one would enter this override again
    // without end. The other getters below do the same.
    const Palette* own = BasicStyle::getPalette();
    return inherited(own, own != nullptr, parentStyle(), [](const Style& s) { return s.getPalette(); });
}

const Font* InheritingStyle::getFont() const {
    const Font* own = BasicStyle::getFont();
    return inherited(own, own != nullptr, parentStyle(), [](const Style& s) { return s.getFont(); });
}

uint32_t InheritingStyle::getCharAttribute() const {
    const uint32_t own = BasicStyle::getCharAttribute();
    // Own 0 means absent, so it cannot hide a parent's value: own 0 under a parent with 4 answers
    // 4.
    return inherited(own, own != 0, parentStyle(), [](const Style& s) { return s.getCharAttribute(); });
}

const Brush* InheritingStyle::getTextBrush() const {
    const Brush* own = BasicStyle::getTextBrush();
    return inherited(own, own != nullptr, parentStyle(), [](const Style& s) { return s.getTextBrush(); });
}

const Brush* InheritingStyle::getTextBackgroundBrush() const {
    const Brush* own = BasicStyle::getTextBackgroundBrush();
    return inherited(own, own != nullptr, parentStyle(),
                     [](const Style& s) { return s.getTextBackgroundBrush(); });
}

const Pen* InheritingStyle::getTextPen() const {
    const Pen* own = BasicStyle::getTextPen();
    return inherited(own, own != nullptr, parentStyle(), [](const Style& s) { return s.getTextPen(); });
}

bool InheritingStyle::getCharFlag() const {
    // Tests whether the flag is set, not its value, so an own false hides a parent's true.
    return inherited(BasicStyle::getCharFlag(), BasicStyle::isCharFlagSet(), parentStyle(),
                     [](const Style& s) { return s.getCharFlag(); });
}

const Pen* InheritingStyle::getPen() const {
    const Pen* own = BasicStyle::getPen();
    return inherited(own, own != nullptr, parentStyle(), [](const Style& s) { return s.getPen(); });
}

const Brush* InheritingStyle::getBrush() const {
    const Brush* own = BasicStyle::getBrush();
    return inherited(own, own != nullptr, parentStyle(), [](const Style& s) { return s.getBrush(); });
}

}  // namespace kes
