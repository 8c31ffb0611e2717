// The vector-to-simple stage in a running pipeline, between a drawing source and a recording
// sink: wired by interface id, given the detail level, reset at each document.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "adapter_fixture.h"
#include "foundation/component/active_component.h"
#include "foundation/component/component_info.h"
#include "foundation/component/identifier.h"
#include "foundation/component/interface_ids.h"
#include "foundation/component/pipeline.h"
#include "support/recorders/text_recorder.h"
#include "vector/simplify/ks_vect_to_ks_simple_vect.h"
#include "vector/style/brush.h"

namespace figeng::testing {
namespace {

using kes::INTERFACE_VERSION;

/// What the source draws in each step; false ends the document.
using Drawing = std::function<bool(kes::KSVect& vect, bool first)>;

/// A driving source that provides the chunk facts and draws through the next stage's KSVect.
class DrawingSource final : public kes::Component, public kes::KSActiveComponent {
  public:
    // Keeps references to the drawing and the facts, so both must outlive the component. A test
    // may replace the drawing later, and the next step will run the new one.
    DrawingSource(kes::Log* owner, const kes::ComponentInfo* info, const Drawing& drawing,
                  FakeChunkerInfo& facts)
        : Component(owner, info), drawing_(drawing), facts_(facts) {}

    void start() override {}
    void stop() override {}
    void* getInterface(uint32_t, uint32_t) override { return nullptr; }
    // Offers the chunk facts to the other stages. The pointer is cast to the interface type before
    // it becomes void*, because the receiver can only cast it back to that same type.
    void* getProvidedInterface(uint32_t id, uint32_t version) override {
        const bool facts = id == kes::KSCHUNKERINFO_INTERFACE_ID && version == INTERFACE_VERSION;
        return facts ? static_cast<kes::KSChunkerInfo*>(&facts_) : nullptr;
    }
    // The object has two bases, so its KSActiveComponent part may lie at a different address from
    // the object itself. Without the cast, the pipeline would call through the wrong address.
    void* getExportedInterface(uint32_t id, uint32_t version) override {
        const bool driver = id == kes::KSACTIVECOMPONENT_INTERFACE_ID && version == INTERFACE_VERSION;
        return driver ? static_cast<kes::KSActiveComponent*>(this) : nullptr;
    }
    void setProperty(uint32_t, uint64_t) override {}
    void setRequiredInterface(uint32_t, uint32_t, void*) override {}
    // Receives the KSVect of the next stage during wiring and ignores any other id or version.
    // Until this has been called, vect_ is null and no step may run.
    void setUsedInterface(uint32_t id, uint32_t version, void* iface) override {
        if (id == kes::KSVECT_INTERFACE_ID && version == INTERFACE_VERSION)
            vect_ = static_cast<kes::KSVect*>(iface);
    }
    kes::StepStatus executeFirst() override { return step(true); }
    kes::StepStatus executeNext() override { return step(false); }

  private:
    // Both entry points end here and differ only in the flag passed to the drawing. The drawing's
    // result decides whether the pipeline asks for another step or ends the document.
    kes::StepStatus step(bool first) {
        return drawing_(*vect_, first) ? kes::RESULT_MORE_TO_DO : kes::RESULT_DOCUMENT_FINISHED;
    }

    const Drawing& drawing_;
    FakeChunkerInfo& facts_;
    kes::KSVect* vect_ = nullptr;
};

class DrawingSourceInfo final : public kes::SourceComponentInfo {
  public:
    // Declares the same three interfaces that DrawingSource handles: the driver it exports, the
    // facts it provides and the KSVect it uses. A change to one class has to be matched in the
    // other.
    DrawingSourceInfo(const Drawing& drawing, FakeChunkerInfo& facts)
        : identifier_("test", "DrawingSource", "1.0", "", "", "", ""), drawing_(drawing), facts_(facts) {
        addExported(kes::KSACTIVECOMPONENT_INTERFACE_ID, INTERFACE_VERSION);
        addProvided(kes::KSCHUNKERINFO_INTERFACE_ID, INTERFACE_VERSION);
        addUsed(kes::KSVECT_INTERFACE_ID, INTERFACE_VERSION);
    }
    bool isActive() const override { return true; }
    const kes::Identifier* getIdentifier() const override { return &identifier_; }
    // Hands on the references and not copies, so the component runs the drawing that the test
    // fixture holds.
    std::unique_ptr<kes::Component> createComponent(kes::Log* owner) const override {
        return std::make_unique<DrawingSource>(owner, this, drawing_, facts_);
    }

  private:
    kes::StaticIdentifier identifier_;
    const Drawing& drawing_;
    FakeChunkerInfo& facts_;
};

/// A last stage that offers the recorders as its simple drawing and text interfaces.
class RecordingSink final : public kes::Component {
  public:
    RecordingSink(kes::Log* owner, const kes::ComponentInfo* info, SimpleVectRecorder& simple,
                  TextRecorder* text)
        : Component(owner, info), simple_(simple), text_(text) {}
    void start() override {}
    void stop() override {}
    // Answers with null for a wrong version, an unknown id, or text when no text recorder was
    // given. The last case is what makes the connection test fail to connect.
    void* getInterface(uint32_t id, uint32_t version) override {
        if (version != INTERFACE_VERSION) return nullptr;
        if (id == kes::KSSIMPLEVECT_INTERFACE_ID) return static_cast<kes::KSSimpleVect*>(&simple_);
        if (id == kes::KSTEXT_INTERFACE_ID && text_ != nullptr) return static_cast<kes::KSText*>(text_);
        return nullptr;
    }
    void* getProvidedInterface(uint32_t, uint32_t) override { return nullptr; }
    void* getExportedInterface(uint32_t, uint32_t) override { return nullptr; }
    void setProperty(uint32_t, uint64_t) override {}
    void setRequiredInterface(uint32_t, uint32_t, void*) override {}
    void setUsedInterface(uint32_t, uint32_t, void*) override {}

  private:
    SimpleVectRecorder& simple_;
    TextRecorder* text_;
};

class RecordingSinkInfo final : public kes::SinkComponentInfo {
  public:
    RecordingSinkInfo(SimpleVectRecorder& simple, TextRecorder* text)
        : identifier_("test", "RecordingSink", "1.0", "", "", "", ""), simple_(simple), text_(text) {
        addImplemented(kes::KSSIMPLEVECT_INTERFACE_ID, INTERFACE_VERSION);
        // Declared even when the text recorder is null, so a missing text output only shows once
        // the component itself is asked for the interface.
        addImplemented(kes::KSTEXT_INTERFACE_ID, INTERFACE_VERSION);
    }
    const kes::Identifier* getIdentifier() const override { return &identifier_; }
    std::unique_ptr<kes::Component> createComponent(kes::Log* owner) const override {
        return std::make_unique<RecordingSink>(owner, this, simple_, text_);
    }

  private:
    kes::StaticIdentifier identifier_;
    SimpleVectRecorder& simple_;
    TextRecorder* text_;
};

class VectToSimplePipeline : public ::testing::Test {
  protected:
    // Puts the stage under test between the source and the sink. The sink's info is created here
    // and not with the other members, because each test chooses whether there is a text output.
    void build(TextRecorder* textOutput) {
        pipeline.getFirstStage()->addComponent(sourceInfo);
        pipeline.getStage(0)->addComponent(stageInfo);
        sinkInfo = std::make_unique<RecordingSinkInfo>(sink, textOutput);
        pipeline.getLastStage()->addComponent(*sinkInfo);
    }

    FakeChunkerInfo facts;
    Drawing drawing;
    // Declared after the drawing and the facts, to which it keeps references.
    DrawingSourceInfo sourceInfo{drawing, facts};
    vecttosimple::KSVectToKSSimpleVectInfo stageInfo;
    SimpleVectRecorder sink;
    TextRecorder text;
    std::unique_ptr<RecordingSinkInfo> sinkInfo;
    // Declared last and therefore destroyed first, while the infos and recorders that its
    // components refer to still exist.
    kes::Pipeline pipeline;
};

// Spreads one document over two steps and runs it twice, so that state must last from step to step
// but not from document to document.
TEST_F(VectToSimplePipeline, DrawsEachStepAtTheDetailLevelAndStartsEachDocumentClean) {
    kes::TransformStack shift;
    shift.pushTranslation(100, 10);
    const kes::Brush brush(0x000000FF, 0);
    drawing = [&](kes::KSVect& vect, bool first) {
        if (first) {
            // Drawn before the bracket opens, so it goes to the sink at once and leaves the
            // position at (5,5).
            vect.lineTo(5, 5, false, nullptr, nullptr);
            vect.beginPath();
            vect.circle(0, 0, 1000, nullptr, nullptr, &shift);
            return true;
        }
        // The bracket that the first step opened is still open in the next.
        vect.endPath();
        vect.drawPath(0, 0, nullptr, &brush, nullptr);
        // Starts from (5,5), since neither the circle nor the drawn path moves the position. It
        // leaves the position at (1,1), which the next document must not inherit.
        vect.lineTo(1, 1, false, nullptr, nullptr);
        return false;
    };
    build(&text);
    const int32_t draft = 25;
    // The property carries the address of the level and not its value, so the variable has to be
    // alive when it is read. It is set before the stages are connected.
    pipeline.setProperty(kes::DETAIL_LEVEL_PROPERTY, reinterpret_cast<uintptr_t>(&draft));
    pipeline.connect();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        sink.clear();
        EXPECT_EQ(pipeline.executeFirst(), kes::RESULT_MORE_TO_DO);
        EXPECT_EQ(pipeline.executeNext(), kes::RESULT_DOCUMENT_FINISHED);
        // Each run starts at (0, 0); the draft level flattens the circle into eight segments.
        ASSERT_EQ(sink.operations(), (std::vector<std::string>{"drawLine", "drawPolygon", "drawLine"}));
        // In the second run this is the check on the reset: without it, the line would start at
        // (1,1), where the first run ended.
        EXPECT_EQ(sink.call(0).line, "drawLine 0 0 5 5 -");
        EXPECT_EQ(sink.call(1).points.size(), 10u);
        EXPECT_EQ(sink.call(2).line, "drawLine 5 5 1 1 -");
        EXPECT_EQ(pipeline.warningCount(), 0);
    }
    pipeline.disconnect();
}

TEST_F(VectToSimplePipeline, AStageWhoseSinkOffersNoTextOutputIsNotConnected) {
    // Never reached, as connecting fails first; it only gives the source something valid to hold.
    drawing = [](kes::KSVect&, bool) { return false; };
    build(nullptr);
    // The stage needs a text output from its sink even for a document without text, and its
    // absence stops the connection and not a later step.
    EXPECT_THROW(pipeline.connect(), kes::Exception);
}

}  // namespace
}  // namespace figeng::testing
