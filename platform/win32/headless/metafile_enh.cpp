// Enhanced metafiles as handles: recording contexts, bits, headers, copies and playing.

#include <algorithm>
#include <fstream>
#include <string>

#include "dc.h"
#include "metafile_player.h"
#include "metafile_recorder.h"
#include "win32/headless/metafile.h"

using namespace headless;
using namespace headless::meta;

namespace {

/// Whether bytes begin with an enhanced-metafile header that holds together; `total` gets the
/// size it claims, which lies within the bytes.
bool validHeader(std::span<const uint8_t> bytes, uint32_t& total) {
    // The length is tested first, so the fields read at 0, 4, 40 and 48 lie inside the 88 bytes
    // that an accepted header must have.
    Reader r(bytes);
    if (bytes.size() < kEnhHeaderMinimum || r.u32(0) != EMR_HEADER || r.u32(40) != ENHMETA_SIGNATURE)
        return false;
    const uint32_t headerSize = r.u32(4);
    total = r.u32(48);
    // Bytes may follow the claimed size, as when 120 are given and the header says 112;
    // SetEnhMetaFileBits then keeps 112. The chain headerSize <= total <= size also lets
    // GetEnhMetaFileHeader copy the header without passing the end of the bits.
    return headerSize >= kEnhHeaderMinimum && headerSize <= total && total <= bytes.size();
}

HENHMETAFILE addMetafile(std::vector<uint8_t> bits) {
    auto metafile = std::make_shared<EnhMetafile>();
    metafile->bits = std::move(bits);
    return static_cast<HENHMETAFILE>(addObject(std::move(metafile)));
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bits) {
    // A path that cannot be opened leaves the stream failed from here on, so the one test at the
    // end covers opening, writing and closing.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bits.data()), std::streamsize(bits.size()));
    // A write that only fails when the buffer goes out shows at the close.
    out.close();
    return bool(out);
}

HDC createRecording(HDC reference, std::string file, const RECT* frame, std::u16string description) {
    // A reference that is given but unknown is refused, while a null one is passed on as it is.
    if (reference && !findDc(reference)) return nullptr;
    const HDC hdc = CreateCompatibleDC(reference);
    if (!hdc) return nullptr;
    adopt(hdc, std::make_unique<EnhRecorder>(hdc, reference, frame, std::move(description), std::move(file)));
    return hdc;
}

/// A description is two texts, each ended by a zero, and a last zero.
std::u16string descriptionOf(const WCHAR* text) {
    std::u16string out;
    if (!text) return out;
    // The texts "Ab" and "Cd" give seven units: A, b, zero, C, d, zero, zero. The limit counts
    // both texts together.
    for (int part = 0; part < 2; ++part) {
        while (*text && out.size() < 0xFFFF) out += *text++;
        out += u'\0';
        ++text;
    }
    return out + u'\0';
}

}  // namespace

extern "C" {

HDC WINAPI CreateEnhMetaFileW(HDC reference, LPCWSTR file, const RECT* frame, LPCWSTR description) {
    std::string path;
    // Without a file the path stays empty, which CloseEnhMetaFile takes as keeping the metafile in
    // memory only.
    if (file) {
        size_t n = 0;
        while (file[n]) ++n;
        path = toUtf8(file, n);
    }
    return createRecording(reference, path, frame, descriptionOf(description));
}

HDC WINAPI CreateEnhMetaFileA(HDC reference, LPCSTR file, const RECT* frame, LPCSTR description) {
    std::u16string wide;
    // Going through unsigned char makes the byte 0xE9 the unit 0x00E9; a signed char would widen
    // to 0xFFE9.
    if (description) {
        // The two texts and their zeros, widened.
        for (int part = 0; part < 2; ++part) {
            while (*description) wide += char16_t(static_cast<unsigned char>(*description++));
            wide += u'\0';
            ++description;
        }
    }
    return createRecording(reference, file ? file : "", frame, description ? wide + u'\0' : std::u16string());
}

HENHMETAFILE WINAPI CloseEnhMetaFile(HDC hdc) {
    Recorder* recording = recorderOf(hdc);
    if (!recording || !recording->enhanced()) return nullptr;
    // The recorder is taken off the context first because its file name is still read after
    // DeleteDC. The records are finished while the context exists, as the recorder was built on
    // it.
    std::unique_ptr<Recorder> recorder = release(hdc);
    std::vector<uint8_t> bits = recorder->finish();
    DeleteDC(hdc);
    const std::string& file = static_cast<EnhRecorder&>(*recorder).file();
    // When the file cannot be written the caller gets no handle, and the recording is already gone
    // with its context.
    if (!file.empty() && !writeFile(file, bits)) return nullptr;
    return addMetafile(std::move(bits));
}

UINT WINAPI GetEnhMetaFileBits(HENHMETAFILE metafile, UINT size, LPBYTE data) {
    auto m = find<EnhMetafile>(metafile);
    if (!m) return 0;
    if (!data) return UINT(m->bits.size());
    const size_t n = std::min<size_t>(size, m->bits.size());
    std::copy_n(m->bits.begin(), n, data);
    return UINT(n);
}

HENHMETAFILE WINAPI SetEnhMetaFileBits(UINT size, const BYTE* data) {
    if (!data) return nullptr;
    uint32_t total = 0;
    if (!validHeader(std::span<const uint8_t>(data, size), total)) return nullptr;
    return addMetafile(std::vector<uint8_t>(data, data + total));
}

UINT WINAPI GetEnhMetaFileHeader(HENHMETAFILE metafile, UINT size, ENHMETAHEADER* header) {
    auto m = find<EnhMetafile>(metafile);
    if (!m) return 0;
    // Older headers lack the last fields, which then read as zero.
    const UINT available = std::min<UINT>(Reader(m->bits).u32(4), UINT(sizeof(ENHMETAHEADER)));
    if (!header) return available;
    ENHMETAHEADER full{};
    std::memcpy(&full, m->bits.data(), available);
    // An 88-byte header asked for with a size of 108 gives 108 bytes, the last 20 of them zero,
    // though the null query above answers 88.
    const UINT n = std::min<UINT>(size, UINT(sizeof full));
    std::memcpy(header, &full, n);
    return n;
}

HENHMETAFILE WINAPI CopyEnhMetaFileA(HENHMETAFILE metafile, LPCSTR file) {
    auto m = find<EnhMetafile>(metafile);
    if (!m) return nullptr;
    if (file && !writeFile(file, m->bits)) return nullptr;
    return addMetafile(m->bits);
}

HENHMETAFILE WINAPI CopyEnhMetaFileW(HENHMETAFILE metafile, LPCWSTR file) {
    if (!file) return CopyEnhMetaFileA(metafile, nullptr);
    size_t n = 0;
    while (file[n]) ++n;
    return CopyEnhMetaFileA(metafile, toUtf8(file, n).c_str());
}

BOOL WINAPI DeleteEnhMetaFile(HENHMETAFILE metafile) {
    // A handle to another kind of object is not found here and so is left alone.
    return find<EnhMetafile>(metafile) ? removeObject(metafile) : FALSE;
}

BOOL WINAPI PlayEnhMetaFile(HDC hdc, HENHMETAFILE metafile, const RECT* rect) {
    auto m = find<EnhMetafile>(metafile);
    if (!m || !rect || !findDc(hdc)) return FALSE;
    // `m` keeps the bits alive while playing, even should a record delete the handle.
    EnhPlayer player(hdc, m->bits, *rect);
    // FALSE can come after some records were drawn, and what they drew stays.
    return player.play() ? TRUE : FALSE;
}

}  // extern "C"
