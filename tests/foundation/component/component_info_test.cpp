/*
 * Builds a source, an adapter and a sink description from one declaration that fills every list,
 * then checks which lists each kind keeps and how it refuses bad indexes. A table of count and get
 * functions lets one loop run the same checks over five interface lists, and a list comes back as
 * readable texts so that a mismatch shows itself. Properties are checked apart, since all three
 * kinds keep them. A second test separates a list that a kind lacks from one that it has but that
 * is empty.
 */
#include "foundation/component/component_info.h"

#include <gtest/gtest.h>

#include "foundation/component/interface_ids.h"
#include "foundation/error/exception.h"
#include "recording_component.h"

namespace {

using figeng::testing::codeOf;
using figeng_test::Declaration;
using figeng_test::Journal;
using kes::ComponentInfo;
using kes::ERROR_INDEX_OUT_OF_RANGE;
using kes::ERROR_INVALID_STATE;

using Counter = int32_t (*)(const ComponentInfo&);
using Getter = const kes::InterfaceDescriptor* (*)(const ComponentInfo&, int32_t);

/// Each list in the order of declaration, as "id/version/required" texts.
std::vector<std::string> listed(const ComponentInfo& info, Counter count, Getter get) {
    std::vector<std::string> entries;
    for (int32_t i = 0; i < count(info); ++i) {
        const kes::InterfaceDescriptor* d = get(info, i);
        // "/valued" is added for a nonzero value, so the expected texts, none of which has it,
        // also check that each descriptor's value is 0.
        entries.push_back(std::to_string(d->id) + "/" + std::to_string(d->version) + "/" +
                          (d->required ? "required" : "optional") + (d->value != 0 ? "/valued" : ""));
    }
    return entries;
}

// One interface list of a description, reached through plain function pointers. The lambdas in the
// table capture nothing, which is what lets them convert to these pointer types.
struct List {
    const char* name;
    Counter count;
    Getter get;
};
// The order here is a contract with Case::lists below, which is matched by index. A list added or
// moved here needs the same change in every case.
const List kLists[] = {
    {"implemented", [](const ComponentInfo& i) { return i.getImplementedCount(); },
     [](const ComponentInfo& i, int32_t n) { return i.getImplemented(n); }},
    {"provided", [](const ComponentInfo& i) { return i.getProvidedCount(); },
     [](const ComponentInfo& i, int32_t n) { return i.getProvided(n); }},
    {"exported", [](const ComponentInfo& i) { return i.getExportedCount(); },
     [](const ComponentInfo& i, int32_t n) { return i.getExported(n); }},
    {"required", [](const ComponentInfo& i) { return i.getRequiredCount(); },
     [](const ComponentInfo& i, int32_t n) { return i.getRequired(n); }},
    {"used", [](const ComponentInfo& i) { return i.getUsedCount(); },
     [](const ComponentInfo& i, int32_t n) { return i.getUsed(n); }},
};

// Fills every list, so whatever a kind does not keep must have been dropped by the description
// itself. GDI_LAYER_PROPERTY is named twice on purpose, as required and as plain, to show how
// duplicates are handled.
Declaration everything() {
    Declaration d;
    d.name = "all";
    d.implemented = {{6002}, {6005, 7}};
    d.provided = {{6008}};
    d.exported = {{6009}};
    d.required = {{6008}};
    d.optionalRequired = {{6001}};
    d.used = {{6003}};
    d.optionalUsed = {{6005}};
    d.requiredProperties = {kes::GDI_LAYER_PROPERTY};
    d.properties = {kes::DETAIL_LEVEL_PROPERTY, kes::GDI_LAYER_PROPERTY};
    return d;
}

TEST(ComponentInfo, EachKindKeepsOnlyItsListsInDeclarationOrder) {
    Journal journal;
    const figeng_test::TestSourceInfo source{everything(), journal};
    const figeng_test::TestAdapterInfo adapter{everything(), journal};
    const figeng_test::TestSinkInfo sink{everything(), journal};
    using Entries = std::vector<std::string>;
    // An interface declared without a version gets 61504, which is 0xF040; 6005 keeps its own 7.
    // Offered interfaces report "optional", as the flag is set just for needed ones.
    const Entries implemented{"6002/61504/optional", "6005/7/optional"};
    const Entries provided{"6008/61504/optional"};
    const Entries exported{"6009/61504/optional"};
    // Required entries come before the optional ones, though they are declared in two separate
    // lists.
    const Entries required{"6008/61504/required", "6001/61504/optional"};
    const Entries used{"6003/61504/required", "6005/61504/optional"};
    struct Case {
        const ComponentInfo& info;
        std::vector<Entries> lists;  // in the order of kLists; empty for a list the kind lacks
        bool outputs, inputs;
    };
    const Case cases[] = {
        {source, {{}, provided, exported, {}, used}, true, false},
        {adapter, {implemented, provided, exported, required, used}, true, true},
        {sink, {implemented, {}, exported, required, {}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outputs ? (c.inputs ? "adapter" : "source") : "sink");
        for (size_t l = 0; l < std::size(kLists); ++l) {
            EXPECT_EQ(listed(c.info, kLists[l].count, kLists[l].get), c.lists[l]) << kLists[l].name;
            const int32_t count = kLists[l].count(c.info);
            const auto pastTheEnd = codeOf([&] { kLists[l].get(c.info, count); });
            // An index equal to the count is the first bad one. Here a count of 0 means that the
            // kind lacks the list, which gives ERROR_INVALID_STATE; a list with entries gives
            // ERROR_INDEX_OUT_OF_RANGE.
            EXPECT_EQ(pastTheEnd, count == 0 ? ERROR_INVALID_STATE : ERROR_INDEX_OUT_OF_RANGE)
                << kLists[l].name;
            if (count > 0) {
                EXPECT_EQ(codeOf([&] { kLists[l].get(c.info, -1); }), ERROR_INDEX_OUT_OF_RANGE);
            }
        }
        EXPECT_EQ(c.info.hasOutputs(), c.outputs);
        EXPECT_EQ(c.info.hasInputs(), c.inputs);
        EXPECT_FALSE(c.info.isActive());
        EXPECT_EQ(c.info.getFloatValue(), 0.0f);

        // One required property plus two plain ones make 3: duplicates are not merged, and the
        // required one comes first.
        ASSERT_EQ(c.info.getPropertyCount(), 3);
        EXPECT_EQ(c.info.getProperty(0)->id, kes::GDI_LAYER_PROPERTY);
        EXPECT_TRUE(c.info.getProperty(0)->required);
        EXPECT_EQ(c.info.getProperty(1)->id, kes::DETAIL_LEVEL_PROPERTY);
        EXPECT_FALSE(c.info.getProperty(1)->required);
        // GDI_LAYER_PROPERTY sits at indexes 0 and 2. The search stops at index 0, so the required
        // declaration wins over the plain one.
        EXPECT_EQ(c.info.findProperty(kes::GDI_LAYER_PROPERTY), c.info.getProperty(0))
            << "the first declaration";
        EXPECT_EQ(c.info.findProperty(kes::VISIBLE_RECT_PROPERTY), nullptr);
        EXPECT_EQ(codeOf([&] { c.info.getProperty(3); }), ERROR_INDEX_OUT_OF_RANGE);
    }
}

TEST(ComponentInfo, ASinkWithoutUsedInterfacesRefusesEveryIndexIntoThatList) {
    Journal journal;
    Declaration d;
    d.name = "sink";
    d.required = {{kes::KSCHUNKERINFO_INTERFACE_ID}};
    const figeng_test::TestSinkInfo sink{d, journal};
    EXPECT_EQ(sink.getUsedCount(), 0);
    EXPECT_EQ(codeOf([&] { sink.getUsed(0); }), ERROR_INVALID_STATE);
    EXPECT_EQ(codeOf([&] { sink.getRequired(5); }), ERROR_INDEX_OUT_OF_RANGE);
    // A sink has a property list even when nothing is in it, so the error is about the index and
    // not about the state, unlike getUsed above.
    EXPECT_EQ(codeOf([&] { sink.getProperty(0); }), ERROR_INDEX_OUT_OF_RANGE) << "an empty list it has";
}

}  // namespace
