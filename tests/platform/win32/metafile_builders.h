#pragma once
// Hand-made metafile streams for the tests: records written word by word, so that a test can
// build valid files and break them in exactly one place.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "win32/win32.h"

namespace figeng_test {

/// Little-endian bytes, appended field by field.
class Bytes {
  public:
    Bytes& u16(uint16_t v) { return put(&v, 2); }
    Bytes& u32(uint32_t v) { return put(&v, 4); }
    Bytes& i32(int32_t v) { return put(&v, 4); }
    Bytes& f32(float v) { return put(&v, 4); }
    Bytes& words(std::initializer_list<int> values) {
        for (int v : values) u16(uint16_t(v));
        return *this;
    }
    Bytes& dwords(std::initializer_list<uint32_t> values) {
        for (uint32_t v : values) u32(v);
        return *this;
    }
    Bytes& put(const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + n);
        return *this;
    }
    void patch32(size_t at, uint32_t v) { std::memcpy(bytes_.data() + at, &v, 4); }
    size_t size() const { return bytes_.size(); }
    const std::vector<uint8_t>& data() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

/// An enhanced metafile of MM_TEXT records on the screen's sizes, framed to w by h pixels.
class EmfBuilder {
  public:
    EmfBuilder(int w, int h) {
        HDC screen = GetDC(nullptr);
        const int pxX = GetDeviceCaps(screen, HORZRES), pxY = GetDeviceCaps(screen, VERTRES);
        const int mmX = GetDeviceCaps(screen, HORZSIZE), mmY = GetDeviceCaps(screen, VERTSIZE);
        ReleaseDC(nullptr, screen);
        header_.dwords({EMR_HEADER, 108})
            .dwords({0, 0, uint32_t(w - 1), uint32_t(h - 1)})
            .dwords({0, 0, uint32_t(w * mmX * 100 / pxX), uint32_t(h * mmY * 100 / pxY)})
            .dwords({ENHMETA_SIGNATURE, 0x10000, 0, 0})
            .u16(8)
            .u16(0)
            .dwords({0, 0, 0, uint32_t(pxX), uint32_t(pxY), uint32_t(mmX), uint32_t(mmY), 0, 0, 0,
                     uint32_t(mmX * 1000), uint32_t(mmY * 1000)});
    }
    /// A record of a type and its parameters as 32-bit values; its size is filled in.
    EmfBuilder& record(uint32_t type, std::initializer_list<uint32_t> params) {
        records_.u32(type).u32(uint32_t(8 + 4 * params.size())).dwords(params);
        ++count_;
        return *this;
    }
    /// Bytes put in as they stand, sizes and all.
    EmfBuilder& raw(const Bytes& bytes) {
        records_.put(bytes.data().data(), bytes.size());
        ++count_;
        return *this;
    }
    /// A red brush and no pen selected, then a filled box.
    EmfBuilder& redBox(int left, int top, int right, int bottom) {
        record(39, {1, 0, 0x0000FF, 0});      // a solid red brush in entry 1
        record(37, {1});                      // selected
        record(37, {0x80000000 | NULL_PEN});  // the stock null pen
        return record(43, {uint32_t(left), uint32_t(top), uint32_t(right), uint32_t(bottom)});
    }
    std::vector<uint8_t> bytes() const {
        Bytes out;
        out.put(header_.data().data(), header_.size());
        out.put(records_.data().data(), records_.size());
        out.dwords({EMR_EOF, 20, 0, 16, 20});
        out.patch32(48, uint32_t(out.size()));
        out.patch32(52, count_ + 2);
        return out.data();
    }

  private:
    Bytes header_;
    Bytes records_;
    uint32_t count_ = 0;
};

/// A Windows metafile held in memory.
class WmfBuilder {
  public:
    WmfBuilder& record(uint16_t function, std::initializer_list<int> params) {
        records_.u32(uint32_t(3 + params.size())).u16(function).words(params);
        return *this;
    }
    WmfBuilder& raw(const Bytes& bytes) {
        records_.put(bytes.data().data(), bytes.size());
        return *this;
    }
    /// A red brush in entry 0 and a null pen in entry 1, selected, then a box.
    WmfBuilder& redBox(int left, int top, int right, int bottom) {
        record(0x02FC, {0, 0x00FF, 0, 0});  // brush: solid, red
        record(0x012D, {0});
        record(0x02FA, {int(PS_NULL), 0, 0, 0, 0});  // pen: none
        record(0x012D, {1});
        return record(0x041B, {bottom, right, top, left});
    }
    std::vector<uint8_t> bytes(uint16_t version = 0x300, uint16_t objects = 2) const {
        Bytes out;
        const uint32_t words = uint32_t(9 + records_.size() / 2 + 3);
        out.words({1, 9, version}).u32(words).u16(objects).u32(0).u16(0);
        out.put(records_.data().data(), records_.size());
        out.u32(3).u16(0);  // the end record
        return out.data();
    }

  private:
    Bytes records_;
};

}  // namespace figeng_test
