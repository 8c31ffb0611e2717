#pragma once
// A byte stream that keeps what reaches it: the bytes, each write's size, flushes and closes.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/stream/stream.h"

namespace streamtest {

class RecordingStream : public kes::OutputStream {
  public:
    void close() override { ++closes; }
    void flush() override { ++flushes; }
    void write(std::span<const uint8_t> data) override {
        writes.push_back(static_cast<int32_t>(data.size()));
        bytes.append(reinterpret_cast<const char*>(data.data()), data.size());
    }
    void write(uint8_t byte) override {
        writes.push_back(1);
        bytes.push_back(static_cast<char>(byte));
    }

    std::string bytes;
    std::vector<int32_t> writes;
    int flushes = 0;
    int closes = 0;
};

inline std::span<const uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace streamtest
