/*
 * Holds the text settings that the sink and the display-utilities library share, and answers the
 * library's questions about objects inside text frames. setTextColors turns a style into the font
 * request, from which the sink creates its fonts and frameFont derives a frame's starting font.
 * measureWidth finds the size of plain text and writes the wraps into it. For embedded objects,
 * defineSymbol must have stored a symbol before a frame asks for it; answerObject then loads
 * transforms, measures and draws, with each later answer using the transforms loaded last. Drawing
 * also depends on the current box, which has to be set before the frame is displayed.
 */
#include "gdi/sink/text_wrapper.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "foundation/error/exception.h"
#include "foundation/io/record_reader.h"
#include "foundation/io/vmkch_store_access.h"
#include "foundation/math/numeric.h"
#include "gdi/sink/gen_info.h"
#include "interfaces/ks_chunker_info.h"
#include "rxcore/rxcore.h"
#include "vector/ks_simple_vect.h"
#include "vector/style/brush.h"
#include "vector/style/font.h"
#include "vector/style/style.h"
#include "vector/transform/transform_record.h"
#include "vmkch/vmkch.h"
#include "vmkut/vmkut.h"

namespace simpletogdi {

using kes::Brush;
using kes::BrushKind;

namespace {

constexpr char16_t kLineFeed = 10;
constexpr char16_t kSpace = 32;
// Taken from the request's own array, so copyFace follows if that array changes size.
constexpr size_t kFaceUnits = std::size(DUFontRequest{}.face);
/// Escapements are kept within one turn either way.
constexpr int32_t kFullTurnTenths = 3600;
// Serves as the stride between stored records, so the struct has to stay as large as the ten
// 32-bit words that readTransformRecord reads.
constexpr size_t kTransformRecordSize = sizeof(kes::TransformRecord);

/// Object kinds that the frames ask about, with the verdicts the sink gives.
constexpr uint32_t kKindParagraph = 0;
constexpr uint32_t kParagraphEndSubKind = 1;
constexpr uint32_t kKindField = 68;
constexpr uint32_t kFieldTextEndSubKind = 0x2E0014;
constexpr uint32_t kKindSectionEnd = 805;
constexpr uint32_t kKindDocumentEnd = 1025;

// The numbers are the library's request codes. One without a name here, such as 5, falls to the
// default of answerObject.
enum ObjectRequest : uint32_t { Kind = 1, Measure = 2, Draw = 3, Transform = 4, Reset = 6 };

/// The colour a brush shows first: its solid colour, or the foreground of a hatch or pattern.
uint32_t primaryColour(const Brush& brush) {
    // Other kinds of brush have no colour to offer and count as black.
    switch (brush.kind()) {
        case BrushKind::Solid:
            return brush.getColor();
        case BrushKind::Hatch:
            return brush.getHatchForeColor();
        case BrushKind::Pattern:
            return brush.getPatternForeColor();
        default:
            return 0;
    }
}

uint32_t fontAttributes(const kes::Font& font, bool charFlag) {
    uint32_t flags = 0;
    if (font.slant() == static_cast<int32_t>(kes::FontSlant::Italic)) flags |= DU_FONT_ITALIC;
    // Underline and strikeout are values of one decoration property, so a font yields at most one
    // of them. Weight is a threshold instead: anything from Bold upwards sets the bold flag.
    if (font.decoration() == static_cast<int32_t>(kes::FontDecoration::Underline)) flags |= DU_FONT_UNDERLINE;
    if (font.decoration() == static_cast<int32_t>(kes::FontDecoration::Strikeout)) flags |= DU_FONT_STRIKEOUT;
    if (font.weight() >= static_cast<int32_t>(kes::FontWeight::Bold)) flags |= DU_FONT_BOLD;
    if (charFlag) flags |= DU_FONT_CHAR_FLAG;
    return flags;
}

/// The face cut to what the request holds, always terminated.
void copyFace(const kes::WString& face, char16_t (&out)[kFaceUnits]) {
    // One unit is held back for the terminator. Filling the whole rest with zeros also removes the
    // tail of a longer name copied earlier.
    const size_t units = std::min<size_t>(static_cast<size_t>(face.length()), kFaceUnits - 1);
    const char16_t* source = face.data();
    std::copy(source, source + units, out);
    std::fill(out + units, out + kFaceUnits, u'\0');
}

// Reads the fields one by one at fixed offsets from at, the last one at 36. The caller makes sure
// that a whole record is present.
kes::TransformRecord readTransformRecord(const kes::RecordReader& reader, size_t at) {
    kes::TransformRecord r;
    r.flags = reader.u32(at);
    r.originX = reader.i32(at + 4);
    r.originY = reader.i32(at + 8);
    r.offsetX = reader.i32(at + 12);
    r.offsetY = reader.i32(at + 16);
    r.xScale = reader.u32(at + 20);
    r.yScale = reader.u32(at + 24);
    r.shearXY = reader.u32(at + 28);
    r.shearYX = reader.u32(at + 32);
    r.rotation = reader.i32(at + 36);
    return r;
}

}  // namespace

// Without gen info the record is null and the wrapper still works in part: the methods that reach
// into the record test it first.
TextWrapper::TextWrapper(kes::KSSimpleVect* simple, kes::KSChunkerInfo* chunkerInfo,
                         const kes::GenInfo* genInfo)
    : simple_(simple), chunkerInfo_(chunkerInfo), record_(genInfo != nullptr ? genInfo->record() : nullptr) {
    DUSetFrameStateDefaultVal(record_, &frameState_);
    frameRequest_.record = record_;
    frameRequest_.lastId = CH_NO_ID;
}

TextWrapper::~TextWrapper() {
    // The glyph width tables hang on the display record, which outlives the wrapper, so they are
    // freed here and the record is left alone.
    if (record_ != nullptr) DUFreeGlyphWidthTables(record_);
}

DUContext* TextWrapper::displayBlock() const { return record_ != nullptr ? record_->duContext : nullptr; }

void TextWrapper::setTextColors(const kes::CharStyle* style, int32_t escapement) {
    escapement_ = escapement;
    DUContext* block = displayBlock();
    // Plain output forces the text colour to 0, whatever the brush says.
    const bool blackText = block != nullptr && block->plainOutput != 0;

    // Without a font, the face, size and attributes of the previous call stay in the request,
    // which is why frameFont blanks them in its copy. A font with an empty face name likewise
    // leaves the earlier face in place.
    if (const kes::Font* font = style != nullptr ? style->getFont() : nullptr) {
        fontRequest_.attributes = fontAttributes(*font, style->getCharFlag());
        if (!font->faceName().isEmpty()) copyFace(font->faceName(), fontRequest_.face);
        fontRequest_.size = static_cast<uint16_t>(font->size());
        if (record_ != nullptr) record_->fontSize = fontRequest_.size;
        // The remainder keeps the sign and fits 16 bits: 3700 becomes 100 and -3700 becomes -100.
        const auto turn = static_cast<int16_t>(escapement % kFullTurnTenths);
        fontRequest_.escapement = turn;
        fontRequest_.orientation = turn;
        fontRequest_.rotationMark = escapement != 0 ? DU_FONT_ROTATED : 0;
    }

    const Brush* textBrush = style != nullptr ? style->getTextBrush() : nullptr;
    // Reset first, so that a missing or non-solid brush gives black and not the colour of the text
    // before.
    fontRequest_.textColour = 0;
    if (!blackText && textBrush != nullptr && textBrush->kind() == BrushKind::Solid) {
        fontRequest_.textColour = textBrush->getColor();
    }
    DUSetTextColor(block, fontRequest_.textColour);

    const HostHandle device = block != nullptr ? block->outputContext : nullptr;
    const Brush* background = style != nullptr ? style->getTextBackgroundBrush() : nullptr;
    // The background is filled only for a real brush whose colour flag is below 255; otherwise the
    // text is transparent.
    if (background != nullptr && !background->isNone() && background->colorFlag() < 255) {
        fontRequest_.backgroundColour = blackText ? 0 : primaryColour(*background);
        RXCall<RXDc::SetBkColor>(device, UTSO2GDIColor(fontRequest_.backgroundColour));
        fontRequest_.backgroundMode = OPAQUE;
    } else {
        fontRequest_.backgroundMode = TRANSPARENT;
    }
    // Sent in both cases, since the device would otherwise keep the opaque mode of an earlier
    // text.
    RXCall<RXDc::SetBkMode>(device, static_cast<int>(fontRequest_.backgroundMode));

    fontRequest_.charAttribute = style != nullptr ? style->getCharAttribute() : 0;
    // An attribute of 0 leaves the record's host value as an earlier style set it.
    if (fontRequest_.charAttribute != 0 && record_ != nullptr)
        record_->hostValue = fontRequest_.charAttribute;
}

DUFontRequest TextWrapper::frameFont(const kes::CharStyle* style) const {
    DUFontRequest font = fontRequest_;
    if (style != nullptr && style->getFont() != nullptr) return font;
    // Works on a copy, so the shared request stays intact. Colours, background mode and escapement
    // still come from the last setTextColors call.
    std::fill(std::begin(font.face), std::end(font.face), u'\0');
    font.size = 0;
    font.attributes = 0;
    return font;
}

int32_t TextWrapper::lineWidth(const DUFont& font, std::u16string_view line) const {
    // The length is passed along because the view is a slice of a longer text and is not
    // terminated where the line ends.
    return line.empty() ? 0 : DUGetTextWidth(record_, &font, line.data(), static_cast<uint32_t>(line.size()));
}

TextWrapper::Extent TextWrapper::measureWidth(uint32_t wrapWidth, std::span<char16_t> text,
                                              const DUFont& font, int32_t lineHeight) const {
    const auto length = static_cast<uint32_t>(text.size());
    const auto part = [&](uint32_t start, uint32_t end) {
        return std::u16string_view(text.data() + start, end - start);
    };
    struct Line {
        int32_t width;
        uint32_t next;  // where the following line starts; length when none follows
    };
    // Steps over the separator that ended the line. For "ab" with a final line feed the result
    // equals the length, so a trailing line feed adds no further line.
    const auto after = [length](uint32_t end) { return end < length ? end + 1 : length; };
    const auto unwrapped = [&](uint32_t start) {
        uint32_t end = start;
        while (end < length && text[end] != kLineFeed) ++end;
        return Line{lineWidth(font, part(start, end)), after(end)};
    };
    // Adds words while the line fits, measuring it afresh from its start each time. With
    // characters 10 wide and a limit of 50, "aa bb cc" fits up to "aa bb" at 50, and "cc" would
    // make it 80, so the space at index 5 becomes a line feed and the next line starts at 6.
    const auto wrapped = [&](uint32_t start) {
        // Kept in 64 bits so that a wrap width above the signed 32-bit range still compares
        // correctly.
        const int64_t limit = wrapWidth;
        bool fitted = false;
        uint32_t fitEnd = 0;
        int32_t fitWidth = 0;
        uint32_t pos = start;
        for (;;) {
            uint32_t end = pos;
            while (end < length && text[end] != kSpace && text[end] != kLineFeed) ++end;
            const int32_t width = lineWidth(font, part(start, end));
            if (width > limit) {
                if (fitted) {
                    // fitEnd points at a space, so replacing it keeps the length. Only the first
                    // space of a gap is replaced; any others open the next line.
                    text[fitEnd] = kLineFeed;
                    return Line{fitWidth, fitEnd + 1};
                }
                // A word wider than the box stays whole on a line of its own.
                if (end < length) text[end] = kLineFeed;
                return Line{width, after(end)};
            }
            if (end >= length || text[end] == kLineFeed) return Line{width, after(end)};
            fitted = true;
            fitEnd = end;
            fitWidth = width;
            pos = end + 1;
            while (pos < length && text[pos] == kSpace) ++pos;
        }
    };

    int32_t widest = 0;
    int64_t lines = 0;
    for (uint32_t start = 0;;) {
        const Line line = wrapWidth == 0 ? unwrapped(start) : wrapped(start);
        widest = std::max(widest, line.width);
        ++lines;
        // The test follows the count, so an empty text is one line high.
        if (line.next >= length) break;
        start = line.next;
    }
    return {widest, kes::saturateToInt32(lines * int64_t{lineHeight})};
}

kes::Symbol* TextWrapper::defineSymbol(const kes::Symbol& symbol) {
    // The first definition under an id wins, and pointers already given out stay valid.
    if (kes::Symbol* kept = symbolCache_.get(symbol.beginItemId())) return kept;
    auto copy = std::make_unique<kes::Symbol>(symbol);
    kes::Symbol* kept = copy.get();
    // Each symbol has its own allocation, so the pointers in the cache survive when the vector
    // grows. Storing it before caching means that the cache does not point to a symbol nobody
    // owns.
    symbols_.push_back(std::move(copy));
    symbolCache_.put(symbol.beginItemId(), kept);
    return kept;
}

const kes::Symbol* TextWrapper::findSymbol(uint32_t itemId) const { return symbolCache_.get(itemId); }

void TextWrapper::loadTransform(const uint32_t* in) {
    if (record_ == nullptr) return;
    kes::VmkchStoreAccess store(record_->chunkStore);
    const kes::LockedRange range(store, kes::ChunkList::Vector, in[5], in[6]);
    // A range that cannot be locked leaves the present transforms in force, whereas a locked one
    // clears them even if it holds no records.
    if (!range.locked()) return;
    transforms_.clear();
    const kes::RecordReader reader(range.bytes());
    const uint32_t declared = reader.tryRead<uint32_t>(0).value_or(0);
    // The range is a 32-bit count followed by the records. The size test keeps the unsigned
    // subtraction from wrapping on a range shorter than the count.
    const size_t present = reader.size() < 4 ? 0 : (reader.size() - 4) / kTransformRecordSize;
    // A count larger than the data is cut down: 5 declared in 84 bytes with records of 40 gives
    // (84 - 4) / 40 = 2.
    const size_t count = std::min<size_t>(declared, present);
    if (count == 0) return;
    std::vector<kes::TransformRecord> records;
    records.reserve(count);
    for (size_t i = 0; i < count; ++i)
        records.push_back(readTransformRecord(reader, 4 + i * kTransformRecordSize));
    transforms_.pushRecords(records);
}

// Looks the symbol up by in[0] and reports its size under the present transforms. For an unknown
// symbol the first four words are echoed, the size is 0 and the result is -1.
int32_t TextWrapper::measureSymbol(const uint32_t* in, uint32_t* out, int32_t& width, int32_t& height) const {
    const kes::Symbol* symbol = findSymbol(in[0]);
    if (symbol == nullptr) {
        std::copy(in, in + 4, out);
        out[4] = 0;
        out[5] = 0;
        return -1;
    }
    RECT bounds{};
    transforms_.applyToRect(symbol->symbolBounds(), bounds);
    // Bounds include both edges, so 0 to 99 is 100 wide. The absolute value covers a transform
    // that mirrors the symbol and swaps its edges.
    width = kes::saturateToInt32(std::abs(int64_t{bounds.right} - bounds.left) + 1);
    height = kes::saturateToInt32(std::abs(int64_t{bounds.bottom} - bounds.top) + 1);
    out[0] = symbol->endItemId();
    out[1] = 0xFFFFFFFF;  // a reply word the library does not read, not an item id
    out[4] = static_cast<uint32_t>(width);
    out[5] = static_cast<uint32_t>(height);
    return 0;
}

int32_t TextWrapper::drawSymbol(const uint32_t* in, uint32_t* out) {
    int32_t width = 0;
    int32_t height = 0;
    // Measuring also fills the reply and proves that the symbol is kept, so the lookup further
    // down cannot yield null.
    if (measureSymbol(in, out, width, height) != 0) return -1;
    const uint32_t flags = chunkerInfo_ != nullptr ? chunkerInfo_->getSectionFlags() : 0;
    const POINT& topLeft = currentBox_.corner(0);
    // The words in[8] and in[9] are signed offsets from the top-left corner of the box that
    // displayFrame set.
    int32_t x = kes::addSaturated(topLeft.x, static_cast<int32_t>(in[8]));
    int32_t y = kes::addSaturated(topLeft.y, static_cast<int32_t>(in[9]));
    // In a flipped section the symbol extends the other way, so its origin moves back by its size:
    // x 100 with width 40 becomes 60.
    if ((flags & kes::SectionFlag::FlippedHorizontally) != 0) x = kes::subtractSaturated(x, width);
    if ((flags & kes::SectionFlag::FlippedVertically) != 0) y = kes::subtractSaturated(y, height);
    if (simple_ != nullptr) findSymbol(in[0])->drawAt(x, y, &transforms_, *simple_);
    return 0;
}

int32_t TextWrapper::answerObject(uint32_t request, const uint32_t* in, uint32_t* out) {
    switch (request) {
        case Kind: {
            const uint32_t kind = in[4];
            const uint32_t subKind = in[5];
            // Paragraphs and fields get a verdict only for the end sub-kind. For their other
            // sub-kinds out[4] stays as the library filled it, and the answer is still 0.
            if (kind == kKindParagraph) {
                if (subKind == kParagraphEndSubKind) out[4] = DU_KIND_PARAGRAPH_END;
            } else if (kind == kKindField) {
                if (subKind == kFieldTextEndSubKind) out[4] = DU_KIND_TEXT_END;
            } else if (kind == kKindSectionEnd || kind == kKindDocumentEnd) {
                out[4] = DU_KIND_TEXT_END;
            } else {
                out[4] = DU_KIND_OBJECT;
            }
            return 0;
        }
        case Measure: {
            int32_t width = 0;
            int32_t height = 0;
            return measureSymbol(in, out, width, height);
        }
        case Draw:
            return drawSymbol(in, out);
        // The loaded transforms apply to the Measure and Draw requests that follow, until another
        // load or a clear by the sink.
        case Transform:
            loadTransform(in);
            return 0;
        case Reset:
            out[0] = 0;
            return 0;
        // An unknown request counts as answered and writes nothing.
        default:
            return 0;
    }
}

}  // namespace simpletogdi
