#pragma once
// A last pipeline stage that records what it receives through the vector, text, chart, diagram
// and document interfaces into one log, in the order the calls arrive.

#include <memory>

#include "foundation/component/component.h"
#include "foundation/component/component_info.h"
#include "foundation/component/identifier.h"
#include "interfaces/ks_chunker_info.h"
#include "support/recorders/chart_recorder.h"
#include "support/recorders/document_recorder.h"
#include "support/recorders/smart_art_recorder.h"
#include "support/recorders/text_recorder.h"
#include "support/recorders/vect_recorder.h"

namespace figeng::testing {

/// The recorders behind one sink; they outlive the pipeline that calls them.
struct Recorders {
    CallLog log;
    VectRecorder vect{log};
    TextRecorder text{log};
    ChartRecorder chart{log};
    SmartArtRecorder smartArt{log};
    DocumentRecorder document{log};
    /// The previous stage's KSChunkerInfo while connected.
    kes::KSChunkerInfo* info = nullptr;
};

/// Describes a sink that implements the five interfaces, each one unless left out, and asks for
/// KSChunkerInfo when the stage before offers it.
class RecordingSinkInfo final : public kes::SinkComponentInfo {
  public:
    struct Offers {
        bool vect = true;
        bool text = true;
        bool chart = true;
        bool smartArt = true;
        bool document = true;
    };

    explicit RecordingSinkInfo(Recorders& recorders) : RecordingSinkInfo(recorders, Offers{}) {}
    RecordingSinkInfo(Recorders& recorders, Offers offers);
    const kes::Identifier* getIdentifier() const override { return &identifier_; }
    std::unique_ptr<kes::Component> createComponent(kes::Log* owner) const override;

  private:
    kes::StaticIdentifier identifier_;
    Recorders& recorders_;
    Offers offers_;
};

}  // namespace figeng::testing
