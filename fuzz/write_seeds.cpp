// Writes the fuzzers' first inputs into a folder for each target: every sample document encoded as
// a store, a message sequence on each sample, and format codes that documents use.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/fuzz_host.h"
#include "support/recorded_metafiles.h"
#include "support/store_codec.h"

namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> formatSeed(double value, uint8_t flags, const std::u16string& code) {
    std::vector<uint8_t> bytes(9 + code.size() * 2);
    std::memcpy(bytes.data(), &value, sizeof value);
    bytes[8] = flags;
    std::memcpy(bytes.data() + 9, code.data(), code.size() * 2);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_write_seeds FOLDER\n");
        return 2;
    }
    const fs::path root(argv[1]);
    for (const char* target : {"chunk_items", "host_messages", "format_codes", "metafile_streams"})
        fs::create_directories(root / target);

    const auto& documents = figeng::fuzz::sampleDocuments();
    for (size_t i = 0; i < documents.size(); ++i) {
        write(root / "chunk_items" / ("sample-" + std::to_string(i)),
              figeng::fuzz::encode(figeng::fuzz::readStore(documents[i]->store())));
        // Paint, background steps, a drag, select all, every copy format, a wheel turn and keys.
        write(root / "host_messages" / ("sample-" + std::to_string(i)),
              {uint8_t(i), 0, 0,  0, 0,  0,  1,    0,    0, 0,  0, 3, 10, 10, 1, 0, 3, 200, 200,
               2,          0, 11, 0, 0,  0,  0,    12,   0, 0,  0, 0, 12, 1,  0, 0, 0, 12,  2,
               0,          0, 0,  4, 20, 20, 0x88, 0xFF, 5, 1,  0, 0, 0,  6,  1, 3, 0, 0,   7,
               0,          0, 0,  0, 8,  0,  0,    200,  0, 10, 0, 0, 0,  0,  0, 0, 0, 0,   0});
    }
    const std::u16string codes[] = {
        u"0.00",   u"#,##0;[Red]-#,##0", u"0.0%",        u"# ?/?",  u"0.00E+00", u"dd/mm/yyyy hh:mm:ss",
        u"[h]:mm", u"mmmm d, yyyy",      u"\"Total\" @", u"General"};
    int n = 0;
    for (const auto& code : codes)
        write(root / "format_codes" / ("code-" + std::to_string(n++)), formatSeed(1234.5678, 0, code));
    // The four document types, in the order of the target's first byte.
    const auto enhanced = figeng::fuzz::recordedEnhancedMetafile();
    const auto windows = figeng::fuzz::recordedWindowsMetafile();
    std::vector<uint8_t> prefixed(8, 0);
    prefixed.insert(prefixed.end(), windows.begin(), windows.end());
    const std::vector<uint8_t> streams[] = {figeng::fuzz::withPlaceableHeader(windows), enhanced, windows,
                                            prefixed};
    for (uint8_t type = 0; type < 4; ++type) {
        std::vector<uint8_t> seed{type};
        seed.insert(seed.end(), streams[type].begin(), streams[type].end());
        write(root / "metafile_streams" / ("type-" + std::to_string(type)), seed);
    }
    std::printf("seeds written to %s\n", root.string().c_str());
    return 0;
}
