#pragma once
// The document and section brackets of a stage.

#include "interfaces/ks_document.h"
#include "support/recorders/call_log.h"

namespace figeng::testing {

using namespace kes;  // the signatures read as in the interface

class DocumentRecorder : public KSDocument {
  public:
    DocumentRecorder() : log(own_) {}
    /// Records into a log shared with other recorders, so that one log keeps their order.
    explicit DocumentRecorder(CallLog& shared) : log(shared) {}
    DocumentRecorder(const DocumentRecorder&) = delete;
    DocumentRecorder& operator=(const DocumentRecorder&) = delete;

    CallLog& log;

    void beginDocument() override;
    void beginSection() override;
    void endSection() override;
    void endDocument() override;

  private:
    CallLog own_;
};

}  // namespace figeng::testing
