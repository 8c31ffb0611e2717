#pragma once
// The base of every pipeline component. The pipeline starts and stops a component, hands it its
// declared properties and the interfaces of its neighbours, asks it for the interfaces it offers,
// tells it its neighbour stages and brackets every execute step.

#include <cstdint>

namespace kes {

class ComponentInfo;
class Log;
class PipelineStage;

class Component {
  public:
    /// `owner` is the pipeline, where warnings and errors go; `info` is the description (not owned).
    Component(Log* owner, const ComponentInfo* info) : owner_(owner), info_(info) {}
    /// For a component whose description is known only later: see setInfo.
    explicit Component(Log* owner) : Component(owner, nullptr) {}
    virtual ~Component() = default;

    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Called once at the end of connecting, when every property and interface is in place.
    virtual void start() = 0;
    /// Called first thing when disconnecting: releases what start prepared.
    virtual void stop() = 0;
    // Interfaces pass as void*: they share no base type and (id, version) alone names them, so the
    // typed ends are offerInterface and takeInterface (interface_ids.h) and Pipeline::find.
    /// The interface (id, version) this component offers to the stage before it, or null.
    virtual void* getInterface(uint32_t id, uint32_t version) = 0;
    /// An interface this component offers to every later stage, or null.
    virtual void* getProvidedInterface(uint32_t id, uint32_t version) = 0;
    /// An interface offered to the pipeline's owner, or null. A driver answers (6000, 0xF040).
    virtual void* getExportedInterface(uint32_t id, uint32_t version) = 0;
    /// A declared property: while connecting, and again whenever its value changes while connected.
    virtual void setProperty(uint32_t id, uint64_t value) = 0;
    /// A required interface found in a previous stage; valid until disconnect.
    virtual void setRequiredInterface(uint32_t id, uint32_t version, void* iface) = 0;
    /// A used interface found in the next stage; valid until disconnect.
    virtual void setUsedInterface(uint32_t id, uint32_t version, void* iface) = 0;

    /// Stores the neighbour stages; either may be null. Refuses (ERROR_CONNECTION) a component that
    /// already has a neighbour, a previous stage when the description has no inputs and a next stage
    /// when it has no outputs. The previous side is checked and stored before the next side.
    virtual void connect(PipelineStage* previous, PipelineStage* next);
    /// Forgets the neighbours only; a component that must forget more does so in stop.
    virtual void disconnect();
    /// Around every execute step; `first` is true for the first step. Nothing by default.
    virtual void beginExecute(bool first);
    virtual void endExecute();

    /// Sets the description once; a second call is ERROR_INVALID_STATE and keeps the first.
    void setInfo(const ComponentInfo* info);

    Log* getOwner() const { return owner_; }
    const ComponentInfo* getInfo() const { return info_; }
    PipelineStage* getPrevious() const { return previous_; }
    PipelineStage* getNext() const { return next_; }

  private:
    Log* owner_;
    const ComponentInfo* info_;
    PipelineStage* previous_ = nullptr;
    PipelineStage* next_ = nullptr;
};

}  // namespace kes
