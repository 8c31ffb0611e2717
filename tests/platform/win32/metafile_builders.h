#pragma once
// Hand-made metafile streams for the tests: records written word by word, so that a test can
// build valid files and break them in exactly one place.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "win32/win32.h"

namespace figeng_test {

/// The enhanced-metafile record types that the hand-made streams use.
namespace emr {
enum : uint32_t {
    PolyBezier = 2,
    Polygon = 3,
    PolyPolygon = 8,
    MoveToEx = 27,
    RestoreDc = 34,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    Rectangle = 43,
    LineTo = 54,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    SelectClipPath = 67,
    Comment = 70,
    ExtSelectClipRgn = 75,
    BitBlt = 76,
    StretchDiBits = 81,
    ExtCreateFontIndirectW = 82,
    ExtTextOutW = 84,
    PolyBezier16 = 85,
    CreateDibPatternBrushPt = 94,
    ExtCreatePen = 95,
};
/// A stock object is named by this bit and its index.
constexpr uint32_t kStockObject = 0x80000000;
}  // namespace emr

/// The Windows-metafile record functions that the hand-made streams use.
namespace wmf {
enum : uint16_t {
    SetMapMode = 0x0103,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    SetWindowExt = 0x020C,
    SetViewportExt = 0x020E,
    SelectPalette = 0x0234,
    CreatePenIndirect = 0x02FA,
    CreateLogFont = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    Escape = 0x0626,
    ExtendedTextOut = 0x0A32,
    StretchDib = 0x0F43,
};
/// The format's version 3, which the players take, and version 2, which they refuse.
constexpr uint16_t kVersion3 = 0x300;
constexpr uint16_t kVersion2 = 0x200;
}  // namespace wmf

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
        record(emr::CreateBrushIndirect, {1, BS_SOLID, 0x0000FF, 0});  // a red brush in entry 1
        record(emr::SelectObject, {1});
        record(emr::SelectObject, {emr::kStockObject | NULL_PEN});
        return record(emr::Rectangle, {uint32_t(left), uint32_t(top), uint32_t(right), uint32_t(bottom)});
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
        record(wmf::CreateBrushIndirect, {int(BS_SOLID), 0x00FF, 0, 0});  // red
        record(wmf::SelectObject, {0});
        record(wmf::CreatePenIndirect, {int(PS_NULL), 0, 0, 0, 0});
        record(wmf::SelectObject, {1});
        return record(wmf::Rectangle, {bottom, right, top, left});
    }
    std::vector<uint8_t> bytes(uint16_t version = wmf::kVersion3, uint16_t objects = 2) const {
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
