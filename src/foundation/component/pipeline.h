#pragma once
// Chains components into stages, wires neighbouring stages by interface id and version, hands the
// components the properties their descriptions declare, runs the one active component in steps, and
// keeps the log into which every component writes.

#include <cstdint>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "foundation/component/active_component.h"
#include "foundation/component/component_info.h"
#include "foundation/component/interface_ids.h"
#include "foundation/component/log.h"
#include "foundation/component/pipeline_stage.h"
#include "foundation/text/wstring.h"

namespace kes {

class Component;
class KSActiveComponent;

/// The owner fills the stages, sets the properties, connects, asks for the interfaces exported to it,
/// then calls executeFirst and executeNext until a step returns RESULT_DOCUMENT_FINISHED, and
/// disconnects. A failed connect is not undone: components told their neighbours keep them, so a
/// second connect fails with ERROR_CONNECTION. A step that throws skips the remaining
/// endExecute calls.
class Pipeline final : public Log {
  public:
    /// The largest middle-stage index.
    static constexpr int kMaxMiddleStage = 100;

    Pipeline();
    ~Pipeline() override;

    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    /// The source stage: outputs, no inputs.
    PipelineStage* getFirstStage() const { return firstStage_.get(); }
    /// The sink stage: inputs, no outputs.
    PipelineStage* getLastStage() const { return lastStage_.get(); }
    /// Middle stage 0..100, creating the missing ones up to it; other indices are ERROR_INVALID_STATE.
    PipelineStage* getStage(int index);

    /// Stores the value; while connected a changed value reaches every component that declares the
    /// id before the call returns. Returns the value replaced, or 0 for a new id. An equal value
    /// returns 0 and delivers nothing, even when it is a pointer whose target has changed.
    uint64_t setProperty(uint32_t id, uint64_t value);
    /// setProperty for a pointer property; returns the pointer replaced.
    template <class T>
    T* setProperty(PointerProperty<T> property, std::type_identity_t<T>* value) {
        return property.decode(setProperty(property.id, property.encode(value)));
    }
    /// The table's entry for the id, or null.
    const PropertyDescriptor* findProperty(uint32_t id) const;

    void connect();
    /// Stops every component and forgets the neighbours; nothing when not connected.
    void disconnect();

    /// Starts a rendering: empties the log, then runs the driver's first step. Returns 0 while there
    /// is more to do, 452 at the end, or the code of the Exception that stopped the step (logged).
    /// Any other exception is logged and passed on. Not connected: ERROR_INVALID_STATE.
    StepStatus executeFirst();
    /// The next step, as executeFirst. Before executeFirst: ERROR_INVALID_STATE; once a step has
    /// returned 452 it returns 452 without calling any component.
    StepStatus executeNext();

    /// The first component's answer in the first, last, then middle stages, or null.
    void* findExportedInterface(uint32_t id, uint32_t version) const;

    /// findExportedInterface for the interface type, or null.
    template <class Interface>
    Interface* find() const {
        return static_cast<Interface*>(
            findExportedInterface(InterfaceId<Interface>::value, INTERFACE_VERSION));
    }

    /// The log as a zero-terminated text while connected and not empty; otherwise null.
    const char16_t* getLogText() const;
    /// Counts since the last executeFirst.
    int32_t warningCount() const { return warningCount_; }
    int32_t errorCount() const { return errorCount_; }

    void message(const char16_t* text) override;
    void message(const char* text) override;
    void warning(const char16_t* text) override;
    void warning(const char* text) override;
    void error(const Exception& e) override;
    void error(const char16_t* text) override;
    void error(const char* text) override;

  private:
    /// First, middle stages in index order, last: the order of the data.
    std::vector<PipelineStage*> chainOrder() const;
    /// First, last, middle stages in index order: the order of lookups and deliveries.
    std::vector<PipelineStage*> ownerOrder() const;

    void wire(const PipelineStage& earlier, const PipelineStage& later);
    /// One declared property (or ALL_PROPERTIES) from the table to one component.
    void deliverProperties(Component& component, uint32_t id);
    PropertyDescriptor* tableEntry(uint32_t id);
    StepStatus runStep(bool first, const char* unknownFailure);

    /// Starts a log entry: a line feed unless the log is empty.
    void beginEntry();
    /// A null text writes nothing.
    template <typename Text>
    void appendEntry(const char* prefix, const Text* text);

    std::unique_ptr<PipelineStage> firstStage_;
    std::vector<std::unique_ptr<PipelineStage>> middleStages_;
    std::unique_ptr<PipelineStage> lastStage_;
    KSActiveComponent* activeComponent_ = nullptr;
    /// Ids are unique; entries keep their address while the pipeline lives.
    std::deque<PropertyDescriptor> properties_;
    WString logText_;
    int32_t warningCount_ = 0;
    int32_t errorCount_ = 0;
    bool connected_ = false;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace kes
