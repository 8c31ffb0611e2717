#pragma once
// Transparent shapes on a metafile recording. A recording keeps no pixels, so a shape cannot be
// blended with what lies under it when it is drawn; it is recorded instead as an alpha blend of
// the pixels it covers, which the player mixes with whatever is under it then.

#include <cstdint>
#include <functional>

#include "win32/win32.h"

namespace rxcore {

/// Whether a context records a metafile (enhanced or not).
bool isRecording(HDC dc);

/// Draws a shape through draw(context) on a recording with a transparency (1 to 255, 255
/// invisible). bounds holds the shape's defining points in the recording's logical units; the
/// pen may reach beyond them. An enhanced recording gets an alpha blend of the covered pixels; a
/// Windows metafile, which cannot blend, gets the shape itself.
BOOL drawOnRecording(HDC recording, uint8_t transparency, const RECT& bounds,
                     const std::function<BOOL(HDC)>& draw);

}  // namespace rxcore
