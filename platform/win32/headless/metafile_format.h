#pragma once
// The byte layouts of enhanced and Windows metafiles: record codes, a bounds-checked reader of
// little-endian fields at any alignment, and a writer that builds records.

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "win32/metafile_records.h"
#include "win32/win32.h"

namespace headless::meta {

using Emr = figeng_win32::Emr;
using Meta = figeng_win32::MetaFunction;

/// The value of EMR_SETARCDIRECTION that turns arcs clockwise.
constexpr uint32_t kClockwise = 2;

/// The version that an enhanced-metafile header gives, 1.0.
constexpr uint32_t kEnhVersion = 0x10000;
/// The size of an enhanced-metafile header without and with its later fields.
constexpr uint32_t kEnhHeaderMinimum = 88;
constexpr uint32_t kEnhHeaderSize = 108;
/// A Windows-metafile header, in bytes and in 16-bit words.
constexpr uint32_t kMetaHeaderSize = 18;
constexpr uint32_t kMetaHeaderWords = 9;
/// The colour usage of a two-colour pattern brush record: its bits are indices into the
/// context's text and background colours, and its header has no colour table.
constexpr uint32_t kDibPalIndices = 2;
/// Stock objects are named in enhanced records by this bit and their index.
constexpr uint32_t kStockObjectFlag = 0x80000000;
/// Where a Windows metafile says it is kept, in its header's first word.
enum class MetaKind : uint16_t { Memory = 1, Disk = 2 };
/// The versions of the Windows-metafile format that we play; we write the later one.
constexpr uint16_t kMetaVersion1 = 0x100;
constexpr uint16_t kMetaVersion3 = 0x300;
/// The version word that begins every logical palette.
constexpr uint16_t kPaletteVersion = 0x300;

/// The brush style that a recorded pen or brush of this style is drawn with: hatches and
/// hollow brushes as they are, anything else solid.
constexpr UINT playableBrushStyle(UINT style) {
    return style == BS_HATCHED || style == BS_NULL ? style : UINT(BS_SOLID);
}
/// A palette of the 4-byte entries given, as a metafile keeps them.
HPALETTE createPalette(std::span<const uint8_t> entries);

/// Reads fields of a byte range; a read that does not fit answers nothing and leaves the
/// reader failed, so that a record is either read whole or known to be short.
class Reader {
  public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t size() const { return bytes_.size(); }
    std::span<const uint8_t> bytes() const { return bytes_; }
    bool ok() const { return ok_; }
    bool fits(size_t offset, size_t count) const {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }

    template <typename T>
    T at(size_t offset) {
        T value{};
        if (!fits(offset, sizeof(T))) {
            ok_ = false;
            return value;
        }
        std::memcpy(&value, bytes_.data() + offset, sizeof(T));
        return value;
    }
    uint32_t u32(size_t offset) { return at<uint32_t>(offset); }
    int32_t i32(size_t offset) { return at<int32_t>(offset); }
    uint16_t u16(size_t offset) { return at<uint16_t>(offset); }
    int16_t i16(size_t offset) { return at<int16_t>(offset); }
    float f32(size_t offset) { return at<float>(offset); }
    POINT point(size_t offset) { return POINT{i32(offset), i32(offset + 4)}; }
    RECT rect(size_t offset) { return RECT{i32(offset), i32(offset + 4), i32(offset + 8), i32(offset + 12)}; }

    /// A sub-range, or nothing when it does not fit.
    std::optional<std::span<const uint8_t>> slice(size_t offset, size_t count) const {
        if (!fits(offset, count)) return std::nullopt;
        return bytes_.subspan(offset, count);
    }

  private:
    std::span<const uint8_t> bytes_;
    bool ok_ = true;
};

/// Builds one record or a whole stream of them.
class Writer {
  public:
    void u32(uint32_t v) { put(v); }
    void i32(int32_t v) { put(v); }
    void u16(uint16_t v) { put(v); }
    void i16(int16_t v) { put(v); }
    void f32(float v) { put(v); }
    void point(POINT p) {
        i32(p.x);
        i32(p.y);
    }
    void rect(const RECT& r) {
        i32(r.left);
        i32(r.top);
        i32(r.right);
        i32(r.bottom);
    }
    void bytes(const void* data, size_t count) {
        const auto* p = static_cast<const uint8_t*>(data);
        if (count) out_.insert(out_.end(), p, p + count);
    }
    void padTo4() { out_.resize((out_.size() + 3) & ~size_t{3}, 0); }
    void patch32(size_t offset, uint32_t v) { std::memcpy(out_.data() + offset, &v, sizeof v); }
    size_t size() const { return out_.size(); }
    std::vector<uint8_t>& data() { return out_; }

  private:
    template <typename T>
    void put(T v) {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof v);
        out_.insert(out_.end(), raw, raw + sizeof(T));
    }
    std::vector<uint8_t> out_;
};

/// Where a device-independent bitmap lying in a record keeps its parts.
struct DibExtent {
    /// The header and colour table, where the bits of a packed bitmap start.
    size_t headerBytes = 0;
    size_t imageBytes = 0;
};

/// Checks a bitmap description of `info` bytes followed by `bitsSize` bytes of bits: a header we
/// draw, its colour table within the description, and bits enough for every row.
std::optional<DibExtent> checkedDib(std::span<const uint8_t> info, size_t bitsSize);
/// The same for a packed bitmap, whose bits follow its description.
std::optional<DibExtent> checkedPackedDib(std::span<const uint8_t> packed);

}  // namespace headless::meta
