#pragma once
// A document stream over bytes in memory, as a viewer hands the engine a stored metafile.

#include <cstdint>
#include <vector>

#include "figeng/display_record.h"

namespace figeng::host {

class MemoryStream final : public DocumentStream {
  public:
    explicit MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    void release() override {}
    uint32_t read(void* buffer, uint32_t count, uint32_t* countRead) override;
    /// The stream is read-only: writing fails.
    uint32_t write(const void*, uint32_t, uint32_t*) override { return 1; }
    /// Only seeks from the start, to at most the end.
    uint32_t seek(uint32_t origin, uint32_t offset) override;
    /// The largest read asked for, in bytes.
    uint32_t largestRead() const { return largestRead_; }

  private:
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
    uint32_t largestRead_ = 0;
};

}  // namespace figeng::host
