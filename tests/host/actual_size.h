#pragma once
// A document painted through DEProc at actual size in a window of 440 by 340 pixels: at 96 units
// to the inch one unit is one pixel, and a page of 400 by 300 lies at (20, 20).

#include <cstdint>
#include <vector>

#include "document/document_builder.h"
#include "viewer/engine_library.h"
#include "viewer/viewer.h"

namespace figeng_test {

constexpr int kActualSizeWidth = 440;
constexpr int kActualSizeHeight = 340;

/// The window's pixels, 0x00RRGGBB, row by row from the top.
inline std::vector<uint32_t> paintAtActualSize(const figeng::host::EngineLibrary& engine,
                                               figeng::host::DocumentBuilder& doc) {
    figeng::host::ViewSettings settings;
    settings.viewMode = uint32_t(ViewMode::ActualSize);
    figeng::host::Viewer viewer(engine.entry(), doc.store(), kActualSizeWidth, kActualSizeHeight, settings);
    viewer.open();
    viewer.paintPage();
    return viewer.capture();
}

}  // namespace figeng_test
