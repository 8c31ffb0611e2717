#pragma once
// The engine's one entry. The host calls it on its own window thread only; the engine creates no
// threads and takes no locks, and the full-screen view re-enters it from a nested message loop.

#include <cstdint>

#include "figeng/display_record.h"
#include "figeng/export.h"

extern "C" {

/// Handles one HostMessage, or a window message of the record's viewer window. Nothing is caught:
/// an engine error raised while creating or initialising an engine reaches the host.
FIGENG_EXPORT int64_t DEProc(uint16_t message, uint64_t wParam, int64_t lParam, DisplayRecord* record);

/// The window procedure of the full-screen view's popup (window class "KSXFullScreen"); window is
/// the popup's HWND. The engine registers the class and creates the popup itself.
FIGENG_EXPORT int64_t KSXFullScreenWndProc(void* window, uint32_t message, uint64_t wParam, int64_t lParam);
}
