// Stored metafiles of the four document types, with any bytes in their streams, played by the
// engine into the sample viewer's window.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <vector>

#include "figeng/messages.h"
#include "samples/sketch.h"
#include "support/fuzz_host.h"
#include "support/fuzz_inputs.h"
#include "support/recorded_metafiles.h"
#include "viewer/memory_stream.h"
#include "viewer/viewer.h"

namespace {

/// The chunk store of a document that holds only its stored metafile: one empty page.
const figeng::host::DocumentBuilder& pageDocument() {
    static const auto doc = [] {
        auto d = std::make_unique<figeng::host::DocumentBuilder>();
        figeng::host::samples::Sketch s(*d);
        s.beginPage(1000, 750);
        s.endPage();
        return d;
    }();
    return *doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return -1;
    figeng::host::MemoryStream stream(std::vector<uint8_t>(data + 1, data + size));
    figeng::host::Viewer viewer(figeng::fuzz::engineEntry(), pageDocument().store(), 160, 120);
    const auto& types = figeng::fuzz::kStoredMetafileTypes;
    viewer.record().documentType = uint16_t(types[data[0] % std::size(types)]);
    viewer.record().documentStream = &stream;
    try {
        viewer.open(0);
    } catch (const std::exception&) {
        return 0;
    }
    viewer.paintPage();
    viewer.close();
    return 0;
}
