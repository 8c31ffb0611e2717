#pragma once
// A sample's document as a viewer opens it: the chunk store that the sample writes and, for a
// stored metafile, the document stream over the metafile's bytes.

#include <cstdint>
#include <optional>
#include <vector>

#include "document/document_builder.h"
#include "figeng/messages.h"
#include "samples/samples.h"
#include "viewer/engine_library.h"
#include "viewer/memory_stream.h"
#include "viewer/viewer.h"

namespace figeng::host {

class SampleDocument {
  public:
    /// Writes the sample; a stored metafile's bytes are made with the engine.
    SampleDocument(const Sample& sample, EngineEntry engine);
    /// A metafile from elsewhere, such as a file, stored whole as a document of the type.
    SampleDocument(DocumentType type, std::vector<uint8_t> bytes);

    /// False when a stored metafile's bytes could not be made.
    bool made() const { return made_; }
    /// The sections a viewer shows: the chunk store's, or the one page of a stored metafile.
    uint16_t sections() const;
    CHSTORE store() const { return doc_.store(); }

    /// Makes the viewer's document this one. The document must outlive the viewer's engine.
    void openIn(Viewer& viewer, uint16_t section = 0);

  private:
    struct Metafile {
        DocumentType type;
        MemoryStream stream;
    };

    DocumentBuilder doc_;
    std::optional<Metafile> metafile_;
    bool made_ = true;
};

}  // namespace figeng::host
