#pragma once
// The sample documents: real-looking pages in groups, each written into a chunk store as an import
// filter would.

#include <span>
#include <string>
#include <string_view>

#include "document/document_builder.h"

namespace figeng::host {

struct Sample {
    /// "drawing", "text", "chart", "diagram" or "shapes".
    std::string_view group;
    std::string_view name;
    /// What the page shows, in a line.
    std::string_view title;
    void (*write)(DocumentBuilder& doc);

    /// "group-name", the name of its picture in the gallery.
    std::string id() const { return std::string(group) + "-" + std::string(name); }
};

/// Every sample, grouped, in the order of the gallery.
std::span<const Sample> allSamples();

/// The sample of that id ("drawing-floor-plan") or name ("floor-plan"); null when none has it.
const Sample* findSample(std::string_view idOrName);

namespace samples {
void floorPlan(DocumentBuilder& doc);
void flowSketch(DocumentBuilder& doc);
void poster(DocumentBuilder& doc);
void transformsAndClips(DocumentBuilder& doc);
void letterhead(DocumentBuilder& doc);
void rotatedLabels(DocumentBuilder& doc);
void handbook(DocumentBuilder& doc);
void chartColumns(DocumentBuilder& doc);
void chartStackedBars(DocumentBuilder& doc);
void chartPercentColumns(DocumentBuilder& doc);
void chart3DColumns(DocumentBuilder& doc);
void chartLines(DocumentBuilder& doc);
void chartStackedAreas(DocumentBuilder& doc);
void chartPie(DocumentBuilder& doc);
void chartExplodedPie(DocumentBuilder& doc);
void chartDoughnut(DocumentBuilder& doc);
void chartPieOfPie(DocumentBuilder& doc);
void chartBarOfPie(DocumentBuilder& doc);
void chart3DPie(DocumentBuilder& doc);
void chartRadar(DocumentBuilder& doc);
void chartScatter(DocumentBuilder& doc);
void chartSmoothScatter(DocumentBuilder& doc);
void chartBubble(DocumentBuilder& doc);
void chartStock(DocumentBuilder& doc);
void chartContour(DocumentBuilder& doc);
void chartWireContour(DocumentBuilder& doc);
void chartSecondaryAxis(DocumentBuilder& doc);
void chartLogarithmicAxis(DocumentBuilder& doc);
void chartReversedAxis(DocumentBuilder& doc);
void chartCrowdedAxis(DocumentBuilder& doc);
void blockLists(DocumentBuilder& doc);
void lists(DocumentBuilder& doc);
void cycles(DocumentBuilder& doc);
void snakes(DocumentBuilder& doc);
void colours(DocumentBuilder& doc);
void bulletText(DocumentBuilder& doc);
void conditions(DocumentBuilder& doc);
void composite(DocumentBuilder& doc);
void presetShapes(DocumentBuilder& doc);
}  // namespace samples

}  // namespace figeng::host
