#pragma once
// A byte stream that keeps what reaches it: the bytes, each write's size, flushes and closes.

#include <string>
#include <vector>

#include "foundation/stream/stream.h"

namespace streamtest {

class RecordingStream : public kes::OutputStream {
  public:
    void close() override { ++closes; }
    void flush() override { ++flushes; }
    void write(const uint8_t* data, int32_t count) override {
        writes.push_back(count);
        if (count > 0) bytes.append(reinterpret_cast<const char*>(data), static_cast<size_t>(count));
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

inline const uint8_t* bytesOf(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

}  // namespace streamtest
