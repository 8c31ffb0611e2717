/*
 * Assembles metafiles in memory as raw bytes, so that tests control each size field and can also
 * write malformed ones. The builders collect records and keep the counts that the header needs;
 * bytes() then puts a header in front and an end record behind without changing the builder.
 * Windows metafiles are counted in 16-bit words, enhanced ones in bytes and 32-bit fields. The
 * finished bytes can go into a stream that a display is set up to play.
 */
#include "display/support/stored_metafiles.h"

#include <algorithm>
#include <cstring>

#include "rxcore/rxcore.h"

namespace figeng::testing {

// The size counts words and includes itself (two words) and the function number (one), so two
// parameters give 5.
WindowsMetafile& WindowsMetafile::record(uint16_t function, std::initializer_list<int> parameters) {
    return rawRecord(uint32_t(3 + parameters.size()), function, parameters);
}

WindowsMetafile& WindowsMetafile::rawRecord(uint32_t words, uint16_t function,
                                            std::initializer_list<int> parameters) {
    records_.push_back(uint16_t(words & 0xFFFF));
    records_.push_back(uint16_t(words >> 16));
    records_.push_back(function);
    for (int p : parameters) records_.push_back(uint16_t(p));
    // Each object-making record takes the next slot of the handle table.
    if (function == 0x2FC || function == 0x2FA) ++objects_;
    return *this;
}

// Only the object counts are added up; slot numbers inside the appended records stay as they are,
// so they must already suit the position in the combined file.
WindowsMetafile& WindowsMetafile::append(const WindowsMetafile& other) {
    records_.insert(records_.end(), other.records_.begin(), other.records_.end());
    objects_ = uint16_t(objects_ + other.objects_);
    return *this;
}

std::vector<uint8_t> WindowsMetafile::bytes(uint16_t version, uint16_t type) const {
    std::vector<uint16_t> words = records_;
    words.insert(words.end(), {3, 0, 0});  // the end record
    // The total includes the nine header words and the end record: without records it is 9 + 3 =
    // 12 words, or 24 bytes.
    const uint32_t total = uint32_t(9 + words.size());
    const uint16_t header[9] = {type, 9, version, uint16_t(total & 0xFFFF), uint16_t(total >> 16), objects_,
                                64,   0, 0};
    std::vector<uint8_t> out(total * 2);
    std::memcpy(out.data(), header, sizeof header);
    std::memcpy(out.data() + sizeof header, words.data(), words.size() * 2);
    return out;
}

WindowsMetafile sampleWindowsMetafile(bool withWindow, const WindowsMetafile& between) {
    WindowsMetafile m;
    if (withWindow) {
        m.record(0x103, {8});
        m.record(0x20B, {0, 0});
        // Parameters are stored last argument first, so the height 75 comes before the width 100.
        m.record(0x20C, {75, 100});
    }
    m.record(0x2FA, {5, 0, 0, 0, 0});  // a null pen
    m.record(0x12D, {0});
    m.record(0x2FC, {0, 0x00FF, 0x0000, 0});  // solid red
    m.record(0x12D, {1});
    // With a null pen GDI draws a rectangle one unit smaller at the right and bottom, so 41 by 31
    // fills the 40 by 30 block of the sample page.
    m.record(0x41B, {31, 41, 0, 0});  // bottom, right, top, left
    m.append(between);
    m.record(0x2FC, {0, 0x0000, 0x00FF, 0});  // solid blue
    // The pen holds slot 0 and the red brush slot 1, so the blue brush gets slot 2 only if the
    // records in between leave no object of their own behind.
    m.record(0x12D, {2});
    m.record(0x418, {71, 96, 40, 60});
    return m;
}

namespace {

// Writes the lowest byte first, as the format requires, whatever the byte order of the machine.
void append32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

}  // namespace

EnhancedMetafile& EnhancedMetafile::record(uint32_t type, std::initializer_list<uint32_t> fields) {
    return rawRecord(type, uint32_t(8 + 4 * fields.size()), fields);
}

EnhancedMetafile& EnhancedMetafile::rawRecord(uint32_t type, uint32_t size,
                                              std::initializer_list<uint32_t> fields) {
    append32(records_, type);
    append32(records_, size);
    for (uint32_t f : fields) append32(records_, f);
    ++count_;
    return *this;
}

EnhancedMetafile& EnhancedMetafile::byteRecord(uint32_t type, const std::vector<uint8_t>& fields) {
    // Rounds up to a multiple of four: 5 bytes become 8 and the record size 16, while 8 bytes stay
    // 8.
    const size_t padded = (fields.size() + 3) / 4 * 4;
    append32(records_, type);
    append32(records_, uint32_t(8 + padded));
    records_.insert(records_.end(), fields.begin(), fields.end());
    records_.resize(records_.size() + padded - fields.size(), 0);
    ++count_;
    return *this;
}

// The header is 27 fields of four bytes, which makes the 108 of kHeader; a field added or dropped
// here must change that constant too. Entry 0 of the handle table is reserved, so records using
// entries 1 to 3 need handles to be at least 4.
std::vector<uint8_t> EnhancedMetafile::bytes(uint16_t handles) const {
    constexpr uint32_t kHeader = 108, kEof = 20;
    std::vector<uint8_t> out;
    // Type, size, bounds in pixels, frame in hundredths of a millimetre, signature, version.
    for (uint32_t f : {1u, kHeader, 0u, 0u, 100u, 75u, 0u, 0u, 2540u, 1905u, 0x464D4520u, 0x10000u})
        append32(out, f);
    append32(out, uint32_t(kHeader + records_.size() + kEof));
    // The header and the end record count as records too.
    append32(out, count_ + 2);
    append32(out, handles);  // the handle count and a reserved 16-bit field
    // No description or palette; a device of 1000 pixels over 254 millimetres each way; no pixel
    // format; the device in micrometres.
    for (uint32_t f : {0u, 0u, 0u, 1000u, 1000u, 254u, 254u, 0u, 0u, 0u, 254000u, 254000u}) append32(out, f);
    out.insert(out.end(), records_.begin(), records_.end());
    // The end record repeats its size in its last field, so that a reader can find its start from
    // the end of the file.
    for (uint32_t f : {14u, kEof, 0u, 16u, kEof}) append32(out, f);
    return out;
}

EnhancedMetafile& EnhancedMetafile::append(const EnhancedMetafile& other) {
    records_.insert(records_.end(), other.records_.begin(), other.records_.end());
    count_ += other.count_;
    return *this;
}

// Objects name their table entries themselves here, so records in between can make objects without
// moving the blue brush, as long as they keep off entry 3.
EnhancedMetafile sampleEnhancedMetafile(const EnhancedMetafile& between) {
    constexpr uint32_t kCreatePen = 38, kCreateBrush = 39, kSelect = 37, kRectangle = 43, kEllipse = 42;
    EnhancedMetafile m;
    m.record(kCreatePen, {1, 5, 0, 0, 0});  // a null pen in entry 1
    m.record(kSelect, {1});
    m.record(kCreateBrush, {2, 0, 0x0000FF, 0});  // solid red
    m.record(kSelect, {2});
    m.record(kRectangle, {0, 0, 41, 31});
    m.append(between);
    m.record(kCreateBrush, {3, 0, 0xFF0000, 0});  // solid blue
    m.record(kSelect, {3});
    m.record(kEllipse, {60, 40, 96, 71});
    return m;
}

std::vector<uint8_t> placeable(int16_t left, int16_t top, int16_t right, int16_t bottom, uint16_t inch,
                               const std::vector<uint8_t>& metafile) {
    uint16_t h[11] = {
        0xCDD7, 0x9AC6, 0, uint16_t(left), uint16_t(top), uint16_t(right), uint16_t(bottom), inch, 0, 0, 0};
    // The last word is the exclusive-or of the ten before it, so all eleven together give zero.
    for (int i = 0; i < 10; ++i) h[10] ^= h[i];
    std::vector<uint8_t> out(sizeof h);
    std::memcpy(out.data(), h, sizeof h);
    out.insert(out.end(), metafile.begin(), metafile.end());
    return out;
}

std::vector<uint8_t> enhancedBytes(HENHMETAFILE metafile) {
    // The first call, without a buffer, only returns the size needed.
    std::vector<uint8_t> out(GetEnhMetaFileBits(metafile, 0, nullptr));
    GetEnhMetaFileBits(metafile, UINT(out.size()), out.data());
    return out;
}

void storeMetafile(TestDisplay& display, DocumentType type, MemoryStream& stream) {
    display.record.documentType = uint16_t(type);
    // Only the address is kept, so the stream must outlive the display's use of it.
    display.record.documentStream = &stream;
    RXSetOutputDeviceKind(display.device, RXDeviceKind::MetafilePlayback);
}

}  // namespace figeng::testing
