// The vector-to-simple stage as the pipeline sees it: its description, its interface, its
// wiring, the detail-level property and the reset at each document run.

#include <gtest/gtest.h>

#include <string>

#include "adapter_fixture.h"
#include "foundation/component/interface_ids.h"
#include "vector/simplify/ks_vect_to_ks_simple_vect.h"

namespace figeng::testing {
namespace {

using kes::INTERFACE_VERSION;
using vecttosimple::KSVectToKSSimpleVectInfo;

// Turns zero-terminated UTF-16 into a plain string by casting unit by unit. That is enough for
// ASCII, which is all that the compared texts hold.
std::string narrow(const char16_t* text) {
    std::string out;
    for (; *text != 0; ++text) out += static_cast<char>(*text);
    return out;
}

TEST(VectToSimpleInfo, DescribesAnAdapterStage) {
    const KSVectToKSSimpleVectInfo info;
    const kes::Identifier& id = *info.getIdentifier();
    EXPECT_EQ(narrow(id.getNamespace()), "vecttosimple");
    EXPECT_EQ(narrow(id.getClassName()), "KSVectToKSSimpleVect");
    EXPECT_EQ(narrow(id.getVersion()), "1.0");
    EXPECT_EQ(narrow(id.getVendor()), "Quorin");
    EXPECT_EQ(narrow(id.getDescription()), "Adapts KSVect to KSSimpleVect");
    EXPECT_EQ(narrow(id.getLibrary()), "figeng");
    EXPECT_EQ(narrow(id.getExtra()), "");
    EXPECT_TRUE(info.hasInputs());
    EXPECT_TRUE(info.hasOutputs());

    // Counts are asserted before entries are read. A wrong count ends the test there instead of
    // letting it follow a pointer to an entry that does not exist.
    ASSERT_EQ(info.getImplementedCount(), 1);
    EXPECT_EQ(info.getImplemented(0)->id, kes::KSVECT_INTERFACE_ID);
    ASSERT_EQ(info.getRequiredCount(), 1);
    EXPECT_EQ(info.getRequired(0)->id, kes::KSCHUNKERINFO_INTERFACE_ID);
    ASSERT_EQ(info.getUsedCount(), 2);
    EXPECT_EQ(info.getUsed(0)->id, kes::KSSIMPLEVECT_INTERFACE_ID);
    EXPECT_EQ(info.getUsed(1)->id, kes::KSTEXT_INTERFACE_ID);
    for (int32_t i = 0; i < 2; ++i) EXPECT_EQ(info.getUsed(i)->version, INTERFACE_VERSION);
    EXPECT_EQ(info.getProvidedCount(), 0);
    EXPECT_EQ(info.getExportedCount(), 0);
    ASSERT_EQ(info.getPropertyCount(), 1);
    EXPECT_EQ(info.getProperty(0)->id, kes::DETAIL_LEVEL_PROPERTY);
    // The detail level is optional, so a pipeline may leave it unset.
    EXPECT_FALSE(info.getProperty(0)->required);
}

class VectToSimpleStage : public ::testing::Test {
  protected:
    // The interfaces are connected before start, and the drawing interface is fetched after it.
    // KSText is listed as used but is not connected here, and the stage starts without it.
    VectToSimpleStage() : component(info.createComponent(&log)) {
        component->setRequiredInterface(kes::KSCHUNKERINFO_INTERFACE_ID, INTERFACE_VERSION, &chunker);
        // The sink is passed as a KSSimpleVect pointer, the type that the interface id stands for,
        // rather than as a pointer to the recorder.
        component->setUsedInterface(kes::KSSIMPLEVECT_INTERFACE_ID, INTERFACE_VERSION,
                                    static_cast<kes::KSSimpleVect*>(&sink));
        component->start();
        vect =
            static_cast<kes::KSVect*>(component->getInterface(kes::KSVECT_INTERFACE_ID, INTERFACE_VERSION));
        shift.pushTranslation(100, 10);
    }

    // The order of the members matters. The info and the log must exist before the constructor
    // creates the component from them, and the component is destroyed before the chunker and the
    // sink that it has been given.
    KSVectToKSSimpleVectInfo info;
    LogRecorder log;
    FakeChunkerInfo chunker;
    SimpleVectRecorder sink;
    std::unique_ptr<kes::Component> component;
    kes::KSVect* vect = nullptr;
    kes::TransformStack shift;
    const kes::Pen pen{0, 0};
};

TEST_F(VectToSimpleStage, OffersItsDrawingInterfaceAtTheOneVersionOnly) {
    ASSERT_NE(vect, nullptr);
    // An unknown version is answered with null, and so is the id of an interface that the stage
    // merely uses. The provided and exported lookups find nothing, in line with the zero counts in
    // its description.
    EXPECT_EQ(component->getInterface(kes::KSVECT_INTERFACE_ID, INTERFACE_VERSION + 1), nullptr);
    EXPECT_EQ(component->getInterface(kes::KSSIMPLEVECT_INTERFACE_ID, INTERFACE_VERSION), nullptr);
    EXPECT_EQ(component->getProvidedInterface(kes::KSVECT_INTERFACE_ID, INTERFACE_VERSION), nullptr);
    EXPECT_EQ(component->getExportedInterface(kes::KSVECT_INTERFACE_ID, INTERFACE_VERSION), nullptr);
}

TEST_F(VectToSimpleStage, DrawsOnTheSinkWithTheSourcesFactsAndWarnsInThePipelinesLog) {
    // The id changes after the wiring is complete. The symbol still gets 0x42, so the stage asks
    // the source during the call and does not keep an earlier value.
    chunker.currentItemId = 0x42;
    // A symbol without any figures is still sent to the sink, so nothing has to be drawn in it.
    vect->beginSymbol(0, 0, 1, 1, nullptr, nullptr);
    vect->endSymbol(nullptr, nullptr);
    vect->endPath();
    ASSERT_EQ(sink.operations(), std::vector<std::string>{"defineSymbol"});
    EXPECT_EQ(sink.call(0).values[0], 0x42);
    EXPECT_EQ(log.entries, std::vector<std::string>{"WARNING: endPath: Not currently in a path"});
}

TEST_F(VectToSimpleStage, TheDetailLevelPropertyAppliesToTheNextCall) {
    const int32_t draft = 25;
    // The property's value is the address of an integer, not the integer itself. Zero therefore
    // means that there is no value, and the level of 25 remains in force.
    component->setProperty(kes::DETAIL_LEVEL_PROPERTY, reinterpret_cast<uintptr_t>(&draft));
    component->setProperty(kes::DETAIL_LEVEL_PROPERTY, 0);  // no value: the level stays
    // A property that the stage does not list must leave the level alone as well.
    component->setProperty(kes::GDI_LAYER_PROPERTY, reinterpret_cast<uintptr_t>(&pen));
    // The transform matters here: without one the circle would go to the sink as a circle, and no
    // segments could be counted.
    vect->circle(0, 0, 1000, &pen, nullptr, &shift);
    ASSERT_EQ(sink.calls().size(), 1u);
    // Eight segments: two half turns of five points each.
    EXPECT_EQ(sink.call(0).points.size(), 10u);
}

TEST_F(VectToSimpleStage, EachDocumentRunStartsClean) {
    vect->beginPath();
    vect->lineTo(10, 10, false, &pen, nullptr);
    vect->endPath();
    vect->moveTo(50, 60);
    vect->beginSymbol(0, 0, 1, 1, nullptr, nullptr);

    component->beginExecute(false);  // a later step of the same run keeps everything
    // This would throw if the call before had reset the stage, since the symbol was opened before
    // it. A new symbol is then opened so that the real reset has a bracket to drop.
    vect->endSymbol(nullptr, nullptr);
    vect->beginSymbol(0, 0, 1, 1, nullptr, nullptr);

    component->beginExecute(true);
    // The symbol that ended above has been recorded. Clearing it lets the final check for an empty
    // sink speak for the calls after the reset alone.
    sink.clear();
    EXPECT_THROW(vect->endSymbol(nullptr, nullptr), kes::Exception);
    // The path ended before the reset, so drawing it must now send nothing.
    vect->drawPath(0, 0, &pen, nullptr, nullptr);
    POINT position{1, 1};
    vect->getPosition(position);
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(position.y, 0);
    EXPECT_TRUE(sink.calls().empty());
}

}  // namespace
}  // namespace figeng::testing
