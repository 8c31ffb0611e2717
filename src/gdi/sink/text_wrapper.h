#pragma once
// The sink's text state for one document: fonts and colours for the display-utilities library,
// frame settings, embedded symbols and the transforms of objects inside text frames.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/containers/dword_hash_map.h"
#include "vector/shape/styled_poly.h"
#include "vector/shape/vrect.h"
#include "vector/transform/transform_stack.h"
#include "vmkdu/vmkdu.h"

namespace kes {
class CharStyle;
class GenInfo;
class KSChunkerInfo;
class KSSimpleVect;
}  // namespace kes

namespace simpletogdi {

/// Lives from one beginDocument to the next. It lends the sink's drawing face, the source's facts
/// and the display record; it owns the cached symbols. Text handles and frames made while it lives
/// do not depend on it.
class TextWrapper {
  public:
    TextWrapper(kes::KSSimpleVect* simple, kes::KSChunkerInfo* chunkerInfo, const kes::GenInfo* genInfo);
    virtual ~TextWrapper();

    TextWrapper(const TextWrapper&) = delete;
    TextWrapper& operator=(const TextWrapper&) = delete;

    DisplayRecord* record() const { return record_; }
    DUContext* displayBlock() const;
    kes::KSChunkerInfo* chunkerInfo() const { return chunkerInfo_; }

    /// Takes font, colours and character attribute from the style (null: nothing set) and writes
    /// the escapement into the font request; the colours go to the library and the current device.
    void setTextColors(const kes::CharStyle* style, int32_t escapement);
    DUFontRequest& fontRequest() { return fontRequest_; }
    /// The font a text frame starts from: the font request when the style has a font; otherwise
    /// the request without face, size and attributes, so that the frame's text takes its own and
    /// the library's, never those of whatever text came before.
    DUFontRequest frameFont(const kes::CharStyle* style) const;
    DUFrameState& frameState() { return frameState_; }
    DUFrameRequest& frameRequest() { return frameRequest_; }
    int32_t escapement() const { return escapement_; }
    void setCurrentBox(const kes::VRect& box) { currentBox_ = box; }
    kes::TransformStack& transforms() { return transforms_; }

    /// The width and height of the text wrapped at wrapWidth (0: at line feeds only). Line feeds
    /// are written into text where it wraps.
    struct Extent {
        int32_t width;
        int32_t height;
    };
    Extent measureWidth(uint32_t wrapWidth, std::span<char16_t> text, const DUFont& font,
                        int32_t lineHeight) const;

    /// Keeps a copy under the symbol's item id unless one is kept already; answers the kept one.
    kes::Symbol* defineSymbol(const kes::Symbol& symbol);
    const kes::Symbol* findSymbol(uint32_t itemId) const;

    /// Replaces the transform of the objects that follow with the records of the chunk store's
    /// vector range {in[5] first id, in[6] size}.
    void loadTransform(const uint32_t* in);

    /// Answers a frame's question about an object in its text (DUObjectRequest, and 6 which
    /// clears out[0]); 0, or -1 for a symbol that is not kept.
    int32_t answerObject(uint32_t request, const uint32_t* in, uint32_t* out);

  private:
    int32_t measureSymbol(const uint32_t* in, uint32_t* out, int32_t& width, int32_t& height) const;
    int32_t drawSymbol(const uint32_t* in, uint32_t* out);
    int32_t lineWidth(const DUFont& font, std::u16string_view line) const;

    kes::KSSimpleVect* simple_;
    kes::KSChunkerInfo* chunkerInfo_;
    DisplayRecord* record_;
    DUFrameState frameState_{};
    DUFrameRequest frameRequest_{};
    DUFontRequest fontRequest_{};
    kes::VRect currentBox_;
    int32_t escapement_ = 0;
    /// Keyed by the symbols' item ids; the symbols themselves live in symbols_.
    kes::DwordHashMap<kes::Symbol*> symbolCache_{128};
    std::vector<std::unique_ptr<kes::Symbol>> symbols_;
    kes::TransformStack transforms_;
};

}  // namespace simpletogdi
