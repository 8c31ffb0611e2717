/*
 * Loads the engine library and writes the sample documents, both on first call through
 * function-local statics, so that all later fuzz iterations in the process reuse them.
 */
#include "support/fuzz_host.h"

#include <cstdio>
#include <cstdlib>

#include "samples/samples.h"
#include "vmkch/vmkch.h"

namespace figeng::fuzz {

host::EngineEntry engineEntry() {
    // Static, so the library object outlives the entry handed out; a failed load aborts instead of
    // letting a run pass without the engine.
    static const host::EngineLibrary library;
    if (!library.entry()) {
        std::fprintf(stderr, "fuzz: the engine library cannot be loaded: %s\n", library.error().c_str());
        std::abort();
    }
    return library.entry();
}

const std::vector<std::unique_ptr<host::DocumentBuilder>>& sampleDocuments() {
    static const auto documents = [] {
        std::vector<std::unique_ptr<host::DocumentBuilder>> all;
        for (const host::Sample& sample : host::allSamples()) {
            auto doc = std::make_unique<host::DocumentBuilder>();
            sample.write(*doc);
            all.push_back(std::move(doc));
        }
        return all;
    }();
    return documents;
}

void StoreDeleter::operator()(void* store) const { CHDestroyStore(store); }

}  // namespace figeng::fuzz
