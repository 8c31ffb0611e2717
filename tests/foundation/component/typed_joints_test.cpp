/*
 * Checks the joints where typed pointers pass through untyped storage: offerInterface and
 * takeInterface for interfaces, and a Pipeline's pointer property. Both tests compare addresses
 * after the round trip, and the first also calls through the recovered pointer.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/component/active_component.h"
#include "foundation/component/interface_ids.h"
#include "foundation/component/pipeline.h"

namespace {

// A type with a second base ahead of the interface, so that seeing it as the interface moves the
// address: an untyped cast on either side would hand over the wrong one.
struct Padding {
    // The virtual function matters: without one, common ABIs may place the polymorphic interface
    // base at offset 0, and the address would no longer move.
    virtual ~Padding() = default;
    uint64_t word = 0;
};
class Both final : public Padding, public kes::KSActiveComponent {
  public:
    // The two results differ so that a call landing on the wrong method shows up.
    kes::StepStatus executeFirst() override { return kes::StepStatus{1}; }
    kes::StepStatus executeNext() override { return kes::StepStatus{2}; }
};

TEST(TypedJoints, AnInterfaceIsOfferedAndTakenOnlyUnderItsOwnIdAndVersion) {
    Both both;
    struct Case {
        uint32_t id;
        uint32_t version;
        bool names;
    };
    const Case cases[] = {
        {kes::KSACTIVECOMPONENT_INTERFACE_ID, kes::INTERFACE_VERSION, true},
        {kes::KSACTIVECOMPONENT_INTERFACE_ID, kes::INTERFACE_VERSION + 1, false},
        {kes::KSDOCUMENT_INTERFACE_ID, kes::INTERFACE_VERSION, false},
    };
    for (const Case& c : cases) {
        void* offered = kes::offerInterface<kes::KSActiveComponent>(c.id, c.version, &both);
        EXPECT_EQ(offered != nullptr, c.names) << c.id << "/" << c.version;

        kes::KSActiveComponent* slot = nullptr;
        // Cast to the interface first, as a plain conversion of &both to void* would carry the
        // address of the Padding part.
        void* lent = static_cast<kes::KSActiveComponent*>(&both);
        EXPECT_EQ(kes::takeInterface(c.id, c.version, lent, slot), c.names);
        if (c.names) {
            // ASSERT rather than EXPECT, since the next line calls through slot.
            ASSERT_EQ(slot, static_cast<kes::KSActiveComponent*>(&both));
            EXPECT_EQ(slot->executeNext(), kes::StepStatus{2});
            kes::KSActiveComponent* fromOffer = nullptr;
            kes::takeInterface(c.id, c.version, offered, fromOffer);
            EXPECT_EQ(fromOffer, slot);
        } else {
            EXPECT_EQ(slot, nullptr);
        }
    }
}

TEST(TypedJoints, APointerPropertyComesBackAsTheSamePointerAndReplacesTheLastOne) {
    kes::Pipeline pipeline;
    const int32_t full = 100;
    const int32_t draft = 25;
    EXPECT_EQ(pipeline.setProperty(kes::kDetailLevelProperty, &full), nullptr);
    EXPECT_EQ(pipeline.setProperty(kes::kDetailLevelProperty, &draft), &full);
    const kes::PropertyDescriptor* entry = pipeline.findProperty(kes::DETAIL_LEVEL_PROPERTY);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(kes::kDetailLevelProperty.decode(entry->value), &draft);
    EXPECT_EQ(pipeline.setProperty(kes::kDetailLevelProperty, nullptr), &draft);
    // The entry found earlier is read again, so setting null has to overwrite its value in place
    // rather than remove it.
    EXPECT_EQ(kes::kDetailLevelProperty.decode(entry->value), nullptr);
}

}  // namespace
