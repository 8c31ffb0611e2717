/*
 * A Declaration is plain data that drives both sides of a test. TestInfo and its three kinds copy
 * its lists into the description the pipeline reads, and createComponent hands the same
 * declaration to a RecordingComponent, which answers interface requests from those lists. Each
 * component appends lines of the form "name event" to one Journal held by reference, so the order
 * of calls across several components can be compared as a list of strings. The journal must
 * outlive the infos and the components, because a component's destructor writes to it too.
 */
#pragma once
// Test components for the pipeline: descriptions built from a list of declarations, and one
// component that records every call the pipeline makes into a shared journal.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/component/active_component.h"
#include "foundation/component/component.h"
#include "foundation/component/component_info.h"
#include "foundation/component/identifier.h"
#include "foundation/component/interface_ids.h"
#include "foundation/error/exception.h"
#include "support/error_code.h"

namespace figeng_test {

// An id and version pair. Written as just an id, it takes the current INTERFACE_VERSION; a test
// gives another version to provoke a mismatch, since lookups compare both fields exactly.
struct Iface {
    uint32_t id;
    uint32_t version = kes::INTERFACE_VERSION;
};

/// Every interface a recording component hands out is one of these, so a receiver can tell whose it is.
struct FakeInterface {
    std::string owner;
    uint32_t id;
};

class RecordingComponent;

/// One execute step of an active component; `first` is true for executeFirst.
using Step = std::function<kes::StepStatus(RecordingComponent& self, bool first)>;

struct Declaration {
    std::string name;
    bool active = false;
    // Which lists reach the description depends on the kind: a source adds no implemented or
    // required entries, and a sink adds no provided or used ones. The component itself still
    // answers from implemented, provided and exported whatever its kind.
    std::vector<Iface> implemented, provided, exported, required, optionalRequired, used, optionalUsed;
    std::vector<uint32_t> properties, requiredProperties;
    // May stay empty; each execute call then returns RESULT_MORE_TO_DO, so a test that needs the
    // component to finish has to supply a step.
    Step step;
    /// stop throws ERROR_CONNECTION after recording itself.
    bool failToStop = false;
};

using Journal = std::vector<std::string>;

/// Answers getInterface, getProvidedInterface and getExportedInterface for what its declaration lists
/// (an exported 6000 is its KSActiveComponent face) and writes one journal line for every call.
class RecordingComponent final : public kes::Component, public kes::KSActiveComponent {
  public:
    RecordingComponent(kes::Log* owner, const kes::ComponentInfo* info, const Declaration& declaration,
                       Journal& journal)
        : Component(owner, info), declaration_(declaration), journal_(journal) {}

    // Members are destroyed only after this body has run, so the declaration's name is still there
    // for the line.
    ~RecordingComponent() override { record("deleted"); }

    void start() override { record("start"); }
    void stop() override {
        record("stop");
        if (declaration_.failToStop) kes::throwError(kes::ERROR_CONNECTION);
    }
    void* getInterface(uint32_t id, uint32_t version) override {
        return offer(declaration_.implemented, id, version);
    }
    void* getProvidedInterface(uint32_t id, uint32_t version) override {
        return offer(declaration_.provided, id, version);
    }
    void* getExportedInterface(uint32_t id, uint32_t version) override {
        if (id == kes::KSACTIVECOMPONENT_INTERFACE_ID && declaration_.active) {
            // The cast comes before the conversion to void*, because KSActiveComponent is the
            // second base and its address can differ from that of the whole object.
            return lists(declaration_.exported, id, version) ? static_cast<kes::KSActiveComponent*>(this)
                                                             : nullptr;
        }
        // An inactive component that lists this id gets here as well and hands out an ordinary
        // FakeInterface.
        return offer(declaration_.exported, id, version);
    }
    void setProperty(uint32_t id, uint64_t value) override {
        // The id is written in hex and the value in decimal: id 100 with value 5 gives "property
        // 0x64=5".
        record("property " + hex(id) + "=" + std::to_string(value));
    }
    void setRequiredInterface(uint32_t id, uint32_t version, void* iface) override {
        // Version 0x100 of interface 7, offered by a component named src, reads "required 7/0x100
        // from src:7".
        record("required " + std::to_string(id) + "/" + hex(version) + " from " + ownerOf(iface));
    }
    void setUsedInterface(uint32_t id, uint32_t version, void* iface) override {
        record("used " + std::to_string(id) + "/" + hex(version) + " from " + ownerOf(iface));
    }
    void beginExecute(bool first) override { record(first ? "begin first" : "begin next"); }
    void endExecute() override { record("end"); }

    kes::StepStatus executeFirst() override { return run(true); }
    kes::StepStatus executeNext() override { return run(false); }

    // Public so that a Step can add its own lines through self, under this component's name.
    void record(const std::string& what) { journal_.push_back(declaration_.name + " " + what); }

  private:
    // Upper-case digits without padding, built from the lowest digit up: 26 gives "A", then "1A",
    // and so "0x1A". The do-while runs once even for 0, which gives "0x0" rather than a bare
    // prefix.
    static std::string hex(uint32_t value) {
        static const char* const digits = "0123456789ABCDEF";
        std::string text;
        do {
            text.insert(text.begin(), digits[value % 16]);
            value /= 16;
        } while (value != 0);
        return "0x" + text;
    }
    static std::string ownerOf(void* iface) {
        // Nothing checks the type behind the void*, so iface must point to a FakeInterface made by
        // some component's offer. The component that made it must still be alive, since it owns
        // the object.
        const auto* fake = static_cast<const FakeInterface*>(iface);
        return fake->owner + ":" + std::to_string(fake->id);
    }
    static bool lists(const std::vector<Iface>& list, uint32_t id, uint32_t version) {
        for (const Iface& entry : list) {
            if (entry.id == id && entry.version == version) return true;
        }
        return false;
    }
    void* offer(const std::vector<Iface>& list, uint32_t id, uint32_t version) {
        if (!lists(list, id, version)) return nullptr;
        // Every successful request makes a new object, even for an id asked for before, so
        // pointers for equal ids differ while their contents match.
        return &offered_.emplace_back(FakeInterface{declaration_.name, id});
    }
    kes::StepStatus run(bool first) {
        // Recorded before the step runs, so lines the step writes, or an exception it throws, come
        // after this one.
        record(first ? "executeFirst" : "executeNext");
        return declaration_.step ? declaration_.step(*this, first) : kes::RESULT_MORE_TO_DO;
    }

    Declaration declaration_;
    Journal& journal_;
    // A deque because emplace_back leaves references to existing elements valid; a vector would
    // move them on growth and break pointers already handed out.
    std::deque<FakeInterface> offered_;
};

/// A test description of the kind `Base`: its declaration, journal and a made-up identity. The kinds
/// below add the lists only they have.
template <class Base>
class TestInfo : public Base {
  public:
    const kes::Identifier* getIdentifier() const override { return &identity_; }
    bool isActive() const override { return declaration_.active; }
    std::unique_ptr<kes::Component> createComponent(kes::Log* owner) const override {
        // The component gets its own copy of the declaration but shares the journal. This const
        // method can pass the journal on as writable because constness does not reach through a
        // reference member.
        return std::make_unique<RecordingComponent>(owner, this, declaration_, journal_);
    }

  protected:
    TestInfo(Declaration declaration, Journal& journal)
        : declaration_(std::move(declaration)),
          journal_(journal),
          identity_("figeng_test", declaration_.name.c_str(), "1.0", "Quorin", nullptr, "figeng", nullptr) {
        // The this-> is needed because Base is a template parameter: without it the compiler would
        // not look for these methods in the base.
        for (const Iface& i : declaration_.exported) this->addExported(i.id, i.version);
        for (uint32_t id : declaration_.requiredProperties) this->addRequiredProperty(id);
        for (uint32_t id : declaration_.properties) this->addProperty(id);
    }

    Declaration declaration_;
    Journal& journal_;
    kes::StaticIdentifier identity_;
};

class TestSourceInfo final : public TestInfo<kes::SourceComponentInfo> {
  public:
    TestSourceInfo(Declaration declaration, Journal& journal) : TestInfo(std::move(declaration), journal) {
        // Uses the base's declaration_, not the parameter, whose contents were moved into the base
        // before this body runs. The other two kinds do the same.
        for (const Iface& i : declaration_.provided) addProvided(i.id, i.version);
        for (const Iface& i : declaration_.used) addUsed(i.id, i.version);
        for (const Iface& i : declaration_.optionalUsed) addOptionalUsed(i.id, i.version);
    }
};

class TestAdapterInfo final : public TestInfo<kes::AdapterComponentInfo> {
  public:
    TestAdapterInfo(Declaration declaration, Journal& journal) : TestInfo(std::move(declaration), journal) {
        for (const Iface& i : declaration_.implemented) addImplemented(i.id, i.version);
        for (const Iface& i : declaration_.provided) addProvided(i.id, i.version);
        for (const Iface& i : declaration_.required) addRequired(i.id, i.version);
        for (const Iface& i : declaration_.optionalRequired) addOptionalRequired(i.id, i.version);
        for (const Iface& i : declaration_.used) addUsed(i.id, i.version);
        for (const Iface& i : declaration_.optionalUsed) addOptionalUsed(i.id, i.version);
    }
};

class TestSinkInfo final : public TestInfo<kes::SinkComponentInfo> {
  public:
    TestSinkInfo(Declaration declaration, Journal& journal) : TestInfo(std::move(declaration), journal) {
        for (const Iface& i : declaration_.implemented) addImplemented(i.id, i.version);
        for (const Iface& i : declaration_.required) addRequired(i.id, i.version);
        for (const Iface& i : declaration_.optionalRequired) addOptionalRequired(i.id, i.version);
    }
};

}  // namespace figeng_test
