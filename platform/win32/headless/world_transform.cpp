// The graphics mode, the world transform that advanced mode allows, the arc direction and the
// mitre limit: drawing state kept with the context and saved with it.

#include <cmath>
#include <utility>

#include "dc.h"
#include "metafile_recorder.h"

using namespace headless;

namespace {

constexpr XFORM kIdentity{1, 0, 0, 1, 0, 0};

/// A transform that maps the plane onto itself: finite, and not squashing it to a line.
bool usable(const XFORM& x) {
    const double determinant = double(x.eM11) * x.eM22 - double(x.eM12) * x.eM21;
    return determinant != 0 && std::isfinite(determinant) && std::isfinite(x.eDx) && std::isfinite(x.eDy);
}

/// Sets a mode of a context's state when the value is one of the two it may take; returns the
/// mode it had, or 0.
int exchangeMode(HDC hdc, int DcState::*mode, int value, int first, int second) {
    auto dc = findDc(hdc);
    if (!dc || (value != first && value != second)) return 0;
    return std::exchange(dc->state.*mode, value);
}

/// The context of a handle when it is in advanced mode, else null.
std::shared_ptr<Dc> advancedDc(HDC hdc) {
    auto dc = findDc(hdc);
    return dc && dc->state.graphicsMode == GM_ADVANCED ? dc : nullptr;
}

}  // namespace

extern "C" {

// Back in compatible mode the world stays as it was, as on the system's own device.
int WINAPI SetGraphicsMode(HDC hdc, int mode) {
    return exchangeMode(hdc, &DcState::graphicsMode, mode, GM_COMPATIBLE, GM_ADVANCED);
}

int WINAPI GetGraphicsMode(HDC hdc) {
    auto dc = findDc(hdc);
    return dc ? dc->state.graphicsMode : 0;
}

BOOL WINAPI SetWorldTransform(HDC hdc, const XFORM* xform) {
    auto dc = advancedDc(hdc);
    if (!dc || !xform || !usable(*xform)) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->transform(meta::Emr::SetWorldTransform, *xform, 0);
    dc->state.mapping.world = *xform;
    return TRUE;
}

BOOL WINAPI GetWorldTransform(HDC hdc, LPXFORM xform) {
    auto dc = findDc(hdc);
    if (!dc || !xform) return FALSE;
    *xform = dc->state.mapping.world;
    return TRUE;
}

// Unlike setting one, combining a transform is allowed in either mode.
BOOL WINAPI ModifyWorldTransform(HDC hdc, const XFORM* xform, DWORD mode) {
    auto dc = findDc(hdc);
    if (!dc) return FALSE;
    XFORM& world = dc->state.mapping.world;
    XFORM next{};
    switch (mode) {
        case MWT_IDENTITY:
            next = kIdentity;
            break;
        case MWT_LEFTMULTIPLY:
            if (!xform) return FALSE;
            next = combined(*xform, world);
            break;
        case MWT_RIGHTMULTIPLY:
            if (!xform) return FALSE;
            next = combined(world, *xform);
            break;
        default:
            return FALSE;
    }
    if (!usable(next)) return FALSE;
    if (auto* m = meta::recorderOf(hdc))
        m->transform(meta::Emr::ModifyWorldTransform, mode == MWT_IDENTITY ? kIdentity : *xform, mode);
    world = next;
    return TRUE;
}

BOOL WINAPI CombineTransform(LPXFORM result, const XFORM* first, const XFORM* second) {
    if (!result || !first || !second) return FALSE;
    *result = combined(*first, *second);
    return TRUE;
}

int WINAPI SetArcDirection(HDC hdc, int direction) {
    const int previous =
        exchangeMode(hdc, &DcState::arcDirection, direction, AD_COUNTERCLOCKWISE, AD_CLOCKWISE);
    if (auto* m = previous ? meta::recorderOf(hdc) : nullptr)
        m->value(meta::Emr::SetArcDirection, uint32_t(direction));
    return previous;
}

int WINAPI GetArcDirection(HDC hdc) {
    auto dc = findDc(hdc);
    return dc ? dc->state.arcDirection : 0;
}

BOOL WINAPI SetMiterLimit(HDC hdc, FLOAT limit, PFLOAT previous) {
    auto dc = findDc(hdc);
    if (!dc || !(limit >= 1)) return FALSE;
    if (auto* m = meta::recorderOf(hdc)) m->miterLimit(limit);
    if (previous) *previous = dc->miterLimit;
    dc->miterLimit = limit;
    return TRUE;
}

BOOL WINAPI GetMiterLimit(HDC hdc, PFLOAT limit) {
    auto dc = findDc(hdc);
    if (!dc || !limit) return FALSE;
    *limit = dc->miterLimit;
    return TRUE;
}

}  // extern "C"
