#pragma once
// The text of a frame as the chunk store holds it: text runs, special characters, font and colour
// changes, annotation ranges and embedded objects, read from the first item up to the one that
// ends the text.

#include <cstdint>
#include <vector>

#include "vmkdu/fonts.h"
#include "vmkdu/vmkdu.h"

namespace vmkdu {

/// The look of a stretch of text.
struct TextStyle {
    FontKey font;
    /// Twentieths of a point.
    int32_t twentieths = 240;
    uint32_t colour = 0;
    uint16_t annotation = DU_NO_ANNOTATION;

    bool operator==(const TextStyle&) const = default;
};

/// One unit of the text: a character, a line break or an embedded object.
struct Atom {
    enum class Kind : uint8_t { Character, Break, Object };
    Kind kind = Kind::Character;
    char16_t character = 0;
    uint32_t style = 0;
    /// Objects: the item id that the caller knows the object by, and its size in section units.
    uint32_t objectId = 0;
    int32_t objectWidth = 0;
    int32_t objectHeight = 0;
};

/// A place in the text: the item that holds a character and the character's offset in it.
struct TextPosition {
    uint32_t item = 0;
    uint32_t offset = 0;
};

struct FrameText {
    std::vector<TextStyle> styles;
    std::vector<Atom> atoms;
    /// The first and the last character of the text; both {0, 0} when it has none.
    TextPosition first;
    TextPosition last;
};

/// Reads the text of a frame. Fails with DU_ERROR_STORE when its first item cannot be read.
int32_t readFrameText(const DUFrameRequest& request, const DUFrameState& state, DUFrameState* callbackState,
                      void* context, uint32_t startColour, FrameText& out);

}  // namespace vmkdu
