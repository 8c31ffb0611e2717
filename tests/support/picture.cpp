#include "support/picture.h"

#include <zlib.h>

#include <cstdlib>

namespace {
/// stb's writer hands the filtered rows to this and frees the result with free().
unsigned char* deflateRows(unsigned char* data, int length, int* outLength, int quality) {
    uLongf size = compressBound(uLong(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out || compress2(out, &size, data, uLong(length), quality) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = int(size);
    return out;
}
}  // namespace

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_ZLIB_COMPRESS deflateRows
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace figeng_test {

namespace {
constexpr int kChannels = 3;
/// zlib's strongest deflate: reference pictures are kept in the repository.
constexpr int kCompression = 9;
}  // namespace

std::optional<Picture> readPng(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, kChannels);
    if (!pixels) return std::nullopt;
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgb.assign(pixels, pixels + size_t(width) * size_t(height) * kChannels);
    stbi_image_free(pixels);
    return picture;
}

bool writePng(const std::string& path, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != size_t(picture.width) * size_t(picture.height) * kChannels)
        return false;
    stbi_write_png_compression_level = kCompression;
    return stbi_write_png(path.c_str(), picture.width, picture.height, kChannels, picture.rgb.data(),
                          picture.width * kChannels) != 0;
}

}  // namespace figeng_test
