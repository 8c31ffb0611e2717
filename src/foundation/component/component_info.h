#pragma once
// Descriptions of pipeline components: identity, the properties a component takes and the interfaces
// it implements, provides, exports, requires and uses. The pipeline reads nothing else about a
// component before connecting it, and creates the component through its description.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

namespace kes {

class Component;
class Identifier;
class Log;

/// One interface a description lists. `value` is 0 in every description.
struct InterfaceDescriptor {
    InterfaceDescriptor(uint32_t id, uint32_t version, bool required)
        : InterfaceDescriptor(id, version, 0, required) {}
    InterfaceDescriptor(uint32_t id, uint32_t version, uint64_t value, bool required)
        : id(id), version(version), value(value), required(required) {}

    uint32_t id;
    uint32_t version;
    uint64_t value;
    /// For required and used interfaces: the connection fails when the interface is not found.
    bool required;
};

/// One property a description declares, or one entry of the pipeline's property table.
struct PropertyDescriptor {
    PropertyDescriptor(uint32_t id, bool required) : PropertyDescriptor(id, 0, required) {}
    PropertyDescriptor(uint32_t id, uint64_t value, bool required)
        : id(id), value(value), required(required) {}

    uint32_t id;
    /// 0 in a description; the property's value in the pipeline's table.
    uint64_t value;
    /// In a description: the connection fails when the pipeline holds no value for it.
    bool required;
};

/// A component kind's description. Every list that a description does not have answers count 0 and
/// refuses every index with ERROR_INVALID_STATE; a list it has refuses an index outside
/// 0..count-1 with ERROR_INDEX_OUT_OF_RANGE. Lists keep the order of declaration, which is the order
/// in which the pipeline delivers and wires.
class ComponentInfo {
  public:
    virtual ~ComponentInfo() = default;

    virtual const Identifier* getIdentifier() const = 0;
    /// 0.0 in every description; nothing reads it.
    virtual float getFloatValue() const { return 0.0f; }
    /// The component drives the pipeline through KSActiveComponent.
    virtual bool isActive() const { return false; }
    /// The component has a next stage.
    virtual bool hasOutputs() const = 0;
    /// The component has a previous stage.
    virtual bool hasInputs() const = 0;

    virtual int32_t getPropertyCount() const { return 0; }
    virtual const PropertyDescriptor* getProperty(int32_t index) const;
    /// The first descriptor with the id, or null.
    virtual const PropertyDescriptor* findProperty(uint32_t id) const;

    virtual int32_t getImplementedCount() const { return 0; }
    virtual const InterfaceDescriptor* getImplemented(int32_t index) const;
    virtual int32_t getProvidedCount() const { return 0; }
    virtual const InterfaceDescriptor* getProvided(int32_t index) const;
    virtual int32_t getExportedCount() const { return 0; }
    virtual const InterfaceDescriptor* getExported(int32_t index) const;
    virtual int32_t getRequiredCount() const { return 0; }
    virtual const InterfaceDescriptor* getRequired(int32_t index) const;
    virtual int32_t getUsedCount() const { return 0; }
    virtual const InterfaceDescriptor* getUsed(int32_t index) const;

    /// A new component for the pipeline `owner`, owned by the caller (its stage).
    virtual std::unique_ptr<Component> createComponent(Log* owner) const = 0;
};

/// The storage and lookups shared by the three kinds of description below. Concrete descriptions
/// derive from one of those, declare their lists in their constructor and hold their identity.
class DeclaredComponentInfo : public ComponentInfo {
  public:
    bool hasOutputs() const override { return hasOutputs_; }
    bool hasInputs() const override { return hasInputs_; }

    int32_t getPropertyCount() const override;
    const PropertyDescriptor* getProperty(int32_t index) const override;
    const PropertyDescriptor* findProperty(uint32_t id) const override;

    int32_t getImplementedCount() const override { return count(Implemented); }
    const InterfaceDescriptor* getImplemented(int32_t index) const override { return at(Implemented, index); }
    int32_t getProvidedCount() const override { return count(Provided); }
    const InterfaceDescriptor* getProvided(int32_t index) const override { return at(Provided, index); }
    int32_t getExportedCount() const override { return count(Exported); }
    const InterfaceDescriptor* getExported(int32_t index) const override { return at(Exported, index); }
    int32_t getRequiredCount() const override { return count(Required); }
    const InterfaceDescriptor* getRequired(int32_t index) const override { return at(Required, index); }
    int32_t getUsedCount() const override { return count(Used); }
    const InterfaceDescriptor* getUsed(int32_t index) const override { return at(Used, index); }

  protected:
    enum ListKind { Implemented, Provided, Exported, Required, Used, kListKinds };

    DeclaredComponentInfo(bool hasOutputs, bool hasInputs, std::initializer_list<ListKind> lists);

    // Declarations append one descriptor with value 0; duplicates are not detected. A kind of
    // description hides the ones for the lists it does not have.
    void addImplemented(uint32_t id, uint32_t version) { declare(Implemented, id, version, false); }
    void addProvided(uint32_t id, uint32_t version) { declare(Provided, id, version, false); }
    void addExported(uint32_t id, uint32_t version) { declare(Exported, id, version, false); }
    void addRequired(uint32_t id, uint32_t version) { declare(Required, id, version, true); }
    void addOptionalRequired(uint32_t id, uint32_t version) { declare(Required, id, version, false); }
    void addUsed(uint32_t id, uint32_t version) { declare(Used, id, version, true); }
    void addOptionalUsed(uint32_t id, uint32_t version) { declare(Used, id, version, false); }
    void addRequiredProperty(uint32_t id) { properties_.emplace_back(id, true); }
    void addProperty(uint32_t id) { properties_.emplace_back(id, false); }

  private:
    struct InterfaceList {
        bool present = false;
        std::deque<InterfaceDescriptor> entries;
    };

    void declare(ListKind list, uint32_t id, uint32_t version, bool required);
    int32_t count(ListKind list) const;
    const InterfaceDescriptor* at(ListKind list, int32_t index) const;

    bool hasOutputs_;
    bool hasInputs_;
    std::deque<PropertyDescriptor> properties_;
    std::array<InterfaceList, kListKinds> lists_;
};

/// A first-stage component: properties, exported, provided and used interfaces.
class SourceComponentInfo : public DeclaredComponentInfo {
  protected:
    SourceComponentInfo() : DeclaredComponentInfo(true, false, {Exported, Provided, Used}) {}

    void addImplemented(uint32_t, uint32_t) = delete;
    void addRequired(uint32_t, uint32_t) = delete;
    void addOptionalRequired(uint32_t, uint32_t) = delete;
};

/// A middle-stage component: every list.
class AdapterComponentInfo : public DeclaredComponentInfo {
  protected:
    AdapterComponentInfo()
        : DeclaredComponentInfo(true, true, {Implemented, Provided, Exported, Required, Used}) {}
};

/// A last-stage component: properties, exported, implemented and required interfaces.
class SinkComponentInfo : public DeclaredComponentInfo {
  protected:
    SinkComponentInfo() : DeclaredComponentInfo(false, true, {Exported, Implemented, Required}) {}

    void addProvided(uint32_t, uint32_t) = delete;
    void addUsed(uint32_t, uint32_t) = delete;
    void addOptionalUsed(uint32_t, uint32_t) = delete;
};

}  // namespace kes
