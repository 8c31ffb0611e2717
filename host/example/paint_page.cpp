// The smallest host: it writes a one-page drawing into a chunk store as an import filter would,
// loads the engine, creates a display of the page, paints it and saves what the window shows.
//
//   paint_page OUT.png

#include <cstdio>

#include "document/document_builder.h"
#include "figeng/figeng.h"
#include "samples/sketch.h"
#include "viewer/engine_library.h"
#include "viewer/viewer.h"

using namespace figeng::host;
using samples::rgb;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_page OUT.png\n");
        return 2;
    }

    // A page of 400 by 300 units at 100 to the inch: a filled box, a circle and a line.
    DocumentBuilder document;
    samples::Sketch page(document);
    page.beginPage(400, 300);
    page.pen(rgb(30, 60, 140), 3);
    page.fill(rgb(200, 220, 250));
    page.rectangle(40, 40, 240, 180);
    page.fill(rgb(250, 200, 80), 96);
    page.ellipse(180, 100, 340, 260);
    page.pen(rgb(200, 40, 40), 1, samples::Line::Dash);
    page.line(40, 260, 360, 40);
    page.endPage();

    // The engine is a shared library with one entry, DEProc.
    const EngineLibrary engine;
    if (!engine.entry()) {
        std::fprintf(stderr, "paint_page: %s\n", engine.error().c_str());
        return 1;
    }

    // The viewer owns the display record and a window of 480 by 360 pixels; open sends the
    // engine its create message, paintPage paints and sends background steps until the page is
    // whole, close destroys the engine.
    Viewer viewer(engine.entry(), document.store(), 480, 360);
    viewer.open(0);
    viewer.paintPage();
    const bool saved = viewer.savePng(argv[1]);
    viewer.close();
    if (!saved) {
        std::fprintf(stderr, "paint_page: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
