#pragma once
// The host's display record as the sink keeps it.

struct DisplayRecord;

namespace kes {

/// Holds the host's DisplayRecord that the pipeline hands the sink. The record stays the host's;
/// only the holder belongs to the sink.
class GenInfo {
  public:
    explicit GenInfo(void* value) noexcept : value_(value) {}
    virtual ~GenInfo() = default;

    GenInfo(const GenInfo&) = delete;
    GenInfo& operator=(const GenInfo&) = delete;

    void* value() const noexcept { return value_; }
    DisplayRecord* record() const noexcept { return static_cast<DisplayRecord*>(value_); }

  private:
    void* value_;
};

}  // namespace kes
