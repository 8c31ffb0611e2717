#pragma once
// One direction of the display's scroll model: pages of a fixed extent, of which one is current,
// and an offset into it. The scroll bars see positions in 15-bit fixed point: page × 32768 plus
// the fraction of the page above the offset.

#include <cstdint>

namespace kes {

/// The codes of the host's scroll-bar messages.
enum class ScrollCode : uint16_t {
    LineUp = 0,
    LineDown = 1,
    PageUp = 2,
    PageDown = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    EndScroll = 8,
    /// The host learnt of a section: its place in the continuous layout is recorded.
    RecordSection = 11,
    /// As ThumbPosition, sent by the host itself.
    SetPosition = 12,
};

struct ScrollPosition {
    static constexpr int32_t kPageUnit = 32768;

    int32_t pages = 1;
    /// Extent of one page, device units.
    int32_t total = 0;
    /// Extent of the window, device units.
    int32_t visible = 0;
    /// Index of the current page.
    int32_t page = 0;
    /// Device units from the start of the page.
    int32_t offset = 0;

    int32_t getOffset() const;
    void setOffset(int32_t value);
    bool canScroll() const;
    int32_t getRange() const;
    int32_t getPageSize() const;
    int32_t getPosition() const;
    int32_t getLineStep() const { return total / 10; }
    int32_t setPosition(int32_t position);
    /// Moves by delta within the page; with crossPages a move past the start (delta below 0) or
    /// the end (delta above 0) of a page whose offset is already there goes to the neighbouring
    /// page, at offset 0.
    int32_t scrollBy(int32_t delta, bool crossPages);

  private:
    /// The largest offset: total − visible, not below 0.
    int32_t maxOffset() const;
};

}  // namespace kes
