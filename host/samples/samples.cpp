/*
 * Holds the fixed table of sample documents and looks entries up in it. Each row joins a group, a
 * name and a title to the function that writes the chunk store; the metafile rows also point to a
 * record that pairs a document type with the function that makes the bytes. The table holds only
 * pointers to these functions, so listing or searching it draws nothing; SampleDocument calls them
 * when a document is built. The lookup walks the same view that callers get, so both lead to the
 * same objects.
 */
#include "samples/samples.h"

#include <array>

namespace figeng::host {
namespace {

// The type travels with the bytes: SampleDocument keeps the two together and passes them to the
// viewer, so each type must name the layout that its function really returns. The records stand at
// namespace scope because the constexpr table below stores their addresses, which must be
// constants, and because its rows keep plain pointers that need them to live as long as the table.
constexpr StoredMetafile kLetterCopy{DocumentType::EnhancedMetafile, samples::letterCopy};
constexpr StoredMetafile kInvoice{DocumentType::PlaceableMetafile, samples::invoice};
constexpr StoredMetafile kWeather{DocumentType::PrefixedMetafile, samples::weatherForecast};
constexpr StoredMetafile kTimetable{DocumentType::Metafile, samples::timetable};

}  // namespace

// The span views a function-local static, so it and pointers to its elements stay valid until the
// program ends. Callers may keep either without copying and have nothing to free.
std::span<const Sample> allSamples() {
    // The size is written by hand and must change with the rows: a 52nd row would not compile,
    // while one too few would leave a last Sample with empty strings and a null write, which
    // SampleDocument would call. A row without a fifth value gets a null metafile, which tells
    // SampleDocument that the page comes from the chunk store. A metafile row still needs its
    // write function, since the constructor calls it in either case.
    static constexpr std::array<Sample, 51> all{{
        {"drawing", "floor-plan", "A flat's floor plan: walls, doors, furniture, hatched and tiled floors",
         samples::floorPlan},
        {"drawing", "flow-sketch",
         "A flow sketch: boxes, a decision, curved connectors with arrows, gradients", samples::flowSketch},
        {"drawing", "poster", "A concert poster: pictures, bitmaps, overlapping see-through circles, a star",
         samples::poster},
        {"drawing", "transforms",
         "A sheet of transforms and clip modes: turned, scaled, sheared and clipped shapes",
         samples::transformsAndClips},
        {"drawing", "line-ends", "Every kind of line end at three sizes", samples::lineEndSheet},
        {"drawing", "fills", "Gradients at six angles and three centres, hatches on both backgrounds, patterns",
         samples::fillSheet},
        {"drawing", "pictures", "Bitmaps of 1, 4, 8 and 24 bits, and picture fills stretched and tiled",
         samples::pictureSheet},
        {"drawing", "curves", "Rounded boxes, pies, chords and arcs, turned, sheared and mirrored",
         samples::curveSheet},
        {"drawing", "clip-paths", "A star clipped with a bar in each of the five clip modes", samples::clipSheet},
        {"drawing", "pens", "Pens of every style and width, every cap and join, and see-through pens",
         samples::penSheet},
        {"text", "letterhead",
         "A letter on a letterhead: logo, framed paragraphs, bold and italic runs, a link",
         samples::letterhead},
        {"text", "rotated-labels", "A page of labels: wrapped, centred and turned text at every quarter",
         samples::rotatedLabels},
        {"text", "handbook", "A handbook of three sections: title page, contents and a chapter",
         samples::handbook},
        {"text", "frame-borders", "Text frames with every border code, and one of mixed sides",
         samples::frameBorderSheet},
        {"text", "text-at-point", "Text at a point in nine alignments, with decorations and turns",
         samples::textPointSheet},
        {"metafile", "letter-copy",
         "The letter on a letterhead as the engine copies it: an enhanced metafile",
         samples::storedMetafileStore, &kLetterCopy},
        {"metafile", "invoice", "A printer's invoice: letterhead, table of lines, totals, a paid stamp",
         samples::storedMetafileStore, &kInvoice},
        {"metafile", "weather", "A week's weather: day cards, a temperature chart, a rain radar picture",
         samples::storedMetafileStore, &kWeather},
        {"metafile", "timetable",
         "A bus timetable: the route and its stops, a table of times, a code to scan",
         samples::storedMetafileStore, &kTimetable},
        {"chart", "columns", "Clustered columns: three regions' sales over four quarters",
         samples::chartColumns},
        {"chart", "stacked-bars", "Stacked bars: the same sales piled up by quarter",
         samples::chartStackedBars},
        {"chart", "percent-columns", "Columns stacked to 100 percent: each region's share of a quarter",
         samples::chartPercentColumns},
        {"chart", "3d-columns", "Clustered columns in three dimensions, on walls and a floor",
         samples::chart3DColumns},
        {"chart", "lines", "Lines with markers: visitors to two venues over six months", samples::chartLines},
        {"chart", "stacked-areas", "Stacked areas: energy by source over five years",
         samples::chartStackedAreas},
        {"chart", "pie", "A pie of a household budget, with percentages and a legend", samples::chartPie},
        {"chart", "exploded-pie", "A pie whose largest slice is pulled out", samples::chartExplodedPie},
        {"chart", "doughnut", "A doughnut of two rings, one year each", samples::chartDoughnut},
        {"chart", "pie-of-pie", "A pie whose three smallest slices are shown again in a second pie",
         samples::chartPieOfPie},
        {"chart", "bar-of-pie", "A pie whose three smallest slices are shown again in a stacked bar",
         samples::chartBarOfPie},
        {"chart", "3d-pie", "A pie in three dimensions", samples::chart3DPie},
        {"chart", "radar", "A radar of two cars over six qualities", samples::chartRadar},
        {"chart", "scatter", "Scatter points joined by straight lines", samples::chartScatter},
        {"chart", "smooth-scatter", "Scatter points joined by smoothed lines", samples::chartSmoothScatter},
        {"chart", "bubble", "Bubbles whose areas follow a third value", samples::chartBubble},
        {"chart", "stock", "Candles of a week's share prices: high, low, open and close",
         samples::chartStock},
        {"chart", "contour", "A contour surface in filled height bands", samples::chartContour},
        {"chart", "wire-contour", "A contour surface drawn as band outlines", samples::chartWireContour},
        {"chart", "secondary-axis", "Columns of rain and a line of temperature on a second value axis",
         samples::chartSecondaryAxis},
        {"chart", "logarithmic-axis", "A line on a logarithmic value axis", samples::chartLogarithmicAxis},
        {"chart", "reversed-axis", "Bars on a reversed value axis", samples::chartReversedAxis},
        {"chart", "crowded-axis", "Columns for each day of a month, under a crowded category axis",
         samples::chartCrowdedAxis},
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
        {"shapes", "presets", "Every preset shape, sixteen to a page by code, with its class name",
         samples::presetShapes},
    }};
    return all;
}

// Compares whole strings, case included, and tests both the id and the name of a row before moving
// on, so the first row that matches wins. "pie" and "chart-pie" both give the chart's pie, never
// "pie-of-pie", while "chart" alone gives null. No two rows share a name; if two groups did, the
// bare name would reach only the earlier row and the later one would need its id.
const Sample* findSample(std::string_view idOrName) {
    // Bound by reference because the address is returned: it must be that of the table's element,
    // not of a copy that ends with the iteration.
    for (const Sample& sample : allSamples())
        if (sample.id() == idOrName || sample.name == idOrName) return &sample;
    return nullptr;
}

}  // namespace figeng::host
