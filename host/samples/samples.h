#pragma once
// The sample documents: real-looking pages in groups, each written into a chunk store as an import
// filter would, or, in the metafile group, a metafile stored whole in the document stream.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_builder.h"
#include "figeng/messages.h"
#include "viewer/engine_library.h"

namespace figeng::host {

/// A document that is a metafile stored whole: its layout in the document stream and the code that
/// makes the stream's bytes, drawn at run time by our own code. The engine is lent for metafiles
/// that are its own copies of a page; an empty result means the metafile could not be made.
struct StoredMetafile {
    DocumentType type;
    std::vector<uint8_t> (*bytes)(EngineEntry engine);
};

struct Sample {
    /// "drawing", "text", "metafile", "chart", "diagram" or "shapes".
    std::string_view group;
    std::string_view name;
    /// What the page shows, in a line.
    std::string_view title;
    /// Writes the chunk store; a stored metafile's is left empty.
    void (*write)(DocumentBuilder& doc);
    /// Set for a stored metafile, whose page is the metafile and not the chunk store.
    const StoredMetafile* metafile = nullptr;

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
/// The chunk store of a stored metafile: it holds nothing.
void storedMetafileStore(DocumentBuilder& doc);
std::vector<uint8_t> letterCopy(EngineEntry engine);
std::vector<uint8_t> invoice(EngineEntry engine);
std::vector<uint8_t> weatherForecast(EngineEntry engine);
std::vector<uint8_t> timetable(EngineEntry engine);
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
void chartAreasAndShares(DocumentBuilder& doc);
void chartTicksAndGridlines(DocumentBuilder& doc);
void chartLegends(DocumentBuilder& doc);
void chartDataLabels(DocumentBuilder& doc);
void chartAxisTitles(DocumentBuilder& doc);
void chartMarkers(DocumentBuilder& doc);
void chartStockVolume(DocumentBuilder& doc);
void chartDoughnutRings(DocumentBuilder& doc);
void chartFilledRadar(DocumentBuilder& doc);
void chartFramed(DocumentBuilder& doc);
void chart3DBoxColumns(DocumentBuilder& doc);
void chart3DCylinderColumns(DocumentBuilder& doc);
void chart3DConeColumns(DocumentBuilder& doc);
void chart3DPyramidColumns(DocumentBuilder& doc);
void chart3DEightSidedColumns(DocumentBuilder& doc);
void chart3DCutConeColumns(DocumentBuilder& doc);
void chart3DCutPyramidColumns(DocumentBuilder& doc);
void chart3DBoxBars(DocumentBuilder& doc);
void chart3DCylinderBars(DocumentBuilder& doc);
void chart3DConeBars(DocumentBuilder& doc);
void chart3DPyramidBars(DocumentBuilder& doc);
void chart3DEightSidedBars(DocumentBuilder& doc);
void chart3DCutConeBars(DocumentBuilder& doc);
void chart3DCutPyramidBars(DocumentBuilder& doc);
void chart3DSeriesInDepth(DocumentBuilder& doc);
void chart3DStackedColumns(DocumentBuilder& doc);
void chart3DPercentColumns(DocumentBuilder& doc);
void chart3DStackedBars(DocumentBuilder& doc);
void chart3DPercentBars(DocumentBuilder& doc);
void chart3DLines(DocumentBuilder& doc);
void chart3DAreas(DocumentBuilder& doc);
void chart3DStackedAreas(DocumentBuilder& doc);
void chart3DPercentAreas(DocumentBuilder& doc);
void chart3DTurnedLeft(DocumentBuilder& doc);
void chart3DPerspective(DocumentBuilder& doc);
void blockLists(DocumentBuilder& doc);
void lists(DocumentBuilder& doc);
void cycles(DocumentBuilder& doc);
void snakes(DocumentBuilder& doc);
void colours(DocumentBuilder& doc);
void bulletText(DocumentBuilder& doc);
void conditions(DocumentBuilder& doc);
void composite(DocumentBuilder& doc);
void snakeCorners(DocumentBuilder& doc);
void cycleAngles(DocumentBuilder& doc);
void lineAlignments(DocumentBuilder& doc);
void shrunkLines(DocumentBuilder& doc);
void textBullets(DocumentBuilder& doc);
void textSettings(DocumentBuilder& doc);
void presetsWithText(DocumentBuilder& doc);
void diagramStyles(DocumentBuilder& doc);
void turnedNodes(DocumentBuilder& doc);
void nestingAndLarge(DocumentBuilder& doc);
void presetShapes(DocumentBuilder& doc);
void lineEndSheet(DocumentBuilder& doc);
void fillSheet(DocumentBuilder& doc);
void pictureSheet(DocumentBuilder& doc);
void curveSheet(DocumentBuilder& doc);
void clipSheet(DocumentBuilder& doc);
void penSheet(DocumentBuilder& doc);
void frameBorderSheet(DocumentBuilder& doc);
void textPointSheet(DocumentBuilder& doc);
}  // namespace samples

}  // namespace figeng::host
