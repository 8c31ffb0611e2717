#pragma once
// The walk that every stored metafile passes before a player sees it, the system's or our own.
// It reads only what the header and each record say of themselves: sizes, counts, offsets,
// lengths and object indices. What would make a player read or write outside the stream, the
// record or the handle table is left out; what is merely unusual (unknown record types, comments,
// bytes after the end record) is kept or passed over as a player would.

#include <cstdint>
#include <span>
#include <vector>

namespace kes {

/// What a player is given in place of a stored metafile's own bytes.
struct CheckedMetafile {
    /// The header and every record that passed, in their order, ended by an end record; the
    /// header's size fields count what is kept, and a kept blit's empty bitmap description has
    /// no offset. Empty when the header itself failed.
    std::vector<uint8_t> bits;
    /// Records left out.
    uint32_t leftOut = 0;

    [[nodiscard]] bool refused() const { return bits.empty(); }
};

/// An enhanced metafile from its header record on. The header fails unless it is a header
/// record of at least 88 bytes, a multiple of 4, with its signature, whose description and pixel
/// format lie inside it, and whose byte count lies between its own size and the bytes given.
/// Walking stops at the end record, or at a record whose size is below 8 or beyond what
/// remains, after which nothing can be found.
CheckedMetafile checkEnhancedMetafile(std::span<const uint8_t> bytes);

/// A Windows metafile from its 18-byte header on, after any placeable header or prefix; bytes
/// are no more than the header's size claims. The header fails unless it says memory or disk,
/// a header of 9 words and version 0x100 or 0x300. Walking stops as for enhanced metafiles;
/// objects are given the first free entry of the header's table, and one made when every entry
/// is taken is left out.
CheckedMetafile checkWindowsMetafile(std::span<const uint8_t> bytes);

}  // namespace kes
