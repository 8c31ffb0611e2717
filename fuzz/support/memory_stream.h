#pragma once
// The host's document stream over bytes in memory, as a viewer hands a stored metafile to the
// engine.

#include <cstdint>
#include <vector>

#include "figeng/display_record.h"

namespace figeng::fuzz {

class MemoryStream final : public DocumentStream {
  public:
    explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    void release() override {}
    uint32_t read(void* buffer, uint32_t count, uint32_t* countRead) override;
    uint32_t write(const void*, uint32_t, uint32_t*) override { return 1; }
    uint32_t seek(uint32_t origin, uint32_t offset) override;

  private:
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

/// Bytes of stored metafiles that our own device records: an enhanced metafile, and the same as a
/// Windows metafile.
std::vector<uint8_t> recordedEnhancedMetafile();
std::vector<uint8_t> recordedWindowsMetafile();
/// The 22-byte placeable header for a box at 1440 units to the inch, then the metafile.
std::vector<uint8_t> withPlaceableHeader(const std::vector<uint8_t>& metafile);

}  // namespace figeng::fuzz
