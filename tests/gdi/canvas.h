/*
 * Gives drawing tests a small picture in memory whose pixels can be read back after each call.
 * Setup builds from the output device up to the layer, and teardown takes the same chain apart in
 * reverse. Between the two, a count of live handles is compared, so a test that leaves a handle
 * open fails.
 */
#pragma once
// A memory device context over a 32-bit DIB section, wrapped as a core-library handle, with a
// factory and a window layer drawing on it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "gdi/win32v_factory.h"
#include "gdi/win32v_layer.h"
#include "rxcore/rxcore.h"
#include "viewer/dib_surface.h"
#include "win32/png.h"
#include "win32/win32.h"

namespace kes::testing {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class Canvas : public ::testing::Test {
  protected:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 96;

    void SetUp() override {
        device = RXCreateOutputDevice();
        surface = std::make_unique<figeng::host::DibSurface>(kWidth, kHeight);
        memory = surface->dc();
        // Taken before the context is wrapped, so the count in TearDown matches only if that
        // handle and all later ones are gone.
        handlesBefore = RXGetLiveHandleCount();
        dc = RXCallOutput<RXOutput::WrapDeviceContext>(device, memory);
        // A failure here ends SetUp and skips the test body, but TearDown still runs, with factory
        // and layer still null.
        ASSERT_NE(dc, nullptr);
        clear(kWhite);
        factory = std::make_unique<Win32VFactory>(device);
        layer = factory->createLayer(dc);
        layer->setViewRect(RECT{0, 0, kWidth, kHeight});
    }

    void TearDown() override {
        // The layer goes before the factory that made it and the handle it draws on. The count is
        // checked once all three are gone, and the surface outlives them because it provides the
        // device context.
        layer.reset();
        factory.reset();
        SPDestroyHandle(dc);
        EXPECT_EQ(RXGetLiveHandleCount(), handlesBefore);
        surface.reset();
        RXDestroyOutputDevice(device);
    }

    void clear(COLORREF colour) { surface->clear(colour); }

    // GetPixel returns CLR_INVALID for a point outside the bitmap, and the mask turns that into
    // white, so coordinates must lie within the canvas for a white result to mean anything.
    [[nodiscard]] COLORREF pixel(int x, int y) const { return GetPixel(memory, x, y) & 0xFFFFFF; }

    /// Leaves the picture in the build folder for looking at.
    void save(const std::string& name) const {
        const std::string path = std::string(FIGENG_BINARY_DIR) + "/gdi-" + name + ".png";
        figeng_png::saveRect(memory, RECT{0, 0, kWidth, kHeight}, path.c_str());
    }

    RXDEVICE device = nullptr;
    std::unique_ptr<figeng::host::DibSurface> surface;
    // Borrowed from surface and valid only while it lives; it is not released separately.
    HDC memory = nullptr;
    RXHANDLE dc = nullptr;
    uint32_t handlesBefore = 0;
    std::unique_ptr<Win32VFactory> factory;
    std::unique_ptr<GdiLayer> layer;
};

}  // namespace kes::testing
