/*
 * Checks how a single component keeps its description and its two neighbours, and how a
 * pass-through component hands requests on to those neighbours. The components under test live on
 * the stack and are connected by hand to the first and last stage of a pipeline that is itself not
 * connected. A connection is made side by side, previous before next, and each side is checked
 * against the description. The pass-through is its own description, and what it answers depends on
 * the stage it is connected to in the direction of the request.
 */
#include "foundation/component/component.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/component/interface_ids.h"
#include "foundation/component/passthrough_component.h"
#include "foundation/component/pipeline.h"
#include "foundation/error/exception.h"
#include "recording_component.h"

namespace {

using figeng::testing::codeOf;
using figeng_test::Declaration;
using figeng_test::Journal;
using figeng_test::RecordingComponent;
using kes::ERROR_CONNECTION;
using kes::ERROR_INVALID_STATE;
using kes::PassthroughComponent;

// Members are destroyed in reverse order, so the pipeline goes first and the journal, which
// components write to, goes last. The two stage references are taken from the pipeline and must
// stay declared after it.
class ComponentTest : public ::testing::Test {
  protected:
    static Declaration named(const char* name) {
        Declaration d;
        d.name = name;
        return d;
    }

    Journal journal;
    figeng_test::TestSourceInfo sourceInfo{named("source"), journal};
    figeng_test::TestSinkInfo sinkInfo{named("sink"), journal};
    kes::Pipeline pipeline;
    kes::PipelineStage& before = *pipeline.getFirstStage();
    kes::PipelineStage& after = *pipeline.getLastStage();
};

TEST_F(ComponentTest, TheDescriptionIsSetOnce) {
    // Built with a null description, which leaves it open for one setInfo call. The second call
    // throws and the first description stays in place.
    RecordingComponent component(&pipeline, nullptr, named("late"), journal);
    component.setInfo(&sinkInfo);
    EXPECT_EQ(codeOf([&] { component.setInfo(&sourceInfo); }), ERROR_INVALID_STATE);
    EXPECT_EQ(component.getInfo(), &sinkInfo);
    EXPECT_EQ(component.getOwner(), &pipeline);
}

TEST_F(ComponentTest, ConnectChecksEachSideAgainstTheDescription) {
    RecordingComponent source(&pipeline, &sourceInfo, named("source"), journal);
    EXPECT_EQ(codeOf([&] { source.connect(&before, nullptr); }), ERROR_CONNECTION)
        << "a source has no inputs";
    EXPECT_EQ(source.getPrevious(), nullptr);
    // Null means "leave this side alone". Connecting nothing on both sides is accepted and does
    // not count as connected, so the next call can still set the next stage.
    source.connect(nullptr, nullptr);
    source.connect(nullptr, &after);
    EXPECT_EQ(source.getNext(), &after);
    EXPECT_EQ(codeOf([&] { source.connect(nullptr, &after); }), ERROR_CONNECTION) << "already connected";
    // Disconnecting clears the stored neighbour.
    source.disconnect();
    EXPECT_EQ(source.getNext(), nullptr);

    RecordingComponent sink(&pipeline, &sinkInfo, named("sink"), journal);
    EXPECT_EQ(codeOf([&] { sink.connect(&before, &after); }), ERROR_CONNECTION) << "a sink has no outputs";
    // The sides are handled in turn with no rollback. After a failed connect a component can
    // therefore be half connected, as here with a previous stage and no next one.
    EXPECT_EQ(sink.getPrevious(), &before) << "the previous side was stored before the next side failed";
    EXPECT_EQ(sink.getNext(), nullptr);
}

TEST(PassthroughComponent, DescribesOneInterfaceAndTakesNothing) {
    // The last two arguments say whether it has outputs and inputs, in that order: true, false
    // gives hasOutputs() true and hasInputs() false.
    PassthroughComponent pass(nullptr, kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION, true, false);
    const kes::ComponentInfo& info = pass;

    EXPECT_EQ(std::u16string(info.getIdentifier()->getNamespace()), u"PassthroughComponent");
    for (const char16_t* empty : {info.getIdentifier()->getClassName(), info.getIdentifier()->getVersion(),
                                  info.getIdentifier()->getVendor(), info.getIdentifier()->getDescription(),
                                  info.getIdentifier()->getLibrary(), info.getIdentifier()->getExtra()}) {
        EXPECT_EQ(std::u16string(empty), u"");
    }
    EXPECT_EQ(pass.getInfo(), &info);
    EXPECT_TRUE(info.hasOutputs());
    EXPECT_FALSE(info.hasInputs());
    EXPECT_FALSE(info.isActive());
    ASSERT_EQ(info.getImplementedCount(), 1);
    ASSERT_EQ(info.getProvidedCount(), 1);
    // The one interface appears in both lists, as it is implemented towards one neighbour and
    // provided towards the other.
    for (const kes::InterfaceDescriptor* d : {info.getImplemented(0), info.getProvided(0)}) {
        EXPECT_EQ(d->id, kes::KSTEXT_INTERFACE_ID);
        EXPECT_EQ(d->version, kes::INTERFACE_VERSION);
        EXPECT_EQ(d->value, 0u);
        EXPECT_FALSE(d->required);
    }
    // Any bad index gives ERROR_INVALID_STATE here, even for a list with an entry, where the
    // ordinary descriptions answer ERROR_INDEX_OUT_OF_RANGE.
    EXPECT_EQ(codeOf([&] { info.getImplemented(1); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { info.getProvided(-1); }), ERROR_INVALID_STATE);
    EXPECT_EQ(
        info.getPropertyCount() + info.getExportedCount() + info.getRequiredCount() + info.getUsedCount(), 0);
    EXPECT_EQ(codeOf([&] { info.getProperty(0); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { info.getUsed(0); }), ERROR_INVALID_STATE);
    EXPECT_EQ(info.findProperty(kes::DETAIL_LEVEL_PROPERTY), nullptr);
    EXPECT_EQ(info.createComponent(nullptr), nullptr) << "it is its own component";

    // Just a non-null address to pass in. Both calls refuse it, so nothing treats it as an
    // interface.
    int iface = 0;
    EXPECT_EQ(codeOf([&] { pass.setProperty(kes::DETAIL_LEVEL_PROPERTY, 1); }), ERROR_CONNECTION);
    EXPECT_EQ(codeOf([&] { pass.setRequiredInterface(6008, kes::INTERFACE_VERSION, &iface); }),
              ERROR_CONNECTION);
    EXPECT_EQ(codeOf([&] { pass.setUsedInterface(6002, kes::INTERFACE_VERSION, &iface); }), ERROR_CONNECTION);
    EXPECT_EQ(pass.getExportedInterface(kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION), nullptr);
}

TEST_F(ComponentTest, APassthroughForwardsEveryRequestToItsNeighbours) {
    Declaration sinkOffers = named("sink");
    sinkOffers.implemented = {{kes::KSTEXT_INTERFACE_ID}, {kes::KSSIMPLEVECT_INTERFACE_ID}};
    Declaration sourceOffers = named("source");
    sourceOffers.provided = {{kes::KSCHUNKERINFO_INTERFACE_ID}};
    const figeng_test::TestSinkInfo offeringSink{sinkOffers, journal};
    const figeng_test::TestSourceInfo offeringSource{sourceOffers, journal};
    before.addComponent(offeringSource);
    after.addComponent(offeringSink);

    // Connected by hand and not added to a stage, so it stays owned by this test.
    PassthroughComponent middle(&pipeline, kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION, true, true);
    EXPECT_EQ(middle.getInterface(kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION), nullptr)
        << "no neighbours";
    middle.connect(&before, &after);
    // The cast from void* holds because the interfaces handed out by the recording components are
    // FakeInterface objects; the owner's name tells which neighbour answered.
    const auto ownerOf = [](void* iface) {
        return iface != nullptr ? static_cast<figeng_test::FakeInterface*>(iface)->owner
                                : std::string("none");
    };
    // getInterface looks towards the next stage and getProvidedInterface towards the previous one.
    EXPECT_EQ(ownerOf(middle.getInterface(kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION)), "sink");
    EXPECT_EQ(ownerOf(middle.getInterface(kes::KSSIMPLEVECT_INTERFACE_ID, kes::INTERFACE_VERSION)), "sink")
        << "also ids other than its own";
    EXPECT_EQ(ownerOf(middle.getInterface(kes::KSSIMPLEVECT_INTERFACE_ID, kes::INTERFACE_VERSION + 1)),
              "none");
    EXPECT_EQ(ownerOf(middle.getProvidedInterface(kes::KSCHUNKERINFO_INTERFACE_ID, kes::INTERFACE_VERSION)),
              "source");
    // The sink implements the text interface, but this request goes the other way, to the source,
    // which does not provide it.
    EXPECT_EQ(ownerOf(middle.getProvidedInterface(kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION)), "none");

    PassthroughComponent last(&pipeline, kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION, false, true);
    // With no next stage there is nobody to ask, so the answer is null and not an error.
    last.connect(&before, nullptr);
    EXPECT_EQ(last.getInterface(kes::KSTEXT_INTERFACE_ID, kes::INTERFACE_VERSION), nullptr);
}

}  // namespace
