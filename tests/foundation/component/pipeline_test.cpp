/*
 * Drives a whole pipeline with recording components and compares the journal they write, line by
 * line, with the expected order of calls. The path under test is always the same: stages are
 * filled and properties set, connect delivers properties, wires interfaces and starts the
 * components, then executeFirst and executeNext run the one active component until the document is
 * finished, and disconnect stops everything. The later tests run scripted steps that warn, fail or
 * throw, and check the log text, the counters and the result that reaches the caller.
 */
#include "foundation/component/pipeline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/component/interface_ids.h"
#include "foundation/error/exception.h"
#include "foundation/text/tokenizer.h"
#include "recording_component.h"

namespace {

using figeng::testing::codeOf;
using figeng_test::Declaration;
using figeng_test::FakeInterface;
using figeng_test::Journal;
using figeng_test::RecordingComponent;
using figeng_test::TestAdapterInfo;
using figeng_test::TestSinkInfo;
using figeng_test::TestSourceInfo;
using kes::Pipeline;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint32_t kVersion = kes::INTERFACE_VERSION;

// getLogText gives null for an empty log and for a pipeline that is not connected. A string cannot
// be built from null, so that case gets a text of its own.
std::u16string logOf(const Pipeline& pipeline) {
    const char16_t* text = pipeline.getLogText();
    return text != nullptr ? std::u16string(text) : std::u16string(u"<null>");
}

/// A step script: `steps` results of 0, then 452.
figeng_test::Step finishesAfter(int steps) {
    // The counter belongs to the lambda, which must be mutable to change it. With 2 steps the
    // calls see 2, 1 and 0: two answers of "more to do", then the end. Later calls see negative
    // numbers and still answer with the end.
    return [left = steps](RecordingComponent&, bool) mutable -> kes::StepStatus {
        return left-- > 0 ? kes::RESULT_MORE_TO_DO : kes::RESULT_DOCUMENT_FINISHED;
    };
}

/// The source drives and offers the chunk facts; the sink draws and needs them. A middle stage of two
/// pass-throughs lets the text interface and the facts cross it, beside an adapter that reads the
/// facts and the detail level.
Declaration sourceDeclaration() {
    Declaration d;
    d.name = "source";
    d.active = true;
    d.provided = {{kes::KSCHUNKERINFO_INTERFACE_ID}};
    // An active component has to export the active component interface, through which it is
    // driven; a stage refuses it otherwise.
    d.exported = {{kes::KSACTIVECOMPONENT_INTERFACE_ID}, {kes::KSCHUNKERINFO_INTERFACE_ID}};
    d.used = {{kes::KSTEXT_INTERFACE_ID}};
    // Nobody in these tests offers this one. As it is optional, connect passes over it and it
    // leaves no line in the journal.
    d.optionalUsed = {{kes::KSVECT_INTERFACE_ID}};
    d.requiredProperties = {kes::START_ITEM_PROPERTY};
    d.step = finishesAfter(2);
    return d;
}

Declaration sinkDeclaration() {
    Declaration d;
    d.name = "sink";
    d.implemented = {{kes::KSTEXT_INTERFACE_ID}, {kes::KSSIMPLEVECT_INTERFACE_ID}};
    d.required = {{kes::KSCHUNKERINFO_INTERFACE_ID}};
    d.exported = {{kes::KSVECTORHOTSPOTS_INTERFACE_ID}};
    d.requiredProperties = {kes::GDI_LAYER_PROPERTY};
    // Declared but not required, so connect succeeds when it is unset and delivers nothing for it.
    d.properties = {kes::DETAIL_LEVEL_PROPERTY};
    return d;
}

// Passive, and so able to share a stage with the pass-throughs; an active component would have to
// stand alone.
Declaration adapterDeclaration() {
    Declaration d;
    d.name = "adapter";
    d.required = {{kes::KSCHUNKERINFO_INTERFACE_ID}};
    d.properties = {kes::DETAIL_LEVEL_PROPERTY};
    return d;
}

class PipelineTest : public ::testing::Test {
  protected:
    /// Source; pass-throughs for 6005 and 6008 and the adapter; sink; the required properties set.
    void build() {
        pipeline.getFirstStage()->addComponent(source);
        // The first getStage(0) makes the stage and the later calls return the same one, so both
        // pass-throughs and the adapter end up together.
        pipeline.getStage(0)->addPassthrough(kes::KSTEXT_INTERFACE_ID, kVersion);
        pipeline.getStage(0)->addPassthrough(kes::KSCHUNKERINFO_INTERFACE_ID, kVersion);
        pipeline.getStage(0)->addComponent(adapter);
        pipeline.getLastStage()->addComponent(sink);
        pipeline.setProperty(kes::START_ITEM_PROPERTY, 7);
        pipeline.setProperty(kes::GDI_LAYER_PROPERTY, 9);
    }

    // Leaves the journal empty, so a test that starts from here sees just the calls made after
    // connecting.
    void connected() {
        build();
        pipeline.connect();
        journal.clear();
    }

    // The pipeline comes last so that it is destroyed first: its components write to the journal
    // as they are deleted, so the journal has to outlive them.
    Journal journal;
    TestSourceInfo source{sourceDeclaration(), journal};
    TestAdapterInfo adapter{adapterDeclaration(), journal};
    TestSinkInfo sink{sinkDeclaration(), journal};
    Pipeline pipeline;
};

TEST_F(PipelineTest, ConnectDeliversPropertiesWiresAcrossPassthroughsAndStarts) {
    build();
    pipeline.setProperty(kes::DETAIL_LEVEL_PROPERTY, 100);
    // The value is kept in the pipeline's table, as the last check shows, but gives no line in the
    // journal.
    pipeline.setProperty(kes::CHUNK_HANDLE_PROPERTY, 55);  // declared by nobody
    pipeline.connect();

    // The phases do not mix: all properties, then all interfaces, then all starts. Properties go
    // to the first stage, the last stage and then the middle one, while starts follow the stages
    // from source to sink. The sink and source are found across the middle stage through the
    // pass-throughs, which write no lines themselves.
    EXPECT_THAT(journal, ElementsAre("source property 0xFF000014=7", "sink property 0xFF00001E=9",
                                     "sink property 0xFF000032=100", "adapter property 0xFF000032=100",
                                     "source used 6005/0xF040 from sink:6005",
                                     "adapter required 6008/0xF040 from source:6008",
                                     "sink required 6008/0xF040 from source:6008", "source start",
                                     "adapter start", "sink start"));
    const auto* hotspots = static_cast<FakeInterface*>(
        pipeline.findExportedInterface(kes::KSVECTORHOTSPOTS_INTERFACE_ID, kVersion));
    ASSERT_NE(hotspots, nullptr);
    EXPECT_EQ(hotspots->owner, "sink");
    const auto* facts = static_cast<FakeInterface*>(
        pipeline.findExportedInterface(kes::KSCHUNKERINFO_INTERFACE_ID, kVersion));
    ASSERT_NE(facts, nullptr);
    EXPECT_EQ(facts->owner, "source");
    // Exported interfaces are looked up by version as well as id, so asking for 0xF041 finds
    // nothing.
    EXPECT_EQ(pipeline.findExportedInterface(kes::KSCHUNKERINFO_INTERFACE_ID, kVersion + 1), nullptr);
    EXPECT_EQ(pipeline.findProperty(kes::CHUNK_HANDLE_PROPERTY)->value, 55u);
}

TEST_F(PipelineTest, RunsInStepsToTheEndOfTheDocument) {
    connected();

    EXPECT_EQ(pipeline.executeFirst(), kes::RESULT_MORE_TO_DO);
    // A step surrounds the one active component with begin and end calls to all of them, in stage
    // order; the adapter and sink are not executed themselves.
    EXPECT_THAT(journal, ElementsAre("source begin first", "adapter begin first", "sink begin first",
                                     "source executeFirst", "source end", "adapter end", "sink end"));
    journal.clear();
    EXPECT_EQ(pipeline.executeNext(), kes::RESULT_MORE_TO_DO);
    EXPECT_THAT(journal, ElementsAre("source begin next", "adapter begin next", "sink begin next",
                                     "source executeNext", "source end", "adapter end", "sink end"));
    // The script allows two steps: executeFirst took one and the executeNext above the other, so
    // this third call reaches the end.
    EXPECT_EQ(pipeline.executeNext(), kes::RESULT_DOCUMENT_FINISHED);
    journal.clear();
    // Once finished, the pipeline repeats the result without calling any component.
    EXPECT_EQ(pipeline.executeNext(), kes::RESULT_DOCUMENT_FINISHED);
    EXPECT_THAT(journal, IsEmpty());

    pipeline.disconnect();
    // Stops run from sink to source, the reverse of the starts, and a second disconnect does
    // nothing.
    EXPECT_THAT(journal, ElementsAre("sink stop", "adapter stop", "source stop"));
    journal.clear();
    pipeline.disconnect();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(PipelineTest, StepsNeedAConnectionAndAFirstStep) {
    build();
    EXPECT_EQ(codeOf([&] { pipeline.executeFirst(); }), kes::ERROR_INVALID_STATE);
    pipeline.connect();
    // Being connected is not enough for executeNext: a rendering has to be started by
    // executeFirst.
    EXPECT_EQ(codeOf([&] { pipeline.executeNext(); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { pipeline.connect(); }), kes::ERROR_CONNECTION);

    // Stepping asks whether a rendering has started, not whether the pipeline is still connected:
    // keeping a disconnected pipeline from stepping is left to its owner.
    pipeline.executeFirst();
    pipeline.disconnect();
    journal.clear();
    EXPECT_EQ(pipeline.executeNext(), kes::RESULT_MORE_TO_DO);
    EXPECT_THAT(journal, ::testing::Contains("source executeNext"));
}

TEST_F(PipelineTest, ReconnectingStartsTheDocumentAfresh) {
    connected();
    pipeline.executeFirst();
    pipeline.executeNext();
    EXPECT_EQ(pipeline.executeNext(), kes::RESULT_DOCUMENT_FINISHED);
    pipeline.disconnect();
    pipeline.connect();
    // Connecting again clears the finished state. If it did not, this call would return
    // RESULT_DOCUMENT_FINISHED and not fail for want of a first step.
    EXPECT_EQ(codeOf([&] { pipeline.executeNext(); }), kes::ERROR_INVALID_STATE);
}

TEST_F(PipelineTest, MissingRequiredPropertyFailsAndTheFailedConnectIsNotUndone) {
    pipeline.getFirstStage()->addComponent(source);
    pipeline.getLastStage()->addComponent(sink);
    pipeline.setProperty(kes::START_ITEM_PROPERTY, 7);

    EXPECT_EQ(codeOf([&] { pipeline.connect(); }), kes::ERROR_INVALID_STATE);
    pipeline.setProperty(kes::GDI_LAYER_PROPERTY, 9);
    // The missing property is now set, yet connect still fails, with another code: the first
    // attempt left the pipeline marked as connected.
    EXPECT_EQ(codeOf([&] { pipeline.connect(); }), kes::ERROR_CONNECTION);
    EXPECT_EQ(pipeline.getLogText(), nullptr);
}

TEST_F(PipelineTest, RequiredInterfacesMustBeFoundByIdAndVersion) {
    // The sinks of both cases write here, apart from the source, so the last check proves that no
    // sink was started after a failed wiring.
    Journal local;
    struct Case {
        const char* what;
        Declaration sink;
    };
    Declaration wrongVersion = sinkDeclaration();
    // The source needs the text interface in version 0xF040 and this sink offers 0xF041. A newer
    // version is not accepted in place of the one asked for.
    wrongVersion.implemented = {{kes::KSTEXT_INTERFACE_ID, kVersion + 1}};
    Declaration missingFacts = sinkDeclaration();
    missingFacts.required = {{kes::KSCHUNKERINFO_INTERFACE_ID}, {kes::KSCHART_INTERFACE_ID}};
    for (const Case& c : {Case{"used interface of another version", wrongVersion},
                          Case{"required interface nobody provides", missingFacts}}) {
        SCOPED_TRACE(c.what);
        // Declared before the pipeline so that it outlives it and the component made from it.
        TestSinkInfo otherSink{c.sink, local};
        Pipeline p;
        p.getFirstStage()->addComponent(source);
        p.getLastStage()->addComponent(otherSink);
        p.setProperty(kes::START_ITEM_PROPERTY, 7);
        p.setProperty(kes::GDI_LAYER_PROPERTY, 9);
        EXPECT_EQ(codeOf([&] { p.connect(); }), kes::ERROR_CONNECTION);
    }
    EXPECT_THAT(local, ::testing::Not(::testing::Contains(::testing::HasSubstr("start"))));
}

TEST_F(PipelineTest, OptionalInterfacesThatNobodyOffersAreLeftOut) {
    Declaration sinkWithOptional = sinkDeclaration();
    sinkWithOptional.optionalRequired = {{kes::KSSMARTART_INTERFACE_ID}};
    TestSinkInfo optionalSink{sinkWithOptional, journal};
    pipeline.getFirstStage()->addComponent(source);
    pipeline.getLastStage()->addComponent(optionalSink);
    pipeline.setProperty(kes::START_ITEM_PROPERTY, 7);
    pipeline.setProperty(kes::GDI_LAYER_PROPERTY, 9);

    pipeline.connect();
    // Neither the sink's optional interface nor the source's leaves a line, and both components
    // start all the same.
    EXPECT_THAT(journal,
                ElementsAre("source property 0xFF000014=7", "sink property 0xFF00001E=9",
                            "source used 6005/0xF040 from sink:6005",
                            "sink required 6008/0xF040 from source:6008", "source start", "sink start"));
}

TEST_F(PipelineTest, PropertyChangesReachDeclaringComponentsAtOnce) {
    // The result is the value held before, or 0 when there was none.
    EXPECT_EQ(pipeline.setProperty(kes::DETAIL_LEVEL_PROPERTY, 100), 0u);
    EXPECT_EQ(pipeline.setProperty(kes::DETAIL_LEVEL_PROPERTY, 25), 100u);
    EXPECT_THAT(journal, IsEmpty()) << "stored only while not connected";
    connected();

    // An unchanged value returns 0 and not the 25 already held, so a result of 0 does not prove
    // that the property was unset.
    EXPECT_EQ(pipeline.setProperty(kes::DETAIL_LEVEL_PROPERTY, 25), 0u);
    EXPECT_THAT(journal, IsEmpty()) << "an unchanged value is not delivered";
    EXPECT_EQ(pipeline.setProperty(kes::DETAIL_LEVEL_PROPERTY, 40), 25u);
    // The source does not declare the detail level and is left out. The sink in the last stage
    // comes before the adapter in the middle one, as it does during connect.
    EXPECT_THAT(journal, ElementsAre("sink property 0xFF000032=40", "adapter property 0xFF000032=40"));
    journal.clear();
    EXPECT_EQ(pipeline.setProperty(kes::VISIBLE_RECT_PROPERTY, 3), 0u);
    EXPECT_EQ(pipeline.setProperty(0x12345678, 3), 0u);
    EXPECT_THAT(journal, IsEmpty()) << "undeclared ids stay in the table";
    EXPECT_EQ(pipeline.findProperty(0x12345678)->value, 3u);
    EXPECT_EQ(pipeline.findProperty(0x12345679), nullptr);
}

TEST_F(PipelineTest, MiddleStagesAreMadeOnDemandWithinTheirRange) {
    // Valid indexes run from 0 to 100, so -1 and 101 are the nearest bad ones on each side.
    EXPECT_EQ(codeOf([&] { pipeline.getStage(-1); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { pipeline.getStage(101); }), kes::ERROR_INVALID_STATE);
    kes::PipelineStage* third = pipeline.getStage(3);
    EXPECT_EQ(pipeline.getStage(3), third);
    // Stage 3 was asked for first, and the lower ones are still distinct stages that take inputs
    // and give outputs.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(pipeline.getStage(i), third);
        EXPECT_TRUE(pipeline.getStage(i)->hasInputs() && pipeline.getStage(i)->hasOutputs());
    }
    EXPECT_NE(pipeline.getStage(100), nullptr);
    EXPECT_FALSE(pipeline.getFirstStage()->hasInputs());
    EXPECT_FALSE(pipeline.getLastStage()->hasOutputs());
    // A stage with neither inputs nor outputs could not be part of any chain, so its constructor
    // throws.
    EXPECT_EQ(codeOf([] { kes::PipelineStage stage(nullptr, false, false); }), kes::ERROR_INVALID_STATE);
}

TEST_F(PipelineTest, StagesRefuseComponentsThatDoNotFit) {
    Declaration plain;
    plain.name = "plain";
    TestAdapterInfo adapterInfo{plain, journal};
    Declaration lazy = sourceDeclaration();
    // Still marked active, but without the exported interface that would let the pipeline drive
    // it.
    lazy.exported = {};
    TestSourceInfo lazySource{lazy, journal};
    Declaration passive = sourceDeclaration();
    passive.active = false;
    TestSourceInfo passiveSource{passive, journal};

    EXPECT_EQ(codeOf([&] { pipeline.getStage(0)->addComponent(passiveSource); }), kes::ERROR_INVALID_STATE)
        << "a source in a middle stage";
    EXPECT_EQ(codeOf([&] { pipeline.getLastStage()->addComponent(adapterInfo); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { pipeline.getFirstStage()->addComponent(lazySource); }), kes::ERROR_INVALID_STATE)
        << "active but exports no driver";
    // The component is added before it is checked and is not taken out again, so after a refusal
    // the stage still holds it.
    EXPECT_EQ(pipeline.getFirstStage()->getComponents().size(), 1u) << "the refused component stays";

    kes::PipelineStage* middle = pipeline.getStage(0);
    middle->addComponent(adapterInfo);
    TestAdapterInfo activeAdapter{[&] {
                                      Declaration d = plain;
                                      d.active = true;
                                      d.exported = {{kes::KSACTIVECOMPONENT_INTERFACE_ID}};
                                      return d;
                                  }(),
                                  journal};
    // The rule is checked in both directions: here an active component joins an occupied stage,
    // and below a passive one and a pass-through try to join an active one.
    EXPECT_EQ(codeOf([&] { middle->addComponent(activeAdapter); }), kes::ERROR_INVALID_STATE)
        << "an active component must be alone";
    kes::PipelineStage* driven = pipeline.getStage(1);
    driven->addComponent(activeAdapter);
    EXPECT_EQ(codeOf([&] { driven->addComponent(adapterInfo); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { driven->addPassthrough(kes::KSTEXT_INTERFACE_ID, kVersion); }),
              kes::ERROR_INVALID_STATE);
}

TEST_F(PipelineTest, ExactlyOneStageDrives) {
    Declaration driver;
    driver.name = "driver";
    driver.active = true;
    driver.exported = {{kes::KSACTIVECOMPONENT_INTERFACE_ID}};
    driver.step = finishesAfter(0);
    TestAdapterInfo middleDriver{driver, journal};
    Declaration passive = sourceDeclaration();
    passive.active = false;
    TestSourceInfo passiveSource{passive, journal};
    TestSinkInfo plainSink{[] {
                               Declaration d;
                               d.name = "sink";
                               return d;
                           }(),
                           journal};

    {
        Pipeline none;
        // A passive source alone leaves nobody to run the steps, which connect reports and not
        // executeFirst.
        none.getFirstStage()->addComponent(passiveSource);
        EXPECT_EQ(codeOf([&] { none.connect(); }), kes::ERROR_CONNECTION) << "no active component";
    }
    {
        Pipeline two;
        two.getFirstStage()->addComponent(source);
        two.getStage(0)->addComponent(middleDriver);
        two.setProperty(kes::START_ITEM_PROPERTY, 7);
        EXPECT_EQ(codeOf([&] { two.connect(); }), kes::ERROR_CONNECTION) << "two active components";
    }
    // The driver need not be a source: an adapter in a middle stage can drive, even with an empty
    // first stage. Its script of 0 steps finishes on the first call.
    Pipeline middle;
    middle.getStage(0)->addComponent(middleDriver);
    middle.getLastStage()->addComponent(plainSink);
    middle.connect();
    EXPECT_EQ(middle.executeFirst(), kes::RESULT_DOCUMENT_FINISHED);
}

TEST_F(PipelineTest, NoComponentJoinsARunningStage) {
    connected();
    Declaration other = sinkDeclaration();
    other.name = "late";
    TestSinkInfo late{other, journal};
    EXPECT_EQ(codeOf([&] { pipeline.getLastStage()->addComponent(late); }), kes::ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { pipeline.getStage(0)->addPassthrough(kes::KSVECT_INTERFACE_ID, kVersion); }),
              kes::ERROR_INVALID_STATE);
    pipeline.disconnect();
    // After a disconnect the same stage accepts the component it has just refused.
    pipeline.getLastStage()->addComponent(late);
}

TEST_F(PipelineTest, DestroyingAConnectedPipelineStopsAndDeletesItsComponents) {
    {
        Pipeline local;
        local.getFirstStage()->addComponent(source);
        local.getStage(0)->addPassthrough(kes::KSCHUNKERINFO_INTERFACE_ID, kVersion);
        local.getStage(0)->addComponent(adapter);
        local.getLastStage()->addComponent(sink);
        local.setProperty(kes::START_ITEM_PROPERTY, 7);
        local.setProperty(kes::GDI_LAYER_PROPERTY, 9);
        local.connect();
        // Clears the lines of connecting, so the journal holds what the destructor alone causes
        // when the scope ends.
        journal.clear();
    }
    // All components are stopped, from sink to source, before the first is deleted. Deletion takes
    // the first stage, the last and then the middle one, so a component must not call a neighbour
    // while it is being destroyed.
    EXPECT_THAT(journal, ElementsAre("sink stop", "adapter stop", "source stop", "source deleted",
                                     "sink deleted", "adapter deleted"));
}

TEST_F(PipelineTest, AFailureToStopDoesNotEscapeTheDestructor) {
    Declaration stubborn = sinkDeclaration();
    stubborn.failToStop = true;
    TestSinkInfo stubbornSink{stubborn, journal};
    // Held by pointer so that destruction happens inside the check below and not at the end of the
    // test.
    auto local = std::make_unique<Pipeline>();
    local->getFirstStage()->addComponent(source);
    local->getLastStage()->addComponent(stubbornSink);
    local->setProperty(kes::START_ITEM_PROPERTY, 7);
    local->setProperty(kes::GDI_LAYER_PROPERTY, 9);
    local->connect();
    EXPECT_EQ(codeOf([&] { local->disconnect(); }), kes::ERROR_CONNECTION) << "disconnect itself reports it";
    // Destructors do not throw by default, so an exception leaving this one would end the program.
    // The failure is swallowed here, and the component is still deleted.
    EXPECT_NO_THROW(local.reset());
    EXPECT_THAT(journal, ::testing::Contains("sink deleted"));
}

// ---- The log

/// A source whose steps run `step`; the sink as above.
class PipelineLogTest : public ::testing::Test {
  protected:
    // Makes and connects a pipeline of just a source and a sink, with the journal cleared
    // afterwards. The script goes into the source, which runs it on every step.
    void connectWith(figeng_test::Step step) {
        Declaration d = sourceDeclaration();
        d.step = std::move(step);
        source = std::make_unique<TestSourceInfo>(d, journal);
        pipeline = std::make_unique<Pipeline>();
        pipeline->getFirstStage()->addComponent(*source);
        pipeline->getLastStage()->addComponent(sink);
        pipeline->setProperty(kes::START_ITEM_PROPERTY, 7);
        pipeline->setProperty(kes::GDI_LAYER_PROPERTY, 9);
        pipeline->connect();
        journal.clear();
    }

    Journal journal;
    TestSinkInfo sink{sinkDeclaration(), journal};
    // The source description is made per test, as it carries the script. It is declared before the
    // pipeline and so outlives it.
    std::unique_ptr<TestSourceInfo> source;
    std::unique_ptr<Pipeline> pipeline;
};

TEST_F(PipelineLogTest, AFailedStepIsLoggedWithDetailAndOriginAndReturnsItsCode) {
    // The second argument is true for a call that comes from executeFirst. The owner of a
    // component is the pipeline, which is also the log that the step writes to.
    connectWith([](RecordingComponent& self, bool first) -> kes::StepStatus {
        if (first) {
            self.getOwner()->warning("a");
            return kes::RESULT_MORE_TO_DO;
        }
        kes::Exception e(kes::ERROR_CONNECTION, "b", nullptr, "reader.cpp", 42);
        e.addDetail("first");
        e.addDetail("second");
        throw e;
    });

    EXPECT_EQ(pipeline->executeFirst(), kes::RESULT_MORE_TO_DO);
    journal.clear();
    // An engine exception does not reach the caller. It becomes a log entry and a result that
    // carries its error code.
    EXPECT_EQ(pipeline->executeNext(), kes::failedStep(kes::ERROR_CONNECTION));
    // The code is written in hexadecimal, the details come newest first, and the place of origin
    // gets a line of its own.
    EXPECT_EQ(logOf(*pipeline),
              u"WARNING: a\n"
              u"ERROR: [0x12] b\n"
              u"     second\nfirst\n"
              u"     Reported in: reader.cpp, line 42");
    EXPECT_EQ(pipeline->warningCount(), 1);
    EXPECT_EQ(pipeline->errorCount(), 1);
    EXPECT_THAT(journal, ElementsAre("source begin next", "sink begin next", "source executeNext"))
        << "a step that throws skips the remaining end calls";

    journal.clear();
    // The pipeline can go on after a failure: the step runs again, fails again and adds a second
    // error.
    EXPECT_EQ(pipeline->executeNext(), kes::failedStep(kes::ERROR_CONNECTION))
        << "a failed step is not the end";
    EXPECT_THAT(journal, ::testing::Contains("source executeNext"));
    EXPECT_EQ(pipeline->errorCount(), 2);

    // executeFirst clears the text and both counters, so the warning seen now comes from this
    // call.
    EXPECT_EQ(pipeline->executeFirst(), kes::RESULT_MORE_TO_DO);
    EXPECT_EQ(logOf(*pipeline), u"WARNING: a") << "each rendering starts a new log";
    EXPECT_EQ(pipeline->warningCount(), 1);
    EXPECT_EQ(pipeline->errorCount(), 0);
}

TEST_F(PipelineLogTest, AnExceptionWithoutDetailOrOriginIsItsMessageAlone) {
    connectWith(
        [](RecordingComponent&, bool) -> kes::StepStatus { kes::throwError(kes::ERROR_INDEX_OUT_OF_RANGE); });
    EXPECT_EQ(pipeline->executeFirst(), kes::failedStep(kes::ERROR_INDEX_OUT_OF_RANGE));
    // An empty message still leaves the space after the code. With no details and no file name,
    // the lines for them are left out entirely.
    EXPECT_EQ(logOf(*pipeline), u"ERROR: [0x89] ");
}

TEST_F(PipelineLogTest, AFailureRaisedInsideTheEngineLogsItsMessageAlone) {
    connectWith([](RecordingComponent&, bool) -> kes::StepStatus {
        // A single space holds no token, so nextToken throws, and the failure takes the same path
        // as one thrown by the step itself.
        kes::StringTokenizer tokens(" ");
        tokens.nextToken();
        return kes::RESULT_MORE_TO_DO;
    });
    EXPECT_EQ(pipeline->executeFirst(), kes::failedStep(kes::ERROR_INVALID_STATE));
    EXPECT_EQ(logOf(*pipeline), u"ERROR: [0xF] No more tokens");
}

TEST_F(PipelineLogTest, AnExceptionWithTheEndCodeFinishesTheDocument) {
    connectWith([](RecordingComponent&, bool) -> kes::StepStatus {
        kes::throwError(static_cast<kes::ErrorCode>(kes::RESULT_DOCUMENT_FINISHED), "done");
    });
    // RESULT_DOCUMENT_FINISHED used as an error code, 452 or 0x1C4, is returned as it is and not
    // as a failed step. It ends the document, so the next call runs nothing, yet the exception is
    // still logged as an error.
    EXPECT_EQ(pipeline->executeFirst(), kes::RESULT_DOCUMENT_FINISHED);
    journal.clear();
    EXPECT_EQ(pipeline->executeNext(), kes::RESULT_DOCUMENT_FINISHED);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(logOf(*pipeline), u"ERROR: [0x1C4] done");
}

TEST_F(PipelineLogTest, OtherExceptionsAreLoggedAndPassedOn) {
    connectWith([](RecordingComponent&, bool) -> kes::StepStatus { throw std::runtime_error("boom"); });
    // An exception that is not the engine's own is logged and then thrown on to the caller. The
    // log names the pipeline method and leaves out the text "boom".
    EXPECT_THROW(pipeline->executeFirst(), std::runtime_error);
    EXPECT_EQ(logOf(*pipeline), u"ERROR: Unknown exception in Pipeline::executeFirst()");
    // A first step that threw still counts as started, so executeNext runs the step and does not
    // refuse with ERROR_INVALID_STATE.
    EXPECT_THROW(pipeline->executeNext(), std::runtime_error);
    EXPECT_EQ(logOf(*pipeline),
              u"ERROR: Unknown exception in Pipeline::executeFirst()\n"
              u"ERROR: Unknown exception in Pipeline::executeNext()");
    EXPECT_EQ(pipeline->errorCount(), 2);
}

TEST_F(PipelineLogTest, EntriesOfBothWidthsAndNullTexts) {
    connectWith([](RecordingComponent& self, bool) -> kes::StepStatus {
        kes::Log& log = *self.getOwner();
        // The casts choose between the narrow and the wide overload, which a bare nullptr could
        // not.
        log.message(static_cast<const char*>(nullptr));
        log.warning(static_cast<const char16_t*>(nullptr));
        log.error(static_cast<const char*>(nullptr));
        log.message("plain");
        log.warning(u"wide \u00e9");
        log.error("narrow \xE9");
        log.error(u"");
        return kes::RESULT_MORE_TO_DO;
    });
    pipeline->executeFirst();
    // A null text adds no line, while an empty one adds its bare prefix. Plain messages have no
    // prefix, and the narrow 0xE9 is widened with its sign to 0xFFE9, unlike the wide one.
    EXPECT_EQ(logOf(*pipeline), u"plain\nWARNING: wide \u00e9\nERROR: narrow \uFFE9\nERROR: ");
    // The null and the wide warning make 2; the null, the narrow and the empty error make 3.
    EXPECT_EQ(pipeline->warningCount(), 2) << "a null text still counts";
    EXPECT_EQ(pipeline->errorCount(), 3);
}

TEST_F(PipelineLogTest, TheLogIsReadOnlyWhileConnected) {
    connectWith([](RecordingComponent& self, bool) -> kes::StepStatus {
        self.getOwner()->warning("kept");
        return kes::RESULT_MORE_TO_DO;
    });
    EXPECT_EQ(pipeline->getLogText(), nullptr) << "empty";
    pipeline->executeFirst();
    EXPECT_EQ(logOf(*pipeline), u"WARNING: kept");
    pipeline->disconnect();
    // Disconnecting hides the text but leaves the counters, so they can still be read after a
    // rendering.
    EXPECT_EQ(pipeline->getLogText(), nullptr);
    EXPECT_EQ(pipeline->warningCount(), 1);
}

}  // namespace
