#pragma once
// The records of document items: section headers, font entries, text frames and number values.

#include <cstddef>
#include <cstdint>

#include "figeng/records/attributes.h"

namespace figeng::records {

/// Bits of SectionHeaderRecord::flags.
namespace SectionHeaderFlag {
inline constexpr uint32_t FlippedVertically = 0x4;
inline constexpr uint32_t FlippedHorizontally = 0x8;
inline constexpr uint32_t Rotated90 = 0x80;
inline constexpr uint32_t Rotated180 = 0x100;
inline constexpr uint32_t Rotated270 = 0x200;
inline constexpr uint32_t BackgroundFromRecord = 0x10000000;
}  // namespace SectionHeaderFlag

/// An entry of the section-header list, named by a section header item.
struct SectionHeaderRecord {
    uint32_t reserved0;
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    /// 0 counts as 72.
    uint32_t unitsPerInchX;
    uint32_t unitsPerInchY;
    uint32_t flags;
    uint32_t backgroundColour;
    ColourRecord background;
};
static_assert(offsetof(SectionHeaderRecord, left) == 4);
static_assert(offsetof(SectionHeaderRecord, unitsPerInchX) == 20);
static_assert(offsetof(SectionHeaderRecord, flags) == 28);
static_assert(offsetof(SectionHeaderRecord, backgroundColour) == 32);
static_assert(offsetof(SectionHeaderRecord, background) == 36);
static_assert(sizeof(SectionHeaderRecord) == 48);

/// An entry of the keyed list that names a font: its id and its face name, a zero-terminated
/// UTF-16 text that the store keeps.
struct FontEntry {
    uint32_t fontId;
    uint8_t reserved4[20];
    const char16_t* faceName;
};
static_assert(offsetof(FontEntry, faceName) == 24);
static_assert(sizeof(FontEntry) == 32);

inline constexpr size_t kTextFrameRecordSize = 188;
inline constexpr size_t kFrameAttributesRecordSize = 184;
/// The first word of a text frame record: the frame has text.
inline constexpr uint32_t kTextFrameHasText = 1;

/// An entry of the number list: a value and its type.
struct NumberEntry {
    uint8_t value[12];
    uint32_t valueType;
};
static_assert(offsetof(NumberEntry, valueType) == 12);
static_assert(sizeof(NumberEntry) == 16);

}  // namespace figeng::records
