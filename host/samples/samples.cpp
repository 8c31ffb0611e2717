#include "samples/samples.h"

#include <array>

namespace figeng::host {

std::span<const Sample> allSamples() {
    static constexpr std::array<Sample, 7> all{{
        {"drawing", "floor-plan", "A flat's floor plan: walls, doors, furniture, hatched and tiled floors",
         samples::floorPlan},
        {"drawing", "flow-sketch",
         "A flow sketch: boxes, a decision, curved connectors with arrows, gradients", samples::flowSketch},
        {"drawing", "poster", "A concert poster: pictures, bitmaps, overlapping see-through circles, a star",
         samples::poster},
        {"drawing", "transforms",
         "A sheet of transforms and clip modes: turned, scaled, sheared and clipped shapes",
         samples::transformsAndClips},
        {"text", "letterhead",
         "A letter on a letterhead: logo, framed paragraphs, bold and italic runs, a link",
         samples::letterhead},
        {"text", "rotated-labels", "A page of labels: wrapped, centred and turned text at every quarter",
         samples::rotatedLabels},
        {"text", "handbook", "A handbook of three sections: title page, contents and a chapter",
         samples::handbook},
    }};
    return all;
}

const Sample* findSample(std::string_view idOrName) {
    for (const Sample& sample : allSamples())
        if (sample.id() == idOrName || sample.name == idOrName) return &sample;
    return nullptr;
}

}  // namespace figeng::host
