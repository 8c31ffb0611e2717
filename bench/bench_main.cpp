// The engine's speed and memory bounds, measured through DEProc at 1280 by 720 in a release build.
// Prints one line for each bound, "name measured limit", after the absolute times, and fails when
// a bound is passed. Bounds are ratios of two times (or peaks) taken in this one run; the device's
// against Cairo's is taken from passes of the two in turn.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_documents.h"
#include "figeng/messages.h"
#include "figeng/requests.h"
#include "heap_meter.h"
#include "viewer/dib_surface.h"
#include "viewer/engine_library.h"
#include "viewer/viewer.h"
#include "win32/win32.h"

namespace {

using figeng::host::DocumentBuilder;
using figeng::host::Viewer;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

const figeng::host::EngineLibrary& engine() {
    static const figeng::host::EngineLibrary library;
    return library;
}

/// Writes a document of count things (primitives, points, nodes or rows; ignored by fixed pages).
using DocumentWriter = void (*)(DocumentBuilder& doc, uint32_t count);

/// Documents are written once and shared by every measurement.
const DocumentBuilder& document(DocumentWriter write, uint32_t count) {
    static std::map<std::pair<DocumentWriter, uint32_t>, std::unique_ptr<DocumentBuilder>> documents;
    auto& doc = documents[{write, count}];
    if (!doc) {
        doc = std::make_unique<DocumentBuilder>();
        write(*doc, count);
    }
    return *doc;
}

void presetShapes(DocumentBuilder& doc, uint32_t) { figeng::bench::presetShapePage(doc); }
void columnChart(DocumentBuilder& doc, uint32_t) { figeng::bench::columnChart(doc); }

/// Creates the engine, paints the whole page and destroys the engine again.
void firstPaint(const DocumentBuilder& doc) {
    Viewer viewer(engine().entry(), doc.store(), kWidth, kHeight);
    viewer.open(0);
    viewer.paintPage();
    viewer.close();
}

/// A white surface of the page's size.
class Surface : public figeng::host::DibSurface {
  public:
    Surface() : DibSurface(kWidth, kHeight) { clear(RGB(255, 255, 255)); }
};

/// The page's own device calls, recorded by the engine's metafile copy of the whole page.
HENHMETAFILE recordPage(const DocumentBuilder& doc) {
    Viewer viewer(engine().entry(), doc.store(), kWidth, kHeight);
    viewer.open(0);
    viewer.paintPage();
    viewer.send(HostMessage::SelectAll);
    ClipboardRequest request{};
    request.format = uint32_t(ClipboardFormat::EnhancedMetafile);
    const bool copied = viewer.send(HostMessage::Copy, 0, reinterpret_cast<int64_t>(&request)) != 0;
    viewer.close();
    return copied ? static_cast<HENHMETAFILE>(request.result) : nullptr;
}

/// First paints of the document.
void paint(benchmark::State& state, DocumentWriter write, uint32_t count) {
    const auto& doc = document(write, count);
    for (auto _ : state) firstPaint(doc);
}

/// Replays of the document's own device calls onto a bare surface, with no engine.
void replay(benchmark::State& state, DocumentWriter write, uint32_t count) {
    const HENHMETAFILE page = recordPage(document(write, count));
    if (!page) {
        state.SkipWithError("the engine made no metafile of the page");
        return;
    }
    Surface surface;
    const RECT whole{0, 0, kWidth, kHeight};
    for (auto _ : state) PlayEnhMetaFile(surface.dc(), page, &whole);
    DeleteEnhMetaFile(page);
}

constexpr uint32_t kPolygons = 20000;

/// Hexagons of many colours filled through the device, without outlines.
class DevicePolygons {
  public:
    DevicePolygons() : set_(figeng::bench::polygons(kPolygons)) {
        for (uint32_t colour : set_.colours) brushes_.push_back(CreateSolidBrush(colour));
        SelectObject(surface_.dc(), GetStockObject(NULL_PEN));
    }
    ~DevicePolygons() {
        SelectObject(surface_.dc(), GetStockObject(WHITE_BRUSH));
        for (HBRUSH brush : brushes_) DeleteObject(brush);
    }
    DevicePolygons(const DevicePolygons&) = delete;
    DevicePolygons& operator=(const DevicePolygons&) = delete;

    void draw() {
        for (uint32_t i = 0; i < kPolygons; ++i) {
            SelectObject(surface_.dc(), brushes_[i]);
            Polygon(surface_.dc(), reinterpret_cast<const POINT*>(&set_.xy[size_t(i) * 12]), 6);
        }
    }

  private:
    figeng::bench::PolygonSet set_;
    Surface surface_;
    std::vector<HBRUSH> brushes_;
};

/// The same hexagons filled straight through Cairo, as the device's floor.
class CairoPolygons {
  public:
    CairoPolygons()
        : set_(figeng::bench::polygons(kPolygons)),
          surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight)),
          cr_(cairo_create(surface_)) {
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    }
    ~CairoPolygons() {
        cairo_surface_flush(surface_);
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    CairoPolygons(const CairoPolygons&) = delete;
    CairoPolygons& operator=(const CairoPolygons&) = delete;

    void draw() {
        for (uint32_t i = 0; i < kPolygons; ++i) {
            const uint32_t c = set_.colours[i];
            cairo_set_source_rgb(cr_, (c & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c >> 16 & 0xFF) / 255.0);
            const int32_t* p = &set_.xy[size_t(i) * 12];
            cairo_move_to(cr_, p[0], p[1]);
            for (int k = 1; k < 6; ++k) cairo_line_to(cr_, p[2 * k], p[2 * k + 1]);
            cairo_close_path(cr_);
            cairo_fill(cr_);
        }
    }

  private:
    figeng::bench::PolygonSet set_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

template <typename Polygons>
void timePolygons(benchmark::State& state) {
    Polygons drawing;
    for (auto _ : state) drawing.draw();
}

/// The device's time over Cairo's for the same polygons: the median of the ratios of passes
/// taken in pairs, device then Cairo, so that a change of load between passes moves one ratio
/// and not the figure.
double deviceOverCairo() {
    constexpr int kPairs = 21;
    DevicePolygons device;
    CairoPolygons cairo;
    const auto seconds = [](auto& drawing) {
        const auto start = std::chrono::steady_clock::now();
        drawing.draw();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // One pass of each first, so that neither pays for warming the caches in the pairs.
    seconds(device);
    seconds(cairo);
    std::vector<double> ratios;
    for (int i = 0; i < kPairs; ++i) {
        const double d = seconds(device);
        const double c = seconds(cairo);
        ratios.push_back(c > 0 ? d / c : -1);
    }
    std::nth_element(ratios.begin(), ratios.begin() + kPairs / 2, ratios.end());
    return ratios[kPairs / 2];
}

constexpr uint32_t kRepaintedPrimitives = 100000;

void repaint(benchmark::State& state) {
    const auto& doc = document(figeng::bench::mixedPrimitives, kRepaintedPrimitives);
    Viewer viewer(engine().entry(), doc.store(), kWidth, kHeight);
    viewer.open(0);
    viewer.paintPage();
    for (auto _ : state) viewer.update();
    viewer.close();
}

void blit(benchmark::State& state) {
    Surface from;
    Surface to;
    for (auto _ : state) BitBlt(to.dc(), 0, 0, kWidth, kHeight, from.dc(), 0, 0, SRCCOPY);
}

/// Keeps each benchmark's time per iteration, in seconds.
class Collector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred) seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / 1e9;
    }
    std::map<std::string, double> seconds;
};

/// The engine's peak heap for painting the document, beyond what was held before (the store).
size_t paintPeak(const DocumentBuilder& doc) {
    figeng::bench::resetHeapPeak();
    const size_t before = figeng::bench::heapInUse();
    firstPaint(doc);
    return figeng::bench::heapPeak() - before;
}

struct Bound {
    std::string name;
    double measured;
    double limit;
};

void registerCases() {
    using figeng::bench::blockList, figeng::bench::contourChart, figeng::bench::lineChart,
        figeng::bench::mixedPrimitives;
    struct DocumentCase {
        const char* name;
        void (*measure)(benchmark::State&, DocumentWriter, uint32_t);
        DocumentWriter write;
        uint32_t count;
    };
    const DocumentCase documentCases[] = {
        {"paint/mixed/10000", paint, mixedPrimitives, 10000},
        {"paint/mixed/100000", paint, mixedPrimitives, 100000},
        {"floor/mixed/100000", replay, mixedPrimitives, 100000},
        {"paint/shapes", paint, presetShapes, 0},
        {"floor/shapes", replay, presetShapes, 0},
        {"paint/columns", paint, columnChart, 0},
        {"floor/columns", replay, columnChart, 0},
        {"paint/lines/2000", paint, lineChart, 2000},
        {"paint/lines/20000", paint, lineChart, 20000},
        {"paint/contour/20", paint, contourChart, 20},
        {"paint/contour/60", paint, contourChart, 60},
        {"paint/block-list/20", paint, blockList, 20},
        {"paint/block-list/200", paint, blockList, 200},
    };
    for (const DocumentCase& c : documentCases)
        benchmark::RegisterBenchmark(c.name, c.measure, c.write, c.count)->Unit(benchmark::kMillisecond);
    using Timed = void (*)(benchmark::State&);
    const std::pair<const char*, Timed> plain[] = {{"device/polygons", timePolygons<DevicePolygons>},
                                                   {"cairo/polygons", timePolygons<CairoPolygons>},
                                                   {"repaint/mixed/100000", repaint},
                                                   {"blit", blit}};
    for (const auto& [name, function] : plain)
        benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond);
}

/// The timed bounds: each the ratio of two of the collected times, or -1 when one is missing.
std::vector<Bound> timedBounds(const Collector& collector) {
    const auto ratio = [&](const std::string& a, const std::string& b) {
        const auto x = collector.seconds.find(a);
        const auto y = collector.seconds.find(b);
        return x == collector.seconds.end() || y == collector.seconds.end() || y->second <= 0
                   ? -1.0
                   : x->second / y->second;
    };
    // A filtered run takes the bounds whose times it took.
    const auto measured = [&](const std::string& name) { return collector.seconds.count(name) != 0; };
    return {
        {"drawing-over-floor", ratio("paint/mixed/100000", "floor/mixed/100000"), 1.3},
        {"device-over-cairo",
         measured("device/polygons") && measured("cairo/polygons") ? deviceOverCairo() : -1.0, 1.3},
        {"repaint-over-blit", ratio("repaint/mixed/100000", "blit"), 1.5},
        {"drawing-growth", ratio("paint/mixed/100000", "paint/mixed/10000"), 12},
        {"shapes-over-floor", ratio("paint/shapes", "floor/shapes"), 1.5},
        {"chart-over-floor", ratio("paint/columns", "floor/columns"), 2},
        {"chart-growth", ratio("paint/lines/20000", "paint/lines/2000"), 13},
        {"contour-growth", ratio("paint/contour/60", "paint/contour/20"), 13},
        {"diagram-growth", ratio("paint/block-list/200", "paint/block-list/20"), 20},
    };
}

/// The engine's peak heap for a large page against a small one.
Bound memoryBound() {
    const size_t small = paintPeak(document(figeng::bench::mixedPrimitives, 10000));
    const size_t large = paintPeak(document(figeng::bench::mixedPrimitives, 1000000));
    std::printf("peak heap: %zu bytes for 10,000 primitives, %zu for 1,000,000\n", small, large);
    return {"memory-growth", small ? double(large) / double(small) : -1.0, 1.2};
}

/// Prints one line for each bound; returns how many failed. A filtered run leaves out the bounds
/// whose times it did not take.
int report(const std::vector<Bound>& bounds, bool whole) {
    int failed = 0;
    for (const Bound& bound : bounds) {
        if (!whole && bound.measured < 0) continue;
        // A negative figure means a measurement could not be taken: that fails too.
        const bool passed = bound.measured >= 0 && bound.measured <= bound.limit;
        std::printf("%s %.3f %.3g%s\n", bound.name.c_str(), bound.measured, bound.limit,
                    passed ? "" : "  FAILED");
        failed += passed ? 0 : 1;
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    if (!engine().entry()) {
        std::fprintf(stderr, "bench: %s\n", engine().error().c_str());
        return 1;
    }
    registerCases();
    // A filter names timed cases; the memory bound is measured only in a whole run.
    bool whole = true;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_filter", 0) == 0) whole = false;
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::vector<Bound> bounds = timedBounds(collector);
    if (whole) bounds.push_back(memoryBound());
    return report(bounds, whole) ? 1 : 0;
}
