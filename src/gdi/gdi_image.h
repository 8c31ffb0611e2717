#pragma once
// Off-screen images that a layer can draw into.

#include <cstdint>

namespace kes {

/// An off-screen image, in device pixels.
class GdiImage {
  public:
    GdiImage() = default;
    GdiImage(const GdiImage&) = delete;
    GdiImage& operator=(const GdiImage&) = delete;
    virtual ~GdiImage() = default;

    [[nodiscard]] virtual int32_t getWidth() const = 0;
    [[nodiscard]] virtual int32_t getHeight() const = 0;
};

/// An image held in a device bitmap.
class GdiBitmap : public GdiImage {};

}  // namespace kes
