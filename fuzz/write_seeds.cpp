// Writes the fuzzers' first inputs into a folder for each target: every sample document encoded as
// a store, a message sequence on each sample, and format codes that documents use.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/fuzz_host.h"
#include "support/fuzz_inputs.h"
#include "support/recorded_metafiles.h"
#include "support/store_codec.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact: in text mode on Windows each 0x0A would be written as 0x0D
// 0x0A and shift all that follows. An existing file of the same name is replaced.
void write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Lays the input out as the value's bytes, one flags byte and, from kFormatCodeOffset, the code's
// UTF-16 units in native byte order. No length or terminator is stored, so the code's length
// follows from the input's size: u"0.00" adds 4 units, which is 8 bytes.
std::vector<uint8_t> formatSeed(double value, uint8_t flags, const std::u16string& code) {
    using namespace figeng::fuzz;
    std::vector<uint8_t> bytes(kFormatCodeOffset + code.size() * sizeof(char16_t));
    std::memcpy(bytes.data(), &value, kFormatValueBytes);
    bytes[kFormatValueBytes] = flags;
    std::memcpy(bytes.data() + kFormatCodeOffset, code.data(), code.size() * sizeof(char16_t));
    return bytes;
}

/// Paint, a background step, a drag, select all, every copy format, a wheel turn, a key, a scroll,
/// a view mode, a zoom and a view command, on the given sample.
std::vector<uint8_t> messageSeed(uint8_t sample) {
    using namespace figeng::fuzz;
    // A negative wheel delta kept as its 16-bit pattern: -120 becomes 65416 (0xFF88).
    constexpr uint16_t kWheelBack = uint16_t(-120);
    constexpr uint8_t kVertical = 1;
    constexpr uint8_t kScrollPageDown = 3;
    constexpr uint16_t kZoomPercent = 200;
    std::vector<uint8_t> bytes{sample};
    const auto step = [&bytes](HostOp op, uint8_t a = 0, uint8_t b = 0, uint16_t c = 0) {
        appendHostStep(bytes, op, a, b, c);
    };
    step(HostOp::Update);
    step(HostOp::BackgroundStep);
    // The drag is a press at 10, 10 and a release at 200, 200 with no move step between them.
    step(HostOp::Mouse, 10, 10, choiceOf(kMouseMessages, WM_LBUTTONDOWN));
    step(HostOp::Mouse, 200, 200, choiceOf(kMouseMessages, WM_LBUTTONUP));
    step(HostOp::SelectAll);
    // Runs after SelectAll, so that there is a selection to copy, and adds one Copy step for each
    // known format in the table.
    for (const uint32_t format : kClipboardFormats)
        if (format != kUnknownClipboardFormat) step(HostOp::Copy, choiceOf(kClipboardFormats, format));
    step(HostOp::Wheel, 20, 20, kWheelBack);
    step(HostOp::Key, choiceOf(kKeys, VK_NEXT));
    step(HostOp::Scroll, kVertical, kScrollPageDown);
    step(HostOp::ViewMode);
    step(HostOp::Zoom, 0, 0, kZoomPercent);
    step(HostOp::ViewCommand);
    step(HostOp::Update);
    return bytes;
}

/// A stored metafile of the type, made from the same drawing as an enhanced and a Windows metafile.
std::vector<uint8_t> storedStream(DocumentType type, const std::vector<uint8_t>& enhanced,
                                  const std::vector<uint8_t>& windows) {
    switch (type) {
        case DocumentType::PlaceableMetafile:
            return figeng::fuzz::withPlaceableHeader(windows);
        case DocumentType::EnhancedMetafile:
            return enhanced;
        // The prefix is all zero bytes; just its length matters to where the Windows metafile
        // starts.
        case DocumentType::PrefixedMetafile: {
            std::vector<uint8_t> prefixed(figeng::fuzz::kMetafilePrefixBytes, 0);
            prefixed.insert(prefixed.end(), windows.begin(), windows.end());
            return prefixed;
        }
        default:
            return windows;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_write_seeds FOLDER\n");
        return 2;
    }
    const fs::path root(argv[1]);
    // The folders must exist before the first write, since an ofstream creates files but not
    // directories. Folders left from an earlier run are accepted.
    for (const char* target : {"chunk_items", "host_messages", "format_codes", "metafile_streams"})
        fs::create_directories(root / target);

    const auto& documents = figeng::fuzz::sampleDocuments();
    for (size_t i = 0; i < documents.size(); ++i) {
        write(root / "chunk_items" / ("sample-" + std::to_string(i)),
              figeng::fuzz::encode(figeng::fuzz::readStore(documents[i]->store())));
        // The sample's index becomes the first byte of the sequence, so one byte has to hold it (0
        // to 255).
        write(root / "host_messages" / ("sample-" + std::to_string(i)), messageSeed(uint8_t(i)));
    }
    const std::u16string codes[] = {
        u"0.00",   u"#,##0;[Red]-#,##0", u"0.0%",        u"# ?/?",  u"0.00E+00", u"dd/mm/yyyy hh:mm:ss",
        u"[h]:mm", u"mmmm d, yyyy",      u"\"Total\" @", u"General"};
    int n = 0;
    // Value and flags are the same for all codes, so these seeds differ in the format code alone.
    for (const auto& code : codes)
        write(root / "format_codes" / ("code-" + std::to_string(n++)), formatSeed(1234.5678, 0, code));
    const auto enhanced = figeng::fuzz::recordedEnhancedMetafile();
    const auto windows = figeng::fuzz::recordedWindowsMetafile();
    uint8_t choice = 0;
    for (const DocumentType type : figeng::fuzz::kStoredMetafileTypes) {
        // The first byte is the type's position in kStoredMetafileTypes and the stream follows it.
        // The counter moves on in the file name below, after this byte is stored, so type-0 starts
        // with byte 0 and type-1 with byte 1.
        std::vector<uint8_t> seed{choice};
        const auto stream = storedStream(type, enhanced, windows);
        seed.insert(seed.end(), stream.begin(), stream.end());
        write(root / "metafile_streams" / ("type-" + std::to_string(choice++)), seed);
    }
    std::printf("seeds written to %s\n", root.string().c_str());
    return 0;
}
