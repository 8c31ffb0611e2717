#pragma once
// figview show: one sample in a window of its own, which a user scrolls, zooms, selects in, copies
// from and shows full screen, as a document viewer would.

#include <string>

#include "samples/rendering.h"
#include "samples/samples.h"

namespace figview {

/// The keys the window answers to, for the help text.
extern const char* const kShowKeys;

/// Shows the sample until its window is closed; a section the sample lacks is a bad request.
/// Only Windows has windows to show.
figeng::host::RenderAnswer showSample(const figeng::host::Sample& sample,
                                      const figeng::host::RenderOptions& options);

}  // namespace figview
