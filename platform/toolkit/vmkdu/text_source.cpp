// Reading a frame's text from the chunk store.

#include "vmkdu/text_source.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "figeng/items.h"
#include "figeng/records/attributes.h"
#include "figeng/records/document.h"
#include "vmkch/vmkch.h"

namespace vmkdu {
namespace {

/// Bounds on what one frame reads, so that a damaged store cannot stall or exhaust the caller.
constexpr uint32_t kMaxItems = 1u << 20;
constexpr size_t kMaxAtoms = 1u << 20;
// Caps the face name taken from either source, the keyed font entry or the font record; longer
// names are cut, not refused.
constexpr size_t kMaxFaceUnits = 63;

/// Character attribute codes of the switch item.
enum class CharAttribute : uint32_t {
    Bold = 2,
    Italic = 3,
    Underline = 4,
    DoubleUnderline = 5,
    StrikeOut = 12,
    DottedUnderline = 13,
    WordUnderline = 14,
    ThickUnderline = 21,
};

/// An attribute switch item's second value that turns its attribute on.
constexpr uint32_t kSwitchOn = 1;
/// Bit 0 of a text colour item's first value: the colour in force is kept.
constexpr uint32_t kKeepColour = 1;
/// The end marker that closes a paragraph rather than the text.
constexpr uint32_t kParagraphEndMarker = 1;

/// Codes of the special-character item.
enum class SpecialCharacter : uint32_t { Tab = 1, LineBreak = 5, Blank = 6, Hyphen = 7 };

/// The character a special-character item stands for; 0 for a line break or an unknown code.
char16_t specialCharacter(uint32_t code) {
    // A line break falls to the default and gives 0 like an unknown code, so the caller has to
    // test for it before calling here.
    switch (SpecialCharacter(code)) {
        case SpecialCharacter::Tab:
            return u'\t';
        case SpecialCharacter::Blank:
            return u' ';
        case SpecialCharacter::Hyphen:
            return u'-';
        default:
            return 0;
    }
}

// Walks the items of one frame in id order and turns them into atoms. Style items only change
// style_, the style in force, and each atom stores the index of the style that held when it was
// added. The caller's callback can overrule how end items and unknown items are taken. Nothing
// resets style_, ranges_ or hasText_, so one Reader serves one run.
class Reader {
  public:
    // The request and the output are kept by reference and must outlive the reader. request.record
    // is dereferenced at once, so it must not be null.
    Reader(const DUFrameRequest& request, DUFrameState* callbackState, void* context, FrameText& out)
        : request_(request),
          store_(request.record->chunkStore),
          callbackState_(callbackState),
          context_(context),
          out_(out) {}

    // Only a first item that cannot be read is an error. A later failure ends the walk with DU_OK
    // and keeps the atoms gathered so far, as reaching either bound does.
    int32_t run(TextStyle start) {
        style_ = std::move(start);
        uint32_t id = request_.textId;
        for (uint32_t step = 0; step < kMaxItems && out_.atoms.size() < kMaxAtoms; ++step) {
            CHChangeItem item{};
            uint32_t next = CH_NO_ID;
            if (CHGetChangeItem(store_, id, &item, &next) != CH_OK) return step == 0 ? DU_ERROR_STORE : DU_OK;
            const Verdict verdict = handle(id, item);
            if (verdict.ends) break;
            if (verdict.resumeAfter != id) {
                // An object covered more items: go on after the last of them.
                CHChangeItem last{};
                // Only next is replaced, so the walk goes on behind the object. For an object that
                // begins at 40 and covers up to 45, next becomes the successor of 45 instead of
                // that of 40.
                if (CHGetChangeItem(store_, verdict.resumeAfter, &last, &next) != CH_OK) break;
            }
            // The last item is included, since it was handled before this test. Ids must rise
            // strictly, so a chain that points back to itself or to an earlier item ends the walk
            // instead of looping.
            if (id == request_.lastId || next == CH_NO_ID || next <= id) break;
            id = next;
        }
        return DU_OK;
    }

  private:
    // resumeAfter is the item's own id unless an embedded object covered later items; the walk
    // goes on after it.
    struct Verdict {
        bool ends = false;
        uint32_t resumeAfter;
    };

    Verdict handle(uint32_t id, const CHChangeItem& item) {
        Verdict going{false, id};
        switch (ItemType(item.type)) {
            case ItemType::TextRun:
                // The subtraction cannot wrap, because addText answers false for a count of 0. The
                // offset counts stored units, including carriage returns that give no atom: a run
                // of 5 units reaches offset 4.
                if (addText(item.a, item.b)) reach(id, item.b - 1);
                return going;
            case ItemType::SpecialCharacter:
                // Noted before the code is looked at, so an unknown code extends the text's reach
                // although it adds no atom.
                reach(id, 0);
                if (SpecialCharacter(item.a) == SpecialCharacter::LineBreak)
                    addBreak();
                else if (const char16_t c = specialCharacter(item.a))
                    addCharacter(c);
                return going;
            case ItemType::CharAttributeSwitch:
                switchAttribute(CharAttribute(item.a), item.b == kSwitchOn);
                return going;
            case ItemType::FontSize:
                // Taken as it stands, even 0; a font record with size 0 leaves the size alone
                // instead.
                style_.twentieths = int32_t(item.a);
                return going;
            case ItemType::FontFace:
                setFace(item.a);
                return going;
            case ItemType::TextColour:
                if (!(item.a & kKeepColour)) style_.colour = item.b;
                return going;
            case ItemType::Font:
                setFontRecord(item.a, item.b);
                return going;
            case ItemType::TextColourValue:
                setColourRecord(item.a, item.b);
                return going;
            case ItemType::ObjectTransform:
                transform(item.a, item.b);
                return going;
            case ItemType::BeginTag:
                openRange(item);
                return going;
            case ItemType::EndTag: {
                // An end tag with no range open is proposed as the end of the text, as it closes
                // something begun before this frame's text. With a range open the proposal is
                // DU_KIND_OBJECT, which here embeds nothing: any answer but DU_KIND_TEXT_END just
                // closes the range.
                const uint32_t kind = ask(id, item, ranges_.empty() ? DU_KIND_TEXT_END : DU_KIND_OBJECT);
                if (kind == DU_KIND_TEXT_END) return {true, id};
                closeRange();
                return going;
            }
            case ItemType::EndMarker: {
                const uint32_t kind =
                    ask(id, item, item.a == kParagraphEndMarker ? DU_KIND_PARAGRAPH_END : DU_KIND_TEXT_END);
                if (kind == DU_KIND_TEXT_END) return {true, id};
                // Any other answer from the callback makes the marker vanish: no break is added
                // and the walk goes on.
                if (kind == DU_KIND_PARAGRAPH_END) addBreak();
                return going;
            }
            default:
                return handleOther(id, item);
        }
    }

    /// An item that is not text: the caller says whether it ends the text or a paragraph, or is
    /// an object to embed.
    Verdict handleOther(uint32_t id, const CHChangeItem& item) {
        const bool endsByItself =
            item.type == itemCode(ItemType::EndTextLabel) || item.type == itemCode(ItemType::EndTextAtPoint);
        // Without a callback the proposal stands and embed returns id at once, so an item of
        // unknown type is skipped.
        const uint32_t kind = ask(id, item, endsByItself ? DU_KIND_TEXT_END : DU_KIND_OBJECT);
        if (kind == DU_KIND_TEXT_END) return {true, id};
        if (kind == DU_KIND_PARAGRAPH_END) {
            addBreak();
            return {false, id};
        }
        if (kind == DU_KIND_OBJECT) return {false, embed(id)};
        return {false, id};
    }

    // Returns the callback's verdict on an item, or the proposed one when there is no callback.
    // The proposal is placed in out[4] beforehand, so a callback that leaves that word alone
    // agrees with it; the callback's return value is not used here.
    uint32_t ask(uint32_t id, const CHChangeItem& item, uint32_t verdict) {
        if (!request_.callback) return verdict;
        std::array<uint32_t, DU_OBJECT_WORDS> in{id, item.a, item.b, item.c, item.type, item.a};
        std::array<uint32_t, DU_OBJECT_WORDS> out{};
        out[4] = verdict;
        request_.callback(callbackState_, DU_OBJECT_KIND, in.data(), out.data(), context_);
        return out[4];
    }

    /// Measures the object that begins at id; returns the last item it covers.
    uint32_t embed(uint32_t id) {
        if (!request_.callback) return id;
        std::array<uint32_t, DU_OBJECT_WORDS> in{id};
        std::array<uint32_t, DU_OBJECT_WORDS> out{};
        // A result other than 0 means no measurement: no atom is added and only this one item is
        // passed over.
        if (request_.callback(callbackState_, DU_OBJECT_MEASURE, in.data(), out.data(), context_) != 0)
            return id;
        Atom atom;
        atom.kind = Atom::Kind::Object;
        atom.style = currentStyle();
        atom.objectId = id;
        // The sizes arrive unsigned and are capped before the cast, so 0xFFFFFFFF becomes
        // 2147483647 and not -1.
        atom.objectWidth = int32_t(std::min<uint32_t>(out[4], INT32_MAX));
        atom.objectHeight = int32_t(std::min<uint32_t>(out[5], INT32_MAX));
        out_.atoms.push_back(atom);
        // Only a later item can end the object.
        return out[0] > id && out[0] != CH_NO_ID ? out[0] : id;
    }

    // Only passes the item's two values on to the callback, in words 5 and 6. Its answer is
    // dropped, and neither the atoms nor the style change.
    void transform(uint32_t first, uint32_t size) {
        if (!request_.callback) return;
        std::array<uint32_t, DU_OBJECT_WORDS> in{};
        in[5] = first;
        in[6] = size;
        std::array<uint32_t, DU_OBJECT_WORDS> out{};
        request_.callback(callbackState_, DU_OBJECT_TRANSFORM, in.data(), out.data(), context_);
    }

    /// The text of a run; false when it has none or cannot be read.
    bool addText(uint32_t first, uint32_t count) {
        // Cuts the run to the room left, as each unit gives at most one atom: with 1048570 atoms
        // present, 6 units are read. The loop in run calls in only while there is room, so the
        // difference cannot wrap.
        count = uint32_t(std::min<size_t>(count, kMaxAtoms - out_.atoms.size()));
        if (count == 0) return false;
        std::vector<char16_t> units(count);
        if (CHGetItems(store_, CH_LIST_TEXT, first, count, units.data()) != CH_OK) return false;
        for (char16_t c : units) {
            // Dropped so that a carriage return and line feed pair gives one break; a carriage
            // return alone gives none.
            if (c == u'\r') continue;
            if (c == u'\n')
                addBreak();
            else
                addCharacter(c);
        }
        return true;
    }

    /// Notes that the text reaches from its start, or the item it starts with, to (item, offset).
    void reach(uint32_t item, uint32_t lastOffset) {
        // The start is set once, by the first text item, while the end moves with each call.
        // Objects and the breaks of end markers do not come through here.
        if (!hasText_) out_.first = TextPosition{item, 0};
        hasText_ = true;
        out_.last = TextPosition{item, lastOffset};
    }

    void addCharacter(char16_t c) {
        Atom atom;
        atom.character = c;
        atom.style = currentStyle();
        out_.atoms.push_back(atom);
    }

    void addBreak() {
        Atom atom;
        atom.kind = Atom::Kind::Break;
        atom.style = currentStyle();
        out_.atoms.push_back(atom);
    }

    uint32_t currentStyle() {
        // Gives the index of the style in force, adding it only when it is new. Regular, bold,
        // then regular again yields 0, 1, 0 with two styles stored. Indices held by atoms stay
        // valid because styles are only appended.
        if (out_.styles.empty() || !(out_.styles.back() == style_)) {
            const auto found = std::find(out_.styles.begin(), out_.styles.end(), style_);
            if (found != out_.styles.end()) return uint32_t(found - out_.styles.begin());
            out_.styles.push_back(style_);
        }
        return uint32_t(out_.styles.size() - 1);
    }

    void switchAttribute(CharAttribute code, bool on) {
        switch (code) {
            case CharAttribute::Bold:
                style_.font.bold = on;
                break;
            case CharAttribute::Italic:
                style_.font.italic = on;
                break;
            // One flag serves all five underline codes, so the switch read last decides: turning
            // one kind off clears an underline that another kind turned on. Codes without a case
            // change nothing.
            case CharAttribute::Underline:
            case CharAttribute::DoubleUnderline:
            case CharAttribute::DottedUnderline:
            case CharAttribute::WordUnderline:
            case CharAttribute::ThickUnderline:
                style_.font.underline = on;
                break;
            case CharAttribute::StrikeOut:
                style_.font.strikeout = on;
                break;
        }
    }

    // Searches the keyed list from its first entry for the font id. The face in force stays when
    // the id is not found or the list cannot be read; the count bounds the search.
    void setFace(uint32_t fontId) {
        uint32_t count = 0, id = 0;
        if (CHGetItemCount(store_, CH_LIST_KEYED, &count) != CH_OK || count == 0) return;
        if (CHGetItemId(store_, CH_LIST_KEYED, 0, &id) != CH_OK) return;
        for (uint32_t i = 0; i < count; ++i) {
            figeng::records::FontEntry entry{};
            if (CHGetItem(store_, CH_LIST_KEYED, id, &entry, nullptr) != CH_OK) return;
            if (entry.fontId == fontId) {
                std::u16string face;
                for (size_t k = 0; entry.faceName && k < kMaxFaceUnits && entry.faceName[k]; ++k)
                    face += entry.faceName[k];
                style_.font.face = face;
                return;
            }
            if (CHNextItemId(store_, CH_LIST_KEYED, id, &id) != CH_OK) return;
        }
    }

    void setFontRecord(uint32_t first, uint32_t size) {
        using figeng::records::FontRecord;
        std::array<uint8_t, figeng::records::kFontFaceNameOffset + kMaxFaceUnits + 1> bytes{};
        // Leaves the last byte of the zeroed buffer unread. A record too short for the fixed part
        // is ignored whole, before any of the style has changed.
        const uint32_t n = std::min<uint32_t>(size, uint32_t(bytes.size() - 1));
        if (n < sizeof(FontRecord) || CHGetItems(store_, CH_LIST_VECTOR, first, n, bytes.data()) != CH_OK)
            return;
        FontRecord record{};
        // Copied out because the byte buffer need not be aligned for a FontRecord.
        std::memcpy(&record, bytes.data(), sizeof record);
        if (record.size != 0) style_.twentieths = int32_t(record.size);
        // Weights from FW_BOLD (700) up count as bold, so 600 does not.
        style_.font.bold = record.weight >= uint32_t(FW_BOLD);
        style_.font.italic = record.italic != 0;
        style_.font.underline = record.underline != 0;
        style_.font.strikeout = record.strikeout != 0;
        std::u16string face;
        // Each byte becomes one UTF-16 unit, up to a zero byte or the end of what was read. An
        // empty name keeps the current face.
        for (size_t k = figeng::records::kFontFaceNameOffset; k < n && bytes[k]; ++k)
            face += char16_t(bytes[k]);
        if (!face.empty()) style_.font.face = face;
    }

    void setColourRecord(uint32_t first, uint32_t size) {
        figeng::records::ValueRecord record{};
        if (size < sizeof record ||
            CHGetItems(store_, CH_LIST_VECTOR, first, sizeof record, &record) != CH_OK)
            return;
        style_.colour = record.value;
    }

    void openRange(const CHChangeItem& item) {
        // Pushed for every tag, not just annotations, so that each end tag undoes exactly one
        // begin tag. With annotation 0 in force, an annotation tag of value 7 saves 0; another tag
        // inside it saves 7; the two ends then restore 7 and 0.
        ranges_.push_back({item.a, style_.annotation});
        if (item.a == DU_ANNOTATION_TAG) style_.annotation = uint16_t(item.b);
    }

    void closeRange() {
        // Reached with nothing open when the callback refuses to let an unmatched end tag end the
        // text.
        if (ranges_.empty()) return;
        style_.annotation = ranges_.back().annotationBefore;
        ranges_.pop_back();
    }

    struct OpenRange {
        uint32_t tag;
        uint16_t annotationBefore;
    };

    const DUFrameRequest& request_;
    CHSTORE store_;
    DUFrameState* callbackState_;
    void* context_;
    FrameText& out_;
    TextStyle style_;
    std::vector<OpenRange> ranges_;
    bool hasText_ = false;
};

}  // namespace

// Starts from the frame's own font and the given colour, then reads. The state supplies the
// starting font, while callbackState is only handed on to the callback. Atoms and styles are
// appended to what out already holds, and atoms already there count towards kMaxAtoms.
int32_t readFrameText(const DUFrameRequest& request, const DUFrameState& state, DUFrameState* callbackState,
                      void* context, uint32_t startColour, FrameText& out) {
    TextStyle start;
    start.font = keyOf(state.font);
    // A size of 0 keeps the default of TextStyle; otherwise the low 16 bits are taken as a signed
    // number.
    if (state.font.size != 0) start.twentieths = int16_t(state.font.size);
    start.colour = startColour;
    return Reader(request, callbackState, context, out).run(start);
}

}  // namespace vmkdu
