#include "display/support/stored_metafiles.h"

#include <algorithm>
#include <cstring>

#include "rxcore/rxcore.h"

namespace figeng::testing {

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

std::vector<uint8_t> WindowsMetafile::bytes(uint16_t version, uint16_t type) const {
    std::vector<uint16_t> words = records_;
    words.insert(words.end(), {3, 0, 0});  // the end record
    const uint32_t total = uint32_t(9 + words.size());
    const uint16_t header[9] = {type, 9, version, uint16_t(total & 0xFFFF), uint16_t(total >> 16), objects_,
                                64,   0, 0};
    std::vector<uint8_t> out(total * 2);
    std::memcpy(out.data(), header, sizeof header);
    std::memcpy(out.data() + sizeof header, words.data(), words.size() * 2);
    return out;
}

WindowsMetafile sampleWindowsMetafile(bool withWindow) {
    WindowsMetafile m;
    if (withWindow) {
        m.record(0x103, {8});
        m.record(0x20B, {0, 0});
        m.record(0x20C, {75, 100});
    }
    m.record(0x2FA, {5, 0, 0, 0, 0});  // a null pen
    m.record(0x12D, {0});
    m.record(0x2FC, {0, 0x00FF, 0x0000, 0});  // solid red
    m.record(0x12D, {1});
    m.record(0x41B, {31, 41, 0, 0});          // bottom, right, top, left
    m.record(0x2FC, {0, 0x0000, 0x00FF, 0});  // solid blue
    m.record(0x12D, {2});
    m.record(0x418, {71, 96, 40, 60});
    return m;
}

std::vector<uint8_t> placeable(int16_t left, int16_t top, int16_t right, int16_t bottom, uint16_t inch,
                               const std::vector<uint8_t>& metafile) {
    uint16_t h[11] = {
        0xCDD7, 0x9AC6, 0, uint16_t(left), uint16_t(top), uint16_t(right), uint16_t(bottom), inch, 0, 0, 0};
    for (int i = 0; i < 10; ++i) h[10] ^= h[i];
    std::vector<uint8_t> out(sizeof h);
    std::memcpy(out.data(), h, sizeof h);
    out.insert(out.end(), metafile.begin(), metafile.end());
    return out;
}

std::vector<uint8_t> enhancedBytes(HENHMETAFILE metafile) {
    std::vector<uint8_t> out(GetEnhMetaFileBits(metafile, 0, nullptr));
    GetEnhMetaFileBits(metafile, UINT(out.size()), out.data());
    return out;
}

void storeMetafile(TestDisplay& display, DocumentType type, MemoryStream& stream) {
    display.record.documentType = uint16_t(type);
    display.record.documentStream = &stream;
    RXSetOutputDeviceKind(display.device, RXDeviceKind::MetafilePlayback);
}

}  // namespace figeng::testing
