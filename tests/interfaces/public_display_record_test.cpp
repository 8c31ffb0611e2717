// The host includes this header on its own.
#include "figeng/display_record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The host answers the start-item question through its notify callback, and the engine reads the
// integer result.
int32_t answerStartItem(DisplayRecord* record, uint16_t code, uint32_t argument, void* data) {
    if (code != 0x83A || record->section != argument) return 1;
    *static_cast<uint32_t*>(data) = 0x00030001;
    return 0;
}

TEST(DisplayRecord, HostCallbacksTakeTheRecordFirst) {
    DisplayRecord record{};
    record.section = 3;
    record.notify = answerStartItem;

    uint32_t startItem = 0;
    EXPECT_EQ(record.notify(&record, 0x83A, record.section, &startItem), 0);
    EXPECT_EQ(startItem, 0x00030001u);
    EXPECT_EQ(record.notify(&record, 0x83A, 4, &startItem), 1);
}

// A stream that remembers its position, over a fixed text.
class TextStream final : public DocumentStream {
  public:
    void release() override {}
    uint32_t read(void* buffer, uint32_t count, uint32_t* countRead) override {
        const uint32_t left = position_ < sizeof(text_) ? sizeof(text_) - position_ : 0;
        const uint32_t n = count < left ? count : left;
        std::memcpy(buffer, text_ + position_, n);
        position_ += n;
        *countRead = n;
        return 0;
    }
    uint32_t write(const void*, uint32_t, uint32_t*) override { return 1; }
    uint32_t seek(uint32_t origin, uint32_t offset) override {
        if (origin != 0) return 1;
        position_ = offset;
        return 0;
    }

  private:
    char text_[8] = {'f', 'i', 'g', 'u', 'r', 'e', 's', '!'};
    uint32_t position_ = 0;
};

// A host built by another compiler finds read in slot 1 and seek in slot 3 of the stream's table,
// so the order of the stream's operations must not change.
TEST(DocumentStream, ReadAndSeekSitInTheSlotsTheHostFills) {
    using ReadSlot = uint32_t (*)(DocumentStream*, void*, uint32_t, uint32_t*);
    using SeekSlot = uint32_t (*)(DocumentStream*, uint32_t, uint32_t);
    TextStream stream;
    DocumentStream* host = &stream;
    void* const* table = *reinterpret_cast<void* const* const*>(host);
    const auto seek = reinterpret_cast<SeekSlot>(table[3]);
    const auto read = reinterpret_cast<ReadSlot>(table[1]);

    EXPECT_EQ(seek(host, 0, 4), 0u);
    char buffer[8] = {};
    uint32_t got = 0;
    EXPECT_EQ(read(host, buffer, 8, &got), 0u);
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(std::memcmp(buffer, "res!", 4), 0);
}

}  // namespace
