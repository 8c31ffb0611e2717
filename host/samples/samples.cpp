#include "samples/samples.h"

#include <array>

namespace figeng::host {

std::span<const Sample> allSamples() {
    static constexpr std::array<Sample, 15> all{{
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
        {"diagram", "block-lists",
         "Block lists of one, five and thirty items, drawn with the built-in layout", samples::blockLists},
        {"diagram", "lists", "Five steps as a horizontal and as a vertical list", samples::lists},
        {"diagram", "cycles", "Stations round a cycle, without and with a centre", samples::cycles},
        {"diagram", "snakes", "Tiles snaking in rows, and in columns that turn back", samples::snakes},
        {"diagram", "colours", "Steps coloured by repeat, span and cycle", samples::colours},
        {"diagram", "bullet-text", "Boxes of nested points, each set as large as it fits",
         samples::bulletText},
        {"diagram", "conditions", "A row for a few items, a snake for many, from one definition",
         samples::conditions},
        {"diagram", "composite", "A heading over two panels, placed by constraints", samples::composite},
    }};
    return all;
}

const Sample* findSample(std::string_view idOrName) {
    for (const Sample& sample : allSamples())
        if (sample.id() == idOrName || sample.name == idOrName) return &sample;
    return nullptr;
}

}  // namespace figeng::host
