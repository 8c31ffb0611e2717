#pragma once
// What the fuzz targets share: the engine as a viewer loads it, and the sample documents.

#include <cstdint>
#include <memory>
#include <vector>

#include "document/document_builder.h"
#include "viewer/engine_library.h"

namespace figeng::fuzz {

/// DEProc of the engine library of this build; aborts with one line when it cannot be loaded.
host::EngineEntry engineEntry();

/// Every sample written once into a store of its own, in gallery order.
const std::vector<std::unique_ptr<host::DocumentBuilder>>& sampleDocuments();

/// Owns a store made by buildStore.
struct StoreDeleter {
    void operator()(void* store) const;
};
using OwnedStore = std::unique_ptr<void, StoreDeleter>;

}  // namespace figeng::fuzz
