#pragma once
// The document and section brackets that the chunk source sends down the pipeline.

namespace kes {

/// Document brackets (interface id KSDOCUMENT_INTERFACE_ID, version INTERFACE_VERSION).
///
/// The source calls beginDocument before any drawing or text, beginSection after each section
/// header (when the section facts of KSChunkerInfo are readable), and endSection then endDocument
/// once when the document ends.
class KSDocument {
  public:
    virtual ~KSDocument() = default;

    virtual void beginDocument() = 0;
    virtual void beginSection() = 0;
    virtual void endSection() = 0;
    virtual void endDocument() = 0;
};

}  // namespace kes
