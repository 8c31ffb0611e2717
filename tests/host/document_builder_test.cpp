/*
 * Builds small documents through DocumentBuilder and reads them back with the CH calls, so the
 * tests judge what landed in the store. Two helpers fetch an item's run and its change record, and
 * each test ends its section before it reads. The tests settle where one run ends and the next
 * begins, and that an item's data lies in the item's own run.
 */
#include "document/document_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using figeng::host::DocumentBuilder;
using figeng::host::IdSpan;

// EXPECT and not ASSERT, since a function that returns a value cannot use gtest's fatal checks.
uint32_t runOf(CHSTORE store, uint32_t id) {
    uint32_t run = CH_NO_ID;
    EXPECT_EQ(CHGetRunFromItemId(store, id, &run), CH_OK);
    return run;
}

CHChangeItem changeItem(CHSTORE store, uint32_t id) {
    CHChangeItem item{};
    EXPECT_EQ(CHGetChangeItem(store, id, &item, nullptr), CH_OK);
    return item;
}

TEST(DocumentBuilder, RecordsLieInTheirItemsRun) {
    DocumentBuilder builder;
    builder.beginSection();
    builder.setRunLength(1);
    const std::array<uint32_t, 3> first = {1, 2, 3};
    const std::array<uint32_t, 2> second = {7, 8};
    builder.record(800, first);
    const uint32_t id = builder.record(801, second);
    builder.endSection();

    const CHChangeItem item = changeItem(builder.store(), id);
    EXPECT_EQ(item.type, 801u);
    // The vector list counts bytes: two 4-byte words make 8, with ids item.a to item.a + 7.
    EXPECT_EQ(item.b, 8u);
    CHRunInfo vector{};
    ASSERT_EQ(CHGetRunInfo(builder.store(), runOf(builder.store(), id), CH_LIST_VECTOR, &vector), CH_OK);
    EXPECT_EQ(vector.firstId, item.a);
    EXPECT_EQ(vector.lastId, item.a + item.b - 1);
    uint32_t words[2] = {};
    ASSERT_EQ(CHGetItems(builder.store(), CH_LIST_VECTOR, item.a, 8, words), CH_OK);
    EXPECT_EQ(words[0], 7u);
    EXPECT_EQ(words[1], 8u);
}

TEST(DocumentBuilder, NoRunOpensWithAnEndItem) {
    DocumentBuilder builder;
    builder.beginSection();
    builder.setRunLength(1);
    const uint32_t begin = builder.beginTag(0x20000001, 5);
    const uint32_t end = builder.endTag(0x20000001, 5);
    const uint32_t endText = builder.item(1025);
    const uint32_t after = builder.item(773);
    builder.endSection();

    // The run length of 1 is already used up, yet both items stay; only 773 opens the next run.
    EXPECT_EQ(runOf(builder.store(), end), runOf(builder.store(), begin));
    EXPECT_EQ(runOf(builder.store(), endText), runOf(builder.store(), begin));
    EXPECT_EQ(runOf(builder.store(), after), runOf(builder.store(), begin) + 1);

    uint32_t track[3] = {};
    ASSERT_EQ(CHGetItem(builder.store(), CH_LIST_TAGTRACK, 0, track, nullptr), CH_OK);
    EXPECT_EQ(track[0], begin);
    EXPECT_EQ(track[1], 0x20000001u);
    EXPECT_EQ(track[2], 5u);
}

TEST(DocumentBuilder, ItemDataOfSeveralListsStaysTogether) {
    DocumentBuilder builder;
    builder.beginSection();
    builder.item(1);
    // Item 1 keeps run 0 to itself, so the text item must open run 1.
    builder.cutRun();
    IdSpan text;
    const uint32_t id = builder.add(2, [&](DocumentBuilder::ItemData& data) {
        text = data.text(u"hello");
        return CHChangeItem{0, text.first, text.count, 0};
    });
    builder.endSection();
    EXPECT_EQ(runOf(builder.store(), id), 1u);
    CHRunInfo info{};
    ASSERT_EQ(CHGetRunInfo(builder.store(), 1, CH_LIST_TEXT, &info), CH_OK);
    EXPECT_EQ(info.firstId, text.first);
    // Text ids count characters, not bytes: the five of "hello" end at first + 4.
    EXPECT_EQ(info.lastId, text.first + 4);
}

}  // namespace
