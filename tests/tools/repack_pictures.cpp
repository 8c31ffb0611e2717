// Writes PNG pictures again through the tests' own writer, so that reference pictures kept in the
// repository take no more room than they must. A file is replaced only when the new one decodes to
// the very same pixels and is smaller. Prints each file's sizes and the totals.
//
//     repack_pictures tests/host/reference/*.png tests/host/reference/windows/*.png

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/picture.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: repack_pictures FILE.png...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    uintmax_t before = 0, after = 0;
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        const std::string trial = path + ".repacked";
        const std::optional<figeng_test::Picture> old = figeng_test::readPng(path);
        if (!old || !figeng_test::writePng(trial, *old)) {
            std::fprintf(stderr, "%s: cannot be read or written again\n", path.c_str());
            ++failures;
            continue;
        }
        const std::optional<figeng_test::Picture> again = figeng_test::readPng(trial);
        const uintmax_t oldSize = fs::file_size(path), newSize = fs::file_size(trial);
        std::error_code ignored;
        if (!again || again->width != old->width || again->height != old->height || again->rgb != old->rgb) {
            std::fprintf(stderr, "%s: the new file has other pixels; kept as it was\n", path.c_str());
            fs::remove(trial, ignored);
            ++failures;
            continue;
        }
        before += oldSize;
        if (newSize < oldSize) {
            fs::rename(trial, path);
            after += newSize;
        } else {
            fs::remove(trial, ignored);
            after += oldSize;
        }
        std::printf("%8ju %8ju  %s\n", oldSize, newSize < oldSize ? newSize : oldSize, path.c_str());
    }
    std::printf("%8ju %8ju  in all\n", before, after);
    return failures ? 1 : 0;
}
