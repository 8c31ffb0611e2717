// Documents that nobody vouches for: every bad item fails alone, names itself in the log, keeps
// what was drawn before it and leaves the next rendering clean.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "figeng/items.h"
#include "figeng/records/diagram.h"
#include "foundation/error/exception.h"
#include "input/support/records.h"
#include "input/support/source_pipeline.h"

namespace {

using figeng::host::DocumentBuilder;
using namespace figeng::testing;
namespace r = figeng::records;
using Lines = std::vector<std::string>;

// The result is a view into the vector. A list written in the call lives until the end of the full
// expression, so the builder has to take the bytes during that call.
std::span<const std::byte> bytesOf(const std::vector<uint32_t>& words) {
    return std::as_bytes(std::span(words));
}

// One row of the table below. The item that is to fail must be the last one that write adds,
// because the test works out the id it looks for in the log from the end of the document.
struct BadItem {
    const char* name;
    std::function<void(DocumentBuilder&)> write;
    kes::ErrorCode expected;
};

class BadItems : public ::testing::TestWithParam<BadItem> {};

TEST_P(BadItems, FailWithTheirCodeAfterWhatCameBeforeAndTheNextRenderingStartsClean) {
    SourcePipeline run;
    run.beginPage(pageHeader(0, 0, 100, 100));
    run.doc.record(code(ItemType::Line), box(1, 2, 3, 4));
    // The id is read directly after this call and before the second line is added, since
    // nextItemId() - 1 is the bad item just at that moment.
    GetParam().write(run.doc);
    char failing[64];
    std::snprintf(failing, sizeof failing, "During processing of change item 0000-%04X",
                  run.doc.nextItemId() - 1);
    // This line must not appear in the recorder: rendering stops at the bad item, and the check
    // below accepts the first line alone.
    run.doc.record(code(ItemType::Line), box(5, 6, 7, 8));
    run.doc.endOfDocument();
    run.doc.endSection();

    // The same pipeline renders twice. The second pass must fail in the same way and draw the same
    // single line with the default pen, so nothing of the failed pass may linger in the state.
    for (int rendering = 0; rendering < 2; ++rendering) {
        run.recorders.log.clear();
        EXPECT_EQ(run.render().back(), kes::failedStep(GetParam().expected));
        EXPECT_NE(run.logText().find(failing), std::string::npos) << run.logText();
        const Lines lines = run.recorders.log.only("line");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "line(1, 2, 3, 4, pen 0 0x0 #0, -)");
    }
    // A rendering that stops halfway must still give back the locks it took on its source. They
    // are counted after the pipeline has let go of it.
    run.pipeline.disconnect();
    EXPECT_EQ(run.openLocks(), 0u);
}

// The names become parts of test names, so they must be unique and consist of letters, digits or
// underscores. In RecordOutsideItsRun the two numbers add up to 8 in 32 bits, so a bounds check
// that added them in that width would accept the record.
INSTANTIATE_TEST_SUITE_P(
    Items, BadItems,
    ::testing::Values(
        BadItem{"ShortRecord", [](DocumentBuilder& d) { d.value(code(ItemType::Line), 1); },
                kes::ERROR_INVALID_STATE},
        BadItem{"MissingRecord", [](DocumentBuilder& d) { d.item(code(ItemType::Rectangle)); },
                kes::ERROR_INVALID_STATE},
        BadItem{"RecordOutsideItsRun",
                [](DocumentBuilder& d) { d.item(code(ItemType::Line), 0xFFFFFFF8, 16); },
                kes::ERROR_INVALID_STATE},
        BadItem{"TextOutsideItsRun",
                [](DocumentBuilder& d) {
                    // The text run needs an open scope that wants its text. This item opens one
                    // and is itself valid, so the failing item is still the last.
                    d.item(code(ItemType::BeginSeriesData));
                    d.item(code(ItemType::TextRun), 0, 0x7FFFFFFF);
                },
                kes::ERROR_INVALID_STATE},
        BadItem{"MoreTransformsThanTheRecordHolds",
                [](DocumentBuilder& d) {
                    // The first word announces five transforms and just two more words follow.
                    d.record(code(ItemType::ObjectTransform), bytesOf({5, 0, 0}));
                },
                kes::ERROR_INVALID_STATE},
        BadItem{"BitmapPaletteBeyondItsRecord",
                [](DocumentBuilder& d) {
                    // Laid out as in a valid bitmap: 19 words, then one word for the 4 bytes of
                    // bits. The record ends there, so none of the 100 palette entries is present.
                    std::vector<uint32_t> words(19, 0);
                    words[17] = 4;    // bits size
                    words[18] = 100;  // palette entries
                    words.push_back(0);
                    d.record(code(ItemType::Bitmap), bytesOf(words));
                },
                kes::ERROR_INVALID_STATE},
        BadItem{"UnsupportedDrawingItem",
                [](DocumentBuilder& d) { d.value(code(ItemType::Unsupported770), 0); },
                kes::ERROR_CONNECTION},
        BadItem{"ShortDataValueReference",
                [](DocumentBuilder& d) { d.value(code(ItemType::AxisMinimum), 1); },
                kes::ERROR_INVALID_STATE},
        BadItem{"UnknownGraphType", [](DocumentBuilder& d) { d.value(code(ItemType::GraphType), 24); },
                kes::ERROR_INVALID_STATE},
        BadItem{"UnknownSeriesType", [](DocumentBuilder& d) { d.value(code(ItemType::SeriesType), 8); },
                kes::ERROR_INVALID_STATE},
        BadItem{"AxisTextAngleOutsideNinetyDegrees",
                [](DocumentBuilder& d) { d.value(code(ItemType::AxisTextAngle), 91); },
                kes::ERROR_INVALID_STATE},
        BadItem{"LegendOutsideAChart", [](DocumentBuilder& d) { d.item(code(ItemType::BeginLegend)); },
                kes::ERROR_CONNECTION},
        BadItem{"SymbolEndedTwice", [](DocumentBuilder& d) { d.item(code(ItemType::EndSymbol)); },
                kes::ERROR_CONNECTION},
        BadItem{"CharacterAttributeNeitherOnNorOff",
                [](DocumentBuilder& d) { d.item(code(ItemType::CharAttributeSwitch), 2, 2); },
                kes::ERROR_INVALID_STATE},
        BadItem{"PaletteLongerThanItsList",
                [](DocumentBuilder& d) { d.item(code(ItemType::PaletteColours), 0, 0x40000000); },
                kes::storeFailure(87)}),
    [](const ::testing::TestParamInfo<BadItem>& info) { return std::string(info.param.name); });

TEST(Faults, UnknownItemTypesAreIgnored) {
    SourcePipeline run;
    run.beginPage(pageHeader(0, 0, 100, 100));
    // The values 1, 2 and 3 point at no record. They do no harm because an unknown type is passed
    // over before they are used, whereas Unsupported770 in the table above is a known type and
    // fails.
    for (uint32_t type : {250u, 260u, 500u, 1046u, 1200u, 0xFFFFFFFFu}) run.doc.item(type, 1, 2, 3);
    run.doc.record(code(ItemType::Line), box(1, 2, 3, 4));
    run.endPageAndRender();
    EXPECT_EQ(run.recorders.log.only("line").size(), 1u);
    EXPECT_EQ(run.logText(), "");
}

}  // namespace
