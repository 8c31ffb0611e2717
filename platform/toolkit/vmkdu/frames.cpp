// Text frames: line breaking, line metrics and alignment, drawing turned about the top-left
// corner, and the line and character records that hit tests read.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "vmkdu/fonts.h"
#include "vmkdu/internal.h"
#include "vmkdu/text_source.h"

namespace vmkdu {
namespace {

constexpr uint32_t kFrameMagic = 0x44554652;
constexpr uint32_t kStateMagic = 0x44555354;
constexpr uint32_t kDefaultTwentieths = 240;
constexpr char16_t kDefaultFace[] = u"Arial";

/// Anchor codes: the horizontal part.
constexpr uint32_t kAnchorHorizontalMask = 0x3;
constexpr uint32_t kAnchorRight = 2;
constexpr uint32_t kAnchorCentre = 3;

/// A stretch of one line drawn in one go: characters of one style, or one object.
struct Piece {
    size_t first;
    size_t count;
    /// From the line's left edge, in section units.
    int32_t x;
};

/// The bullet mark that begins a paragraph, and the gap after it as a part of the em.
constexpr char16_t kBulletMark = u'\u2022';
constexpr double kBulletGapEms = 0.5;

/// A bullet mark drawn before a line's text.
struct LineMark {
    bool shown = false;
    /// From the frame's left edge, in section units.
    int32_t x = 0;
    uint32_t style = 0;
};

struct LineChars {
    std::vector<int32_t> positions;
    std::vector<RECT> rects;
    std::vector<uint16_t> annotations;
    std::vector<Piece> pieces;
    LineMark mark;
};

}  // namespace
}  // namespace vmkdu

/// Everything a laid-out frame keeps, owned by its DUFrameData.
struct DUFrameLayout {
    vmkdu::FrameText text;
    std::vector<DULineInfo> lines;
    std::vector<vmkdu::LineChars> chars;
    /// Section units per unit of the frame's layout.
    double scaleX = 1;
    double scaleY = 1;
    uint32_t unitsY = 1440;
    /// The display the frame belongs to: its output context and black-text flag count at drawing.
    DisplayRecord* record = nullptr;
    DUObjectCallback callback = nullptr;
    DUFrameState* callbackState = nullptr;
    void* context = nullptr;
};

namespace vmkdu {
namespace {

LiveSet<DUFrameLayout>& liveLayouts() {
    static LiveSet<DUFrameLayout> set;
    return set;
}

DUFrameLayout* layoutOf(const DUFrameData* frame) {
    if (!frame || frame->magic != kFrameMagic || !liveLayouts().contains(frame->layout)) return nullptr;
    return frame->layout;
}

class LineBreaker {
  public:
    LineBreaker(DUFrameLayout& layout, double wrapWidth, double lineRatio, double alignWidth, uint32_t align,
                bool bullets)
        : layout_(layout),
          atoms_(layout.text.atoms),
          wrap_(wrapWidth),
          lineRatio_(lineRatio),
          alignWidth_(alignWidth),
          align_(align),
          bullets_(bullets) {
        advances_.reserve(atoms_.size());
        for (const Atom& atom : atoms_) advances_.push_back(advanceOf(atom));
    }

    /// Breaks the text into lines; returns the widest line and the total height, in layout units.
    std::pair<double, double> run() {
        size_t lineStart = 0;
        size_t i = 0;
        beginParagraph(0);
        double x = hang_;
        bool hasWord = false;
        while (i < atoms_.size()) {
            const Atom& atom = atoms_[i];
            if (atom.kind == Atom::Kind::Break) {
                finishLine(lineStart, i);
                lineStart = ++i;
                beginParagraph(i);
                x = hang_;
                hasWord = false;
                continue;
            }
            if (isSpace(i)) {
                x += advances_[i++];
                continue;
            }
            size_t end = i;
            double word = 0;
            while (end < atoms_.size() && atoms_[end].kind != Atom::Kind::Break && !isSpace(end))
                word += advances_[end++];
            // Frames report their widths rounded to the unit, and callers box a text in the width
            // it was measured at: a line fits while its width rounds to no more than the box.
            if (wrap_ > 0 && hasWord && x + word >= wrap_ + 0.5) {
                finishLine(lineStart, i);
                lineStart = i;
                x = hang_;
            }
            x += word;
            hasWord = true;
            i = end;
        }
        // A text that ends in a line break ends there: the break adds no empty line.
        if (lineStart < atoms_.size()) finishLine(lineStart, atoms_.size());
        return {widest_, top_};
    }

  private:
    /// With bullets, a paragraph that has characters begins with a mark in the font of its first
    /// character, and all its lines hang after the mark.
    void beginParagraph(size_t first) {
        hang_ = 0;
        markPending_ = false;
        if (!bullets_ || first >= atoms_.size() || atoms_[first].kind == Atom::Kind::Break) return;
        markStyle_ = atoms_[first].style;
        const double em = emOf(markStyle_);
        hang_ = vmkdu::advanceOf(layout_.text.styles[markStyle_].font, kBulletMark, em) + kBulletGapEms * em;
        markPending_ = true;
    }

    bool isSpace(size_t i) const {
        return atoms_[i].kind == Atom::Kind::Character &&
               (atoms_[i].character == u' ' || atoms_[i].character == u'\t');
    }

    double emOf(uint32_t style) const { return emFor(layout_.text.styles[style].twentieths, layout_.unitsY); }

    double advanceOf(const Atom& atom) const {
        switch (atom.kind) {
            case Atom::Kind::Character: {
                const double em = emOf(atom.style);
                // A tab is as wide as four blanks.
                if (atom.character == u'\t')
                    return 4 * vmkdu::advanceOf(layout_.text.styles[atom.style].font, u' ', em);
                return vmkdu::advanceOf(layout_.text.styles[atom.style].font, atom.character, em);
            }
            case Atom::Kind::Object:
                return atom.objectWidth / layout_.scaleX;
            default:
                return 0;
        }
    }

    /// Closes the line of atoms [first, end).
    void finishLine(size_t first, size_t end) {
        size_t visibleEnd = end;
        while (visibleEnd > first &&
               (isSpace(visibleEnd - 1) || atoms_[visibleEnd - 1].kind == Atom::Kind::Break))
            --visibleEnd;
        double width = hang_;
        for (size_t k = first; k < visibleEnd; ++k) width += advances_[k];

        double ascent = 0, descent = 0;
        auto measure = [&](const Atom& atom) {
            if (atom.kind == Atom::Kind::Object) {
                ascent = std::max(ascent, atom.objectHeight / layout_.scaleY);
                return;
            }
            const VerticalMetrics m = metricsOf(layout_.text.styles[atom.style].font, emOf(atom.style));
            ascent = std::max(ascent, m.ascent);
            descent = std::max(descent, m.descent);
        };
        for (size_t k = first; k < end; ++k) measure(atoms_[k]);
        // An empty line is as high as the font of the break that ends it.
        if (first == end && end < atoms_.size()) measure(atoms_[end]);
        const double height = (ascent + descent) * lineRatio_;

        double offset = 0;
        if (alignWidth_ > width) {
            if (align_ == kAnchorRight) offset = alignWidth_ - width;
            if (align_ == kAnchorCentre) offset = (alignWidth_ - width) / 2;
        }

        DULineInfo line{};
        line.left = roundToInt32((offset + hang_) * layout_.scaleX);
        line.top = roundToInt32(top_ * layout_.scaleY);
        line.width = roundToInt32(width * layout_.scaleX);
        line.height = roundToInt32(height * layout_.scaleY);
        line.baseline = roundToInt32((top_ + ascent) * layout_.scaleY);
        line.firstChar = uint32_t(first);
        line.charCount = uint32_t(end - first);
        layout_.lines.push_back(line);
        LineChars& chars = layout_.chars.emplace_back(charsOf(line, first, end));
        if (markPending_) {
            chars.mark = LineMark{true, roundToInt32(offset * layout_.scaleX), markStyle_};
            markPending_ = false;
        }
        widest_ = std::max(widest_, width);
        top_ += height;
    }

    LineChars charsOf(const DULineInfo& line, size_t first, size_t end) const {
        LineChars chars;
        double x = 0;
        chars.positions.push_back(0);
        for (size_t k = first; k < end; ++k) {
            const int32_t left = roundToInt32(x * layout_.scaleX);
            x += advances_[k];
            const int32_t right = roundToInt32(x * layout_.scaleX);
            chars.positions.push_back(right);
            chars.rects.push_back(RECT{addSaturated(line.left, left), line.top,
                                       addSaturated(line.left, right), addSaturated(line.top, line.height)});
            chars.annotations.push_back(layout_.text.styles[atoms_[k].style].annotation);
            // Each character is drawn at its own laid-out place: a device's widths of a run differ
            // from the layout's, most at small sizes, so runs drawn whole would overlap or part and
            // pass the frame's edge.
            if (atoms_[k].kind == Atom::Kind::Break) continue;
            chars.pieces.push_back({k, 1, left});
        }
        return chars;
    }

    DUFrameLayout& layout_;
    const std::vector<Atom>& atoms_;
    std::vector<double> advances_;
    double wrap_;
    double lineRatio_;
    double alignWidth_;
    uint32_t align_;
    bool bullets_;
    /// The paragraph's lines begin this far in, after its mark; 0 without bullets.
    double hang_ = 0;
    bool markPending_ = false;
    uint32_t markStyle_ = 0;
    double widest_ = 0;
    double top_ = 0;
};

/// The display block's frame scale ratio as a factor: a signed numerator above an unsigned
/// denominator; 0 and a zero denominator mean 1.
double lineRatioOf(uint32_t ratio) {
    const int16_t numerator = int16_t(ratio >> 16);
    const uint16_t denominator = uint16_t(ratio);
    if (ratio == 0 || denominator == 0 || numerator <= 0) return 1;
    return double(numerator) / denominator;
}

void freeLayout(DUFrameData& frame) {
    if (liveLayouts().remove(frame.layout)) delete frame.layout;
    std::memset(&frame, 0, sizeof frame);
}

}  // namespace
}  // namespace vmkdu

using namespace vmkdu;

extern "C" {

int32_t DUSetFrameStateDefaultVal(DisplayRecord*, DUFrameState* state) {
    if (!state) return DU_ERROR_BAD_ARGUMENT;
    std::memset(state, 0, sizeof *state);
    state->magic = kStateMagic;
    state->anchor = 0x10001;
    std::copy(std::begin(kDefaultFace), std::end(kDefaultFace), state->font.face);
    state->font.size = kDefaultTwentieths;
    state->font.backgroundMode = TRANSPARENT;
    return DU_OK;
}

int32_t DUCreateFrame(DUFrameData* frame, const DUFrameRequest* request, const DUFrameState* state,
                      DUFrameState* callbackState, void* context) {
    if (!frame) return DU_ERROR_BAD_ARGUMENT;
    if (layoutOf(frame)) freeLayout(*frame);
    std::memset(frame, 0, sizeof *frame);
    if (!request || !state || !request->record || !request->record->chunkStore) return DU_ERROR_BAD_ARGUMENT;
    if (request->unitsX == 0 || request->unitsY == 0) return DU_ERROR_BAD_ARGUMENT;
    const DUContext* block = contextOf(request->record);

    auto layout = std::make_unique<DUFrameLayout>();
    const uint32_t sectionX = block && block->unitsPerInchX ? block->unitsPerInchX : request->unitsX;
    const uint32_t sectionY = block && block->unitsPerInchY ? block->unitsPerInchY : request->unitsY;
    layout->scaleX = double(sectionX) / request->unitsX;
    layout->scaleY = double(sectionY) / request->unitsY;
    layout->unitsY = sectionY;
    layout->record = request->record;
    layout->callback = request->callback;
    layout->callbackState = callbackState;
    layout->context = context;

    const uint32_t startColour = block ? loadLocal(*block).textColour : 0;
    if (const int32_t read =
            readFrameText(*request, *state, callbackState, context, startColour, layout->text);
        read != DU_OK)
        return read;

    const bool wraps = request->boxWidth > 0 && !(request->frameFlags & DU_FRAME_NO_WRAP);
    const double boxWidth = request->boxWidth > 0 ? request->boxWidth / layout->scaleX : 0;
    const bool bullets =
        (request->frameFlags & DU_FRAME_BULLETS) != 0 && (request->frameFlags & DU_FRAME_NO_BULLETS) == 0;
    LineBreaker breaker(*layout, wraps ? boxWidth : 0, lineRatioOf(block ? block->frameScaleRatio : 0),
                        boxWidth, state->anchor & kAnchorHorizontalMask, bullets);
    const auto [width, height] = breaker.run();

    frame->magic = kFrameMagic;
    frame->lineCount = uint32_t(layout->lines.size());
    const auto place = [](const TextPosition& p) {
        return RECT{LONG(p.item), LONG(p.offset), LONG(p.item), LONG(p.offset)};
    };
    frame->first = place(layout->text.first);
    frame->last = place(layout->text.last);
    frame->unitsX = request->unitsX;
    frame->unitsY = request->unitsY;
    frame->width = roundToInt32(width);
    frame->height = roundToInt32(height);
    // An empty frame still answers a line array, of no lines.
    layout->lines.reserve(1);
    liveLayouts().add(layout.get());
    frame->layout = layout.release();
    return DU_OK;
}

int32_t DUDestroyFrame(DUFrameData* frame) {
    if (!layoutOf(frame)) return DU_ERROR_BAD_HANDLE;
    freeLayout(*frame);
    return DU_OK;
}

const DULineInfo* DUGetLineInfoHnd(DUFrameData* frame) {
    const DUFrameLayout* layout = layoutOf(frame);
    return layout ? layout->lines.data() : nullptr;
}

int32_t DUGetCharInfo(DUCharInfo* out, uint16_t line, DUFrameData* frame) {
    const DUFrameLayout* layout = layoutOf(frame);
    if (!out) return DU_ERROR_BAD_ARGUMENT;
    std::memset(out, 0, sizeof *out);
    if (!layout) return DU_ERROR_BAD_HANDLE;
    if (line >= layout->chars.size()) return DU_ERROR_BAD_ARGUMENT;
    const LineChars& chars = layout->chars[line];
    out->count = uint32_t(chars.rects.size());
    out->positions = chars.positions.data();
    out->rects = chars.rects.data();
    out->annotations = chars.annotations.data();
    return DU_OK;
}

int32_t DUDisplayFrame(DUFrameData* frame, int32_t x, int32_t y, int32_t escapement, uint32_t) {
    const DUFrameLayout* layout = layoutOf(frame);
    if (!layout) return DU_ERROR_BAD_HANDLE;
    escapement %= 3600;
    const double angle = escapement * std::numbers::pi / 1800.0;
    const double c = std::cos(angle), s = std::sin(angle);
    auto place = [&](int32_t dx, int32_t dy) {
        return POINT{roundToInt32(x + dx * c + dy * s), roundToInt32(y - dx * s + dy * c)};
    };
    const DUContext* block = contextOf(layout->record);
    int32_t result = DU_OK;
    const auto emOf = [&](const TextStyle& style) {
        return emFor(style.twentieths, layout->unitsY) * layout->scaleY;
    };
    const auto colourOf = [&](const TextStyle& style) {
        return deviceColour(block, block && block->plainOutput ? 0 : style.colour);
    };
    const auto show = [&](const TextStyle& style, POINT at, const char16_t* characters, uint32_t count) {
        HFONT font = displayFont(style.font, roundToInt32(emOf(style)), escapement);
        if (!drawText(outputOf(layout->record), font, at.x, at.y, characters, count, colourOf(style), true))
            result = DU_ERROR_SYSTEM;
    };
    // A run of one style's characters of a line at their laid-out places: in one go where the
    // library places the glyphs itself, else character by character.
    const auto showRun = [&](const TextStyle& style, const DULineInfo& line, const LineChars& chars,
                             std::span<const Piece> run) {
        std::u16string characters;
        std::vector<double> offsets;
        for (const Piece& piece : run) {
            const char16_t character = layout->text.atoms[piece.first].character;
            characters += character == u'\t' ? u' ' : character;
            offsets.push_back(piece.x - run.front().x);
        }
        const size_t last = run.back().first - line.firstChar;
        offsets.push_back(chars.positions[last + 1] - run.front().x);
        if (drawPlacedRun(outputOf(layout->record), style.font, emOf(style), escapement,
                          place(addSaturated(line.left, run.front().x), line.baseline), true, characters,
                          offsets, colourOf(style)))
            return;
        for (size_t k = 0; k < run.size(); ++k)
            show(style, place(addSaturated(line.left, run[k].x), line.baseline), &characters[k], 1);
    };
    for (size_t i = 0; i < layout->lines.size(); ++i) {
        const DULineInfo& line = layout->lines[i];
        if (const LineMark& mark = layout->chars[i].mark; mark.shown)
            show(layout->text.styles[mark.style], place(mark.x, line.baseline), &kBulletMark, 1);
        const std::vector<Piece>& pieces = layout->chars[i].pieces;
        for (size_t p = 0; p < pieces.size();) {
            const Atom& atom = layout->text.atoms[pieces[p].first];
            if (atom.kind == Atom::Kind::Object) {
                const int32_t dx = addSaturated(line.left, pieces[p++].x);
                if (!layout->callback) continue;
                std::array<uint32_t, DU_OBJECT_WORDS> in{atom.objectId};
                in[8] = uint32_t(dx);
                in[9] = uint32_t(line.baseline - atom.objectHeight);
                std::array<uint32_t, DU_OBJECT_WORDS> out{};
                layout->callback(layout->callbackState, DU_OBJECT_DRAW, in.data(), out.data(),
                                 layout->context);
                continue;
            }
            size_t end = p + 1;
            while (end < pieces.size() &&
                   layout->text.atoms[pieces[end].first].kind == Atom::Kind::Character &&
                   layout->text.atoms[pieces[end].first].style == atom.style)
                ++end;
            showRun(layout->text.styles[atom.style], line, layout->chars[i],
                    std::span<const Piece>(pieces).subspan(p, end - p));
            p = end;
        }
    }
    return result;
}

}  // extern "C"
