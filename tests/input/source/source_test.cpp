/*
 * Renders whole documents through a pipeline with a recording sink and compares the status of each
 * step, the calls that reached the sink and the state left in the source. A step reads one run,
 * except that the first reads on through the page header, so the places where a document cuts its
 * runs decide how many steps a test expects. Items of type 27 set the drawing flags, and the value
 * left at the end tells which of them was read last. The last tests look at the number of store
 * calls and at the release of number-format blocks.
 */
#include "input/source/chunker_to_mixed.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "figeng/items.h"
#include "foundation/error/exception.h"
#include "input/dispatch/chunker_dispatcher.h"
#include "input/state/chunker_state.h"
#include "input/state/number_format_cache.h"
#include "input/support/source_pipeline.h"

namespace {

using figeng::testing::pageHeader;
using figeng::testing::SourcePipeline;
using Lines = std::vector<std::string>;

constexpr kes::StepStatus kMore = kes::RESULT_MORE_TO_DO;
constexpr kes::StepStatus kFinished = kes::RESULT_DOCUMENT_FINISHED;

// The total grows with the store's use, so it is compared before and after an action.
uint32_t callCount(CHSTORE store) {
    uint32_t count = 0;
    CHGetCallCount(store, &count);
    return count;
}

TEST(ChunkSource, ReadsThroughTheFirstHeaderThenOneRunPerStepInsideDocumentBrackets) {
    SourcePipeline run;
    run.doc.beginSection();
    // Gives three runs of two items: the first value with the header, two more values, then the
    // last value with the end item. That makes three steps.
    run.doc.setRunLength(2);
    run.doc.item(27, 5);
    run.doc.sectionHeader(pageHeader(300, 0, 100, 200));
    for (uint32_t i = 0; i < 3; ++i) run.doc.item(27, i);
    run.doc.endOfDocument();
    run.doc.endSection();

    EXPECT_EQ(run.render(), (std::vector<kes::StepStatus>{kMore, kMore, kFinished}));
    EXPECT_EQ(run.recorders.log.lines,
              (Lines{"beginDocument()", "beginSection()", "endSection()", "endDocument()"}));
    const kes::KSChunkerInfo& info = run.source().state();
    // The header was given with its left side at 300 and its right at 100; the bounds come out in
    // order.
    EXPECT_EQ(info.getSectionBounds()->left, 100);
    EXPECT_EQ(info.getSectionBounds()->right, 300);
    EXPECT_EQ(info.getDrawingFlags(), 2u);

    const uint32_t calls = callCount(run.doc.store());
    // A finished document can be stepped again: the answer stays the same and the store is not
    // asked.
    EXPECT_EQ(run.pipeline.executeNext(), kFinished);
    EXPECT_EQ(run.source().executeNext(), kFinished);
    EXPECT_EQ(callCount(run.doc.store()), calls);
}

TEST(ChunkSource, FormatsNumbersForLaterStagesWithTheColourResolvedThroughThePalette) {
    SourcePipeline run;
    run.beginPage(pageHeader(0, 0, 10, 10));
    const uint32_t colours[] = {0x111111, 0x222222};
    run.doc.paletteColours(colours);
    run.doc.endOfDocument();
    run.doc.endSection();
    EXPECT_EQ(run.render().back(), kFinished);

    kes::KSChunkerInfo& info = run.source().state();
    std::array<char16_t, 16> text{};
    // The result is the length of the text without its terminator, 3 for "2.5".
    EXPECT_EQ(info.formatNumber(2.5, 0xFFFFFFFF, text.data(), 16, nullptr, nullptr), 3u);
    EXPECT_EQ(std::u16string(text.data()), u"2.5");
    uint32_t colour = 0x01000001;  // palette entry 1
    uint32_t attribute = 5;
    EXPECT_EQ(info.formatNumber(-1, 0xFFFFFFFF, text.data(), 16, &colour, &attribute), 2u);
    EXPECT_EQ(std::u16string(text.data()), u"-1");
    // Entry 1 is the second colour of the palette. The attribute passed along with it keeps its
    // value.
    EXPECT_EQ(colour, 0x222222u);
    EXPECT_EQ(attribute, 5u);
}

TEST(ChunkSource, ADocumentThatEndsBeforeItsFirstHeaderStillClosesItsBrackets) {
    SourcePipeline run;
    run.doc.beginSection();
    run.doc.endOfDocument();
    // Stands after the end item and is not reached, which is why no beginSection() is recorded
    // although the section is closed.
    run.doc.sectionHeader(pageHeader(0, 0, 10, 10));
    run.doc.endSection();
    EXPECT_EQ(run.render(), (std::vector<kes::StepStatus>{kFinished}));
    EXPECT_EQ(run.recorders.log.lines, (Lines{"beginDocument()", "endSection()", "endDocument()"}));
}

TEST(ChunkSource, WithoutADocumentInterfaceTheStepsAreTheSame) {
    SourcePipeline run(figeng::testing::RecordingSinkInfo::Offers{.document = false});
    run.beginPage(pageHeader(0, 0, 10, 10));
    run.doc.cutRun();
    run.doc.item(27, 1);
    run.doc.endOfDocument();
    run.doc.endSection();
    EXPECT_EQ(run.render(), (std::vector<kes::StepStatus>{kMore, kFinished}));
    EXPECT_TRUE(run.recorders.log.lines.empty());
}

TEST(ChunkSource, ItemsThatRunOutWithoutAnEndItemEndTheDocumentOnceAndReadAheadFirst) {
    SourcePipeline run;
    run.beginPage(pageHeader(0, 0, 10, 10));
    run.doc.cutRun();
    run.doc.item(27, 1);
    run.doc.cutRun();
    run.doc.item(27, 2);  // held back until read ahead
    run.doc.endSection(1);

    EXPECT_EQ(run.render(), (std::vector<kes::StepStatus>{kMore, kMore, kFinished}));
    // The value 2 lies in the run that was held back, so that run was read before the document was
    // ended.
    EXPECT_EQ(run.source().state().getDrawingFlags(), 2u);
    EXPECT_EQ(run.recorders.log.lines.back(), "endDocument()");
}

TEST(ChunkSource, AnUnmatchedEndOfASkippedTagEndsTheDocument) {
    SourcePipeline run;
    run.beginPage(pageHeader(0, 0, 10, 10));
    run.doc.cutRun();
    // No begin item goes with this end. It stops the document there, so neither 9 nor 10 reaches
    // the drawing flags.
    run.doc.endTag(0x20000007, 1);
    run.doc.item(27, 9);
    run.doc.cutRun();
    run.doc.item(27, 10);
    run.doc.endSection();
    EXPECT_EQ(run.render(), (std::vector<kes::StepStatus>{kMore, kFinished}));
    EXPECT_EQ(run.source().state().getDrawingFlags(), 0u);  // 460 stops the run at once
}

TEST(ChunkSource, AFailingStoreStopsTheStepWithItsCodeAndTheNextRenderingStartsClean) {
    SourcePipeline run;
    run.beginPage(pageHeader(0, 0, 10, 10));
    // The palette gets a run of its own, so that the second step is the one that reads its
    // colours.
    run.doc.cutRun();
    const uint32_t colours[] = {0x0000FF, 0x00FF00};
    run.doc.paletteColours(colours);
    run.doc.cutRun();
    run.doc.item(27, 3);
    run.doc.endOfDocument();
    run.doc.endSection();

    EXPECT_EQ(run.render(), (std::vector<kes::StepStatus>{kMore, kMore, kFinished}));
    EXPECT_EQ(run.pipeline.executeFirst(), kMore);
    // Set after the first step, so that the next store call, made within the second step, is the
    // one that fails.
    CHFailCall(run.doc.store(), 1, 31);
    EXPECT_EQ(run.pipeline.executeNext(),
              kes::failedStep(kes::storeFailure(31)));  // the palette's colours cannot be counted
    EXPECT_NE(run.logText().find("During processing of change item 0000-0001"), std::string::npos);
    // The same document renders to its end with an empty log, so neither the failure nor the
    // half-read state carries over.
    EXPECT_EQ(run.render(), (std::vector<kes::StepStatus>{kMore, kMore, kFinished}));
    EXPECT_EQ(run.logText(), "");
    // The locks are counted after disconnecting, when none may be left.
    run.pipeline.disconnect();
    EXPECT_EQ(run.openLocks(), 0u);
}

/// The store calls of one rendering of a document of this many sections, one run each.
uint32_t callsToRender(uint32_t sections) {
    SourcePipeline run;
    for (uint32_t i = 0; i < sections; ++i) {
        run.beginPage(pageHeader(0, 0, 10, 10));
        run.doc.item(27, i);
        // One end item, in the last section, lets the rendering pass through the sections before
        // it.
        if (i + 1 == sections) run.doc.endOfDocument();
        run.doc.endSection();
    }
    // Taken after the document is built, so that the calls for storing it do not count.
    const uint32_t before = callCount(run.doc.store());
    EXPECT_EQ(run.render().back(), kFinished);
    // Makes sure that the sections were really rendered, since a rendering cut short would look
    // cheap.
    EXPECT_EQ(run.recorders.document.log.only("beginSection").size(), sections);
    return callCount(run.doc.store()) - before;
}

TEST(ChunkSource, ReadingTakesTimeInProportionToTheDocument) {
    const uint32_t small = callsToRender(50);
    const uint32_t large = callsToRender(400);
    // Eight times the sections may cost eight times the calls plus half a small rendering. Cost
    // growing with the square of the length would come to about 64 times.
    EXPECT_LT(large, small * 8 + small / 2) << small << " calls for 50 sections, " << large << " for 400";
}

TEST(NumberFormatCache, ReleasesItsBlocksOnTheProcessHeap) {
    void* block = HeapAlloc(GetProcessHeap(), 0, 64);
    ASSERT_NE(block, nullptr);
    // Takes the address of the pointer so that it can clear it once the block is freed.
    chunkertomixed::C2MFreeNumFormats(&block);
    EXPECT_EQ(block, nullptr);
    chunkertomixed::C2MFreeNumFormats(&block);  // a dropped block is not freed twice
    // A null address is accepted as well and does nothing.
    chunkertomixed::C2MFreeNumFormats(nullptr);
}

}  // namespace
