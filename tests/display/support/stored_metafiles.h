#pragma once
// Metafile documents for the display tests: a stream over bytes, metafiles written record by
// record, and a display set up to play one.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "display/support/test_display.h"
#include "figeng/display_record.h"
#include "viewer/memory_stream.h"

namespace figeng::testing {

/// The host's document stream over a copy of some bytes.
using MemoryStream = host::MemoryStream;

/// A Windows metafile written record by record.
class WindowsMetafile {
  public:
    WindowsMetafile& record(uint16_t function, std::initializer_list<int> parameters);
    /// A record whose size field says words, whatever follows.
    WindowsMetafile& rawRecord(uint32_t words, uint16_t function, std::initializer_list<int> parameters);
    /// The records of another metafile after these.
    WindowsMetafile& append(const WindowsMetafile& other);
    /// Header, records and the end record.
    std::vector<uint8_t> bytes(uint16_t version = 0x300, uint16_t type = 1) const;

  private:
    std::vector<uint16_t> records_;
    uint16_t objects_ = 0;
};

/// An enhanced metafile written record by record, behind a 108-byte header whose frame is 1 by
/// 0.75 inches on a reference device of 100 pixels to the inch: one logical unit of the records
/// is one unit of a page 100 by 75.
class EnhancedMetafile {
  public:
    /// A record of the 32-bit fields given after its type and size.
    EnhancedMetafile& record(uint32_t type, std::initializer_list<uint32_t> fields);
    /// A record whose size field says size, whatever follows.
    EnhancedMetafile& rawRecord(uint32_t type, uint32_t size, std::initializer_list<uint32_t> fields);
    /// A record of the bytes given after its type and size, padded to whole fields.
    EnhancedMetafile& byteRecord(uint32_t type, const std::vector<uint8_t>& fields);
    /// The records of another metafile after these.
    EnhancedMetafile& append(const EnhancedMetafile& other);
    /// Header, records and the end record; the header names a table of handles entries.
    std::vector<uint8_t> bytes(uint16_t handles = 8) const;

  private:
    std::vector<uint8_t> records_;
    uint32_t count_ = 0;
};

/// The sample drawing as an enhanced metafile, as sampleWindowsMetafile draws it; between the
/// red block and the blue ellipse come the records of between.
EnhancedMetafile sampleEnhancedMetafile(const EnhancedMetafile& between = EnhancedMetafile());

/// The sample drawing as a Windows metafile: window 100 by 75 (unless withWindow is false), a
/// red block from (0, 0) to (41, 31) and a blue ellipse from (60, 40) to (96, 71), without pens.
/// Between the block and the ellipse come the records of between.
WindowsMetafile sampleWindowsMetafile(bool withWindow = true,
                                      const WindowsMetafile& between = WindowsMetafile());

/// A 22-byte placeable header for a box and units per inch, before the metafile.
std::vector<uint8_t> placeable(int16_t left, int16_t top, int16_t right, int16_t bottom, uint16_t inch,
                               const std::vector<uint8_t>& metafile);

/// The bytes of an enhanced metafile.
std::vector<uint8_t> enhancedBytes(HENHMETAFILE metafile);

/// Makes the display's document a stored metafile of the type, read from the stream.
void storeMetafile(TestDisplay& display, DocumentType type, MemoryStream& stream);

}  // namespace figeng::testing
