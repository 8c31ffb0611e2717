// Font measurement at a reference size, the system fonts used for drawing, and the font entries.

#include "vmkdu/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "rxcore/rxcore.h"
#include "vmkdu/internal.h"
#include "vmkut/vmkut.h"

namespace vmkdu {
namespace {

/// Character height of the measuring fonts, in pixels of the private context.
constexpr int kReferenceEm = 256;
// Bounds the cache in displayFont: adding a 65th font deletes the one that has gone unused
// longest.
constexpr size_t kMaxDisplayFonts = 64;
/// The largest drawn character height; bigger requests are drawn at this height.
constexpr int32_t kMaxDisplayHeight = 1 << 20;
// Marks a DUFont filled in by DUCreateFont. It is not zero, so a zeroed DUFont fails the check in
// fontOf.
constexpr uint32_t kFontMagic = 0x44554654;

/// One measuring font: its reference metrics and the advances met so far.
struct Measured {
    FontKey key;
    HFONT font = nullptr;
    // Ascent and descent are in reference pixels, for an em of kReferenceEm; metricsOf scales them
    // to the em asked for.
    double ascent = 0;
    double descent = 0;
    std::unordered_map<char16_t, int> advances;
};

// Measures fonts in a private memory context and remembers the results. It has no lock of its own:
// callers hold fontMutex for as long as they use a Measured reference.
class Measurer {
  public:
    ~Measurer() { clear(); }

    // Finds or builds the entry for a key. Entries sit behind unique_ptr, so the reference
    // survives growth of the vector, but clear() ends it.
    Measured& get(const FontKey& key) {
        // Decoration changes no advance, so one measuring font serves all.
        FontKey plain = key;
        plain.underline = plain.strikeout = false;
        for (auto& m : fonts_)
            if (m->key == plain) return *m;
        auto m = std::make_unique<Measured>();
        m->key = plain;
        const LOGFONTW log = logFor(plain, kReferenceEm, 0);
        m->font = CreateFontIndirectW(&log);
        if (HDC dc = context()) {
            const HGDIOBJ previous = SelectObject(dc, m->font);
            TEXTMETRICW tm{};
            if (GetTextMetricsW(dc, &tm)) {
                m->ascent = tm.tmAscent;
                m->descent = tm.tmDescent;
            }
            // The font must leave the context here, because GDI does not delete a font that is
            // still selected and clear() deletes it later.
            SelectObject(dc, previous);
        }
        // Without usable metrics a line would have no height, so fixed shares of the em stand in:
        // 230.4 above and 51.2 below the baseline for an em of 256.
        if (m->ascent + m->descent <= 0) {
            m->ascent = kReferenceEm * 0.9;
            m->descent = kReferenceEm * 0.2;
        }
        fonts_.push_back(std::move(m));
        return *fonts_.back();
    }

    // Width of one UTF-16 unit in reference pixels, measured on first use. A failed measurement is
    // remembered as 0 until clear() empties the tables.
    int advance(Measured& m, char16_t c) {
        if (auto it = m.advances.find(c); it != m.advances.end()) return it->second;
        int width = 0;
        if (HDC dc = context()) {
            const HGDIOBJ previous = SelectObject(dc, m.font);
            SIZE size{};
            const WCHAR unit = static_cast<WCHAR>(c);
            if (GetTextExtentPoint32W(dc, &unit, 1, &size)) width = size.cx;
            SelectObject(dc, previous);
        }
        m.advances.emplace(c, width);
        return width;
    }

    // Ends every Measured reference handed out. Setting dc_ to null lets context() create a new
    // one, so measuring can go on afterwards.
    void clear() {
        for (auto& m : fonts_) DeleteObject(m->font);
        fonts_.clear();
        if (dc_) DeleteDC(dc_);
        dc_ = nullptr;
    }

  private:
    // Created on first use. The result may be null, which callers check; the next call then tries
    // again.
    HDC context() {
        if (!dc_) dc_ = CreateCompatibleDC(nullptr);
        return dc_;
    }

    HDC dc_ = nullptr;
    std::vector<std::unique_ptr<Measured>> fonts_;
};

Measurer& measurer() {
    static Measurer instance;
    return instance;
}

// Unlike a measuring font, a drawing font keeps underline and strikeout in its key, since they
// show in the output.
struct DisplayEntry {
    FontKey key;
    int32_t height;
    int32_t escapement;
    HFONT font;
};

// Ordered by use, the latest in front; displayFont depends on this order when it drops fonts from
// the back.
std::list<DisplayEntry>& displayFonts() {
    static std::list<DisplayEntry> fonts;
    return fonts;
}

// Guards both the measurer and the display fonts. It is not recursive, so code holding it must not
// call advanceOf, metricsOf, displayFont or the drop functions.
std::mutex& fontMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

LOGFONTW logFor(const FontKey& key, int32_t height, int32_t escapement) {
    LOGFONTW log{};
    // A negative height asks GDI for the character height; a positive one would mean the cell
    // height, which includes internal leading.
    log.lfHeight = -height;
    log.lfEscapement = escapement;
    log.lfOrientation = escapement;
    log.lfWeight = key.bold ? FW_BOLD : FW_NORMAL;
    log.lfItalic = key.italic;
    log.lfUnderline = key.underline;
    log.lfStrikeOut = key.strikeout;
    log.lfCharSet = DEFAULT_CHARSET;
    log.lfQuality = ANTIALIASED_QUALITY;
    // Longer face names are cut to leave room for the terminator, which the zeroed structure
    // already supplies.
    const size_t n = std::min<size_t>(key.face.size(), LF_FACESIZE - 1);
    for (size_t i = 0; i < n; ++i) log.lfFaceName[i] = static_cast<WCHAR>(key.face[i]);
    return log;
}

// The sign of the size is ignored and 0 units per inch count as 1440. A size of 240 gives an em of
// 240 at 1440 units and 100 at 600.
double emFor(int32_t twentieths, uint32_t unitsPerInch) {
    return std::fabs(double(twentieths)) * double(unitsPerInch ? unitsPerInch : 1440) / 1440.0;
}

// Scales the reference advance linearly: 128 pixels at the reference em of 256 become 50 at an em
// of 100.
double advanceOf(const FontKey& key, char16_t c, double em) {
    const std::lock_guard lock(fontMutex());
    Measured& m = measurer().get(key);
    return measurer().advance(m, c) * em / kReferenceEm;
}

VerticalMetrics metricsOf(const FontKey& key, double em) {
    const std::lock_guard lock(fontMutex());
    const Measured& m = measurer().get(key);
    return {m.ascent * em / kReferenceEm, m.descent * em / kReferenceEm};
}

HFONT displayFont(const FontKey& key, int32_t height, int32_t escapement) {
    const std::lock_guard lock(fontMutex());
    // The lower bound matters because GDI reads a height of 0 as a request for its default size,
    // and a tiny em can round to 0.
    height = std::clamp(height, 1, kMaxDisplayHeight);
    auto& fonts = displayFonts();
    for (auto it = fonts.begin(); it != fonts.end(); ++it)
        if (it->height == height && it->escapement == escapement && it->key == key) {
            // Moves the entry to the front without copying it, which keeps the list in order of
            // use.
            fonts.splice(fonts.begin(), fonts, it);
            return it->font;
        }
    const LOGFONTW log = logFor(key, height, escapement);
    HFONT font = CreateFontIndirectW(&log);
    // A failure is not stored, so the next request tries again.
    if (!font) return nullptr;
    fonts.push_front({key, height, escapement, font});
    // The oldest fonts go; none of them is selected anywhere, since drawing selects for one call.
    while (fonts.size() > kMaxDisplayFonts) {
        DeleteObject(fonts.back().font);
        fonts.pop_back();
    }
    return font;
}

// Handles returned earlier by displayFont are invalid after this call.
void dropDisplayFonts() {
    const std::lock_guard lock(fontMutex());
    for (const DisplayEntry& e : displayFonts()) DeleteObject(e.font);
    displayFonts().clear();
}

void dropGlyphTables() {
    const std::lock_guard lock(fontMutex());
    measurer().clear();
}

bool drawText(void* output, HFONT font, int32_t x, int32_t y, const char16_t* text, uint32_t count,
              COLORREF colour, bool baseline) {
    // Drawing nothing succeeds, even without an output or font; a missing one is a failure only
    // when there is text.
    if (!output || !font || count == 0) return count == 0;
    const UINT previousAlign = baseline ? RXCall<RXDc::SetTextAlign>(output, UINT(TA_BASELINE | TA_LEFT)) : 0;
    const COLORREF previousColour = RXCall<RXDc::SetTextColor>(output, colour);
    bool drawn = true;
    // The core library takes at most 65535 characters in one call.
    for (uint32_t done = 0; done < count && drawn;) {
        // 70000 characters go out as 65535 and then 4465.
        const uint16_t n = uint16_t(std::min<uint32_t>(count - done, 0xFFFF));
        drawn = RXCall<RXDc::TextOut>(output, font, x, y, text + done, n, 0, 0) != FALSE;
        done += n;
        if (done < count) x += RXCall<RXDc::TextWidth>(output, text + done - n, int(n));
    }
    RXCall<RXDc::SetTextColor>(output, previousColour);
    // GDI_ERROR means the alignment was never changed, so there is no earlier value to put back.
    if (baseline && previousAlign != GDI_ERROR) RXCall<RXDc::SetTextAlign>(output, previousAlign);
    return drawn;
}

}  // namespace vmkdu

/// The library's side of a DUFont.
struct DUFontObject {
    vmkdu::FontKey key;
    int32_t twentieths = 0;
    int32_t escapement = 0;
};

namespace vmkdu {
namespace {

// DUCreateFont adds to this set and DUDestroyFont removes from it; fontOf accepts only objects
// found here.
LiveSet<DUFontObject>& liveFonts() {
    static LiveSet<DUFontObject> set;
    return set;
}

const DUFontObject* fontOf(const DUFont* font) {
    if (!font || font->magic != kFontMagic || !liveFonts().contains(font->object)) return nullptr;
    return font->object;
}

// Answers 0 without a context, which emFor then takes as 1440 units per inch.
uint32_t unitsYOf(const DisplayRecord* record) {
    const DUContext* context = contextOf(record);
    return context ? context->unitsPerInchY : 0;
}

// Adds unrounded advances, leaving the caller to round once, so rounding errors do not build up
// over a long text.
double widthOf(const DUFontObject& font, const char16_t* text, uint32_t count, uint32_t units) {
    const double em = emFor(font.twentieths, units);
    double width = 0;
    for (uint32_t i = 0; i < count; ++i) width += advanceOf(font.key, text[i], em);
    return width;
}

}  // namespace

FontKey keyOf(const DUFontRequest& request) {
    FontKey key;
    // The bound covers a face name that fills its array and has no terminator.
    for (size_t i = 0; i < std::size(request.face) && request.face[i]; ++i) key.face += request.face[i];
    key.bold = request.attributes & DU_FONT_BOLD;
    key.italic = request.attributes & DU_FONT_ITALIC;
    key.underline = request.attributes & DU_FONT_UNDERLINE;
    key.strikeout = request.attributes & DU_FONT_STRIKEOUT;
    return key;
}

}  // namespace vmkdu

using namespace vmkdu;

extern "C" {

int32_t DUCreateFont(DisplayRecord* record, uint16_t kind, const DUFontRequest* request, DUFont* font) {
    if (!font) return DU_ERROR_BAD_ARGUMENT;
    // Cleared before the other checks, so a failed call leaves a DUFont that the other functions
    // reject.
    std::memset(font, 0, sizeof *font);
    if (!request || kind != DU_FONT_FOR_OUTPUT) return DU_ERROR_BAD_ARGUMENT;
    auto object = std::make_unique<DUFontObject>();
    object->key = keyOf(*request);
    // The low 16 bits count as a signed number: 0xFF10 becomes -240, and emFor uses its magnitude,
    // 240.
    object->twentieths = int16_t(request->size);
    object->escapement = request->escapement % 3600;
    const VerticalMetrics m = metricsOf(object->key, emFor(object->twentieths, unitsYOf(record)));
    font->magic = kFontMagic;
    font->ascent = roundToInt32(m.ascent);
    font->descent = roundToInt32(m.descent);
    // Summed from the rounded parts, so the three reported values agree with each other.
    font->lineHeight = addSaturated(font->ascent, font->descent);
    // Added while the unique_ptr still owns the object, so an exception here would not leak it.
    // After release, DUDestroyFont is what deletes it.
    liveFonts().add(object.get());
    font->object = object.release();
    return DU_OK;
}

int32_t DUDestroyFont(DisplayRecord*, DUFont* font) {
    // Removal doubles as the test that the object is alive, so destroying the same font twice
    // yields an error and not a second delete.
    if (!font || font->magic != kFontMagic || !liveFonts().remove(font->object)) return DU_ERROR_BAD_HANDLE;
    delete font->object;
    std::memset(font, 0, sizeof *font);
    return DU_OK;
}

// An unknown font or missing text yields 0, the same answer as an empty text.
int32_t DUGetTextWidth(DisplayRecord* record, const DUFont* font, const char16_t* text, uint32_t count) {
    const DUFontObject* object = fontOf(font);
    if (!object || !text) return 0;
    return roundToInt32(widthOf(*object, text, count, unitsYOf(record)));
}

int32_t DUTextOut(DisplayRecord* record, const DUFont* font, int32_t x, int32_t y, const char16_t* text,
                  uint16_t count, uint32_t, uint32_t, uint32_t) {
    const DUFontObject* object = fontOf(font);
    const DUContext* context = contextOf(record);
    if (!object || !context || (!text && count > 0)) return DU_ERROR_BAD_ARGUMENT;
    const double em = emFor(object->twentieths, context->unitsPerInchY);
    HFONT system = displayFont(object->key, roundToInt32(em), object->escapement);
    if (!system) return DU_ERROR_SYSTEM;
    const COLORREF colour = deviceColour(context, loadLocal(*context).textColour);
    // The characters stand where the measurement put them.
    std::vector<double> offsets{0};
    offsets.reserve(size_t(count) + 1);
    for (uint16_t i = 0; i < count; ++i)
        offsets.push_back(offsets.back() + advanceOf(object->key, text[i], em));
    if (drawPlacedRun(context->outputContext, object->key, em, object->escapement, POINT{x, y}, false,
                      std::u16string_view(text, count), offsets, colour))
        return DU_OK;
    // Reached when drawPlacedRun has drawn nothing; the system font then draws the whole run from
    // the same top-left point.
    return drawText(context->outputContext, system, x, y, text, count, colour, false) ? DU_OK
                                                                                      : DU_ERROR_SYSTEM;
}

// The context is only checked for null: the fonts are shared, so those of every context go.
int32_t DUFreeFontOSHandles(DUContext* context, uint16_t) {
    if (!context) return DU_ERROR_BAD_ARGUMENT;
    dropDisplayFonts();
    return DU_OK;
}

// Fonts already created keep their stored ascent and descent; advances are measured again when
// next needed.
int32_t DUFreeGlyphWidthTables(DisplayRecord*) {
    dropGlyphTables();
    return DU_OK;
}

}  // extern "C"
