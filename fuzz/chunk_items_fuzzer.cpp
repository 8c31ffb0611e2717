// Documents whose chunk items are mutated with knowledge of their structure, drawn through DEProc
// section by section, to pixels, as the sample viewer shows them.

#include <cstddef>
#include <cstdint>
#include <exception>

#include "support/fuzz_host.h"
#include "support/store_codec.h"
#include "viewer/viewer.h"

#if defined(FIGENG_FUZZING)
#include "support/store_mutator.h"

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return figeng::fuzz::mutateStore(data, size, maxSize, seed);
}
#endif

namespace {

constexpr uint16_t kMostSections = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace figeng::fuzz;
    StoreBytes bytes;
    if (!decode({data, size}, bytes)) return -1;
    const OwnedStore store(buildStore(bytes));
    if (!store) return -1;
    figeng::host::Viewer viewer(engineEntry(), store.get(), 160, 120);
    const uint16_t sections = viewer.sectionCount() < kMostSections ? viewer.sectionCount() : kMostSections;
    for (uint16_t section = 0; section < sections; ++section) {
        try {
            viewer.open(section);
        } catch (const std::exception&) {
            // An engine that cannot be made or initialised tells its host by an exception.
            continue;
        }
        viewer.paintPage();
        viewer.close();
    }
    return 0;
}
