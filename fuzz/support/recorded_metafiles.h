#pragma once
// Stored metafiles that our own device records, as seeds for the metafile fuzzing.

#include <cstdint>
#include <vector>

namespace figeng::fuzz {

/// Bytes of stored metafiles that our own device records: an enhanced metafile, and the same as a
/// Windows metafile.
std::vector<uint8_t> recordedEnhancedMetafile();
std::vector<uint8_t> recordedWindowsMetafile();
/// The 22-byte placeable header for a box at 1440 units to the inch, then the metafile.
std::vector<uint8_t> withPlaceableHeader(const std::vector<uint8_t>& metafile);

}  // namespace figeng::fuzz
