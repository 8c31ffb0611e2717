#pragma once
// The layout of a Windows metafile as the loader, the player and the check read it: its header
// and the functions of its records.

#include <cstddef>
#include <cstdint>

#include "win32/metafile_records.h"

namespace kes {

using MetaFunction = figeng_win32::MetaFunction;

/// The 18-byte header: where the metafile is kept, the header's own size in words, the version,
/// the whole metafile's size in words, the object table's size and the largest record in words.
constexpr uint32_t kMetaHeaderBytes = 18;
constexpr uint16_t kMetaHeaderWords = 9;
constexpr size_t kMetaHeaderWordsAt = 2;
constexpr size_t kMetaVersionAt = 4;
constexpr size_t kMetaSizeAt = 6;
constexpr size_t kMetaObjectsAt = 10;
constexpr size_t kMetaLargestRecordAt = 12;
enum class MetafileLocation : uint16_t { Memory = 1, Disk = 2 };
enum class MetafileVersion : uint16_t { First = 0x100, Third = 0x300 };

/// A record's size (in words) and function come before its parameters.
constexpr uint32_t kMetaRecordHeaderBytes = 6;
constexpr uint32_t kMetaRecordHeaderWords = 3;

/// Whether an 18-byte header says where the metafile is kept and a version that is played.
constexpr bool playableMetaHeader(uint16_t location, uint16_t version) {
    return (MetafileLocation(location) == MetafileLocation::Memory ||
            MetafileLocation(location) == MetafileLocation::Disk) &&
           (MetafileVersion(version) == MetafileVersion::First ||
            MetafileVersion(version) == MetafileVersion::Third);
}

}  // namespace kes
