/*
 * Builds a document from a sample or from ready metafile bytes, counts its sections, and hands any
 * metafile stream to a viewer before opening a section.
 */
#include "samples/sample_document.h"

#include <utility>

namespace figeng::host {

SampleDocument::SampleDocument(const Sample& sample, EngineEntry engine) {
    sample.write(doc_);
    if (sample.metafile) {
        std::vector<uint8_t> bytes = engine ? sample.metafile->bytes(engine) : std::vector<uint8_t>{};
        made_ = !bytes.empty();
        metafile_.emplace(Metafile{sample.metafile->type, MemoryStream(std::move(bytes))});
    }
}

SampleDocument::SampleDocument(DocumentType type, std::vector<uint8_t> bytes) {
    metafile_.emplace(Metafile{type, MemoryStream(std::move(bytes))});
}

uint16_t SampleDocument::sections() const {
    if (metafile_) return 1;
    uint16_t n = 0;
    // Probes sections from 0 until the store refuses one: if 0 to 2 answer, n ends at 3. The
    // 0xFFFF bound keeps n from wrapping to 0.
    for (CHSectionInfo info{}; CHGetSectionInfo(doc_.store(), n, &info) == CH_OK && n < 0xFFFF;) ++n;
    return n;
}

void SampleDocument::openIn(Viewer& viewer, uint16_t section) {
    if (metafile_) viewer.storeMetafile(metafile_->type, metafile_->stream);
    viewer.open(section);
}

}  // namespace figeng::host
