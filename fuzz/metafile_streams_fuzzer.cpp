// Stored metafiles of the four document types, with any bytes in their streams: checked as the
// engine checks them before any player, then played by the engine into the sample viewer's window.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <span>
#include <vector>

#include "display/output/stored_metafile_check.h"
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

/// What the check keeps passes it again unchanged: nothing left in it takes a player outside.
void expectCheckedTwice(DocumentType type, std::span<const uint8_t> stream) {
    const size_t prefix = type == DocumentType::PlaceableMetafile  ? figeng::fuzz::kPlaceableHeaderBytes
                          : type == DocumentType::PrefixedMetafile ? figeng::fuzz::kMetafilePrefixBytes
                                                                   : 0;
    if (stream.size() < prefix) return;
    const auto check =
        type == DocumentType::EnhancedMetafile ? kes::checkEnhancedMetafile : kes::checkWindowsMetafile;
    const kes::CheckedMetafile once = check(stream.subspan(prefix));
    if (once.refused()) return;
    const kes::CheckedMetafile twice = check(once.bits);
    if (twice.leftOut != 0 || twice.bits != once.bits) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return -1;
    const auto& types = figeng::fuzz::kStoredMetafileTypes;
    const DocumentType type = types[data[0] % std::size(types)];
    expectCheckedTwice(type, std::span<const uint8_t>(data + 1, size - 1));
    figeng::host::MemoryStream stream(std::vector<uint8_t>(data + 1, data + size));
    figeng::host::Viewer viewer(figeng::fuzz::engineEntry(), pageDocument().store(), 160, 120);
    viewer.record().documentType = uint16_t(type);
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
