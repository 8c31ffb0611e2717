// The brackets around a layer's clip and mapping and a device context's own mapping and saved
// state, left normally and by a failure.

#include "gdi/scoped_state.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "canvas.h"
#include "gdi/gdi_factory.h"
#include "vector/style/brush.h"

namespace kes::testing {
namespace {

using DeviceScopes = Canvas;

TEST_F(DeviceScopes, TheClipStandsAgainWhenAFailureLeavesTheScope) {
    const std::unique_ptr<GdiRegion> leftHalf = factory->createRectRegion(*layer, 0, 0, 64, kHeight, nullptr);
    const std::unique_ptr<GdiRegion> corner = factory->createRectRegion(*layer, 0, 0, 8, 8, nullptr);
    layer->setClipRegion(*leftHalf, CombineMode::Copy);
    // The lambda gives the guard a scope of its own. Unwinding destroys saved before EXPECT_THROW
    // catches the exception, so the checks below run with the clip already put back.
    const auto failInside = [&] {
        const ScopedClip saved(*layer);
        layer->setClipRegion(*corner, CombineMode::Copy);
        throw std::runtime_error("drawing fails");
    };
    EXPECT_THROW(failInside(), std::runtime_error);

    // The fill covers the whole canvas so that two pixels tell the outcomes apart: with the corner
    // clip still set (40, 40) would stay white, and with no clip at all (100, 40) would turn red.
    const Brush red(kRed, 0);
    layer->drawRectangle(0, 0, kWidth, kHeight, nullptr, &red);
    EXPECT_EQ(pixel(40, 40), kRed);     // inside the left half, outside the corner
    EXPECT_EQ(pixel(100, 40), kWhite);  // outside the left half
}

TEST_F(DeviceScopes, MappingsComeBackAsTheyWereOrAsNamed) {
    MappingMode page(8);
    page.setWindowExt(1440, 1440);
    page.setViewportExt(96, 96);
    layer->setMappingMode(page);
    MappingMode doubled(MappingMode::kTextMode);
    doubled.setViewportExt(2, 2);
    {
        const ScopedMapping deviceUnits(*layer, MappingMode(MappingMode::kTextMode));
        EXPECT_EQ(layer->getMappingMode(), MappingMode(MappingMode::kTextMode));
    }
    EXPECT_EQ(layer->getMappingMode(), page);
    {
        // The third argument names the mapping to leave behind, so the layer ends with doubled
        // although it had page when the scope began.
        const ScopedMapping pageUnits(*layer, page, doubled);
        EXPECT_EQ(layer->getMappingMode(), page);
    }
    EXPECT_EQ(layer->getMappingMode(), doubled);
    EXPECT_EQ(RXCall<RXDc::GetMapMode>(dc), MappingMode::kTextMode);
}

TEST_F(DeviceScopes, AContextsOwnMappingComesBackWhenAFailureLeavesTheScope) {
    // The mode goes first because GDI ignores extent changes unless the mode is isotropic or
    // anisotropic.
    SetMapMode(memory, MM_ANISOTROPIC);
    SetWindowExtEx(memory, 200, 300, nullptr);
    SetViewportExtEx(memory, 100, 150, nullptr);
    SetWindowOrgEx(memory, 10, 20, nullptr);
    SetViewportOrgEx(memory, 5, 6, nullptr);
    const auto failInside = [&] {
        const ScopedDeviceMapping saved(dc);
        EXPECT_EQ(saved.windowOrg().x, 10);
        EXPECT_EQ(saved.windowOrg().y, 20);
        // Switching to MM_TEXT also resets the extents, so the guard has to bring back the extents
        // as well as the mode and the two origins.
        RXCall<RXDc::SetMapMode>(dc, int{MM_TEXT});
        RXCall<RXDc::SetWindowOrgEx>(dc, 0, 0, static_cast<POINT*>(nullptr));
        RXCall<RXDc::SetViewportOrgEx>(dc, 0, 0, static_cast<POINT*>(nullptr));
        throw std::runtime_error("drawing fails");
    };
    EXPECT_THROW(failInside(), std::runtime_error);

    POINT windowOrg{};
    POINT viewportOrg{};
    SIZE windowExt{};
    SIZE viewportExt{};
    GetWindowOrgEx(memory, &windowOrg);
    GetViewportOrgEx(memory, &viewportOrg);
    GetWindowExtEx(memory, &windowExt);
    GetViewportExtEx(memory, &viewportExt);
    EXPECT_EQ(GetMapMode(memory), MM_ANISOTROPIC);
    EXPECT_EQ((std::array<LONG, 8>{windowOrg.x, windowOrg.y, viewportOrg.x, viewportOrg.y, windowExt.cx,
                                   windowExt.cy, viewportExt.cx, viewportExt.cy}),
              (std::array<LONG, 8>{10, 20, 5, 6, 200, 300, 100, 150}));
}

TEST_F(DeviceScopes, SavedStateReturnsToItsOwnLevelPastSavesLeftOpenInside) {
    const COLORREF before = GetTextColor(memory);
    {
        // The guard's save is level 1 and the one made inside is level 2. Undoing only the latest
        // save would bring back red text and leave level 1 on the stack, so the guard has to
        // restore to the level it got itself.
        const ScopedSavedState state(dc);
        RXCall<RXDc::SetTextColor>(dc, COLORREF{kRed});
        RXCall<RXDc::SaveDC>(dc);  // a save that whoever drew inside never undid
        RXCall<RXDc::SetTextColor>(dc, COLORREF{kBlue});
    }
    EXPECT_EQ(GetTextColor(memory), before);
    // Nothing is left saved: the next save is the first level again.
    const int next = SaveDC(memory);
    // This counts on the context having no saved state when the test starts.
    EXPECT_EQ(next, 1);
    RestoreDC(memory, next);
}

}  // namespace
}  // namespace kes::testing
