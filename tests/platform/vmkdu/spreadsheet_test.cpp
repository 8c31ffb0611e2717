// Cells of a spreadsheet section, the text of their values and the section's format parameters.

#include <span>
#include <string>

#include "text_fixture.h"

namespace figeng_test {
namespace {

// The constructor writes the items in a fixed order and keeps the ids the tests compare with;
// finish() comes last, once both sections are complete.
class Spreadsheet : public TextDisplay {
  protected:
    /// Section 0 draws; section 1 is a sheet with a text cell at (2, 3), a number cell at (2, 4)
    /// and an empty cell at (5, 1).
    Spreadsheet() {
        // Gives section 0 an item but no cell, so a search there can be told apart from one in a
        // section that does not exist.
        item(ItemType::Line);
        builder.endSection();
        builder.beginSection();
        // The first of two format items. The other, with 1 and 1, comes after the cells, so a
        // reader that took the last one would be found out.
        item(ItemType::NumberFormatParams, 7, 9);
        textCell = cell(2, 3, DUCellRecord{DU_CELL_TEXT, 1, 44, 0});
        textValue = text(u"Revenue");
        numberCell = cell(2, 4, DUCellRecord{DU_CELL_NUMBER, 0, 0, 12});
        item(ItemType::NumberValue, 0, 1, 2);
        // 0xFFFFFFFF takes the place of the record's id, so this cell has no record and must read
        // back as empty with format 0.
        emptyCell = builder.item(DU_CELL_ITEM, 5, 1, 0xFFFFFFFF);
        item(ItemType::NumberFormatParams, 1, 1);
        finish();
    }

    // Stores the record's bytes in the section's binary data first, because the cell item refers
    // to them by the first id of the span. Returns the id of the new item.
    uint32_t cell(uint32_t row, uint32_t column, const DUCellRecord& record) {
        return builder.add(DU_CELL_ITEM, [&](auto& data) {
            const figeng::host::IdSpan span = data.binary(std::as_bytes(std::span(&record, 1)));
            return CHChangeItem{0, row, column, span.first};
        });
    }

    uint32_t textCell = 0, textValue = 0, numberCell = 0, emptyCell = 0;
};

TEST_F(Spreadsheet, CellsAreFoundByRowAndColumnWithTheirRecords) {
    const struct {
        uint32_t row, column, item, kind, format;
    } cases[] = {{2, 3, textCell, DU_CELL_TEXT, 0},
                 {2, 4, numberCell, DU_CELL_NUMBER, 12},
                 {5, 1, emptyCell, DU_CELL_EMPTY, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        uint32_t id = 0;
        DUCellRecord found{};
        ASSERT_EQ(DUGetSSCell(record.get(), 1, c.row, c.column, &id, &found), DU_OK);
        EXPECT_EQ(id, c.item);
        EXPECT_EQ(found.kind, c.kind);
        EXPECT_EQ(found.format, c.format);
    }
    uint32_t id = 0;
    DUCellRecord found{};
    // Row 3, column 2 is the text cell's position with the numbers swapped, so a lookup that mixed
    // them up would find a cell here.
    EXPECT_EQ(DUGetSSCell(record.get(), 1, 3, 2, &id, &found), DU_ERROR_NO_CELL);
    EXPECT_EQ(DUGetSSCell(record.get(), 0, 2, 3, &id, &found), DU_ERROR_NO_CELL);
    // Section 9 does not exist and gives a store error, whereas section 0 above exists and merely
    // has no cell.
    EXPECT_EQ(DUGetSSCell(record.get(), 9, 2, 3, &id, &found), DU_ERROR_STORE);
    EXPECT_EQ(DUGetSSCell(nullptr, 1, 2, 3, &id, &found), DU_ERROR_BAD_ARGUMENT);
}

TEST_F(Spreadsheet, TextOfAValueIsCopiedAsFarAsTheBufferHoldsIt) {
    char16_t buffer[16];
    EXPECT_EQ(DUFormatText(record.get(), buffer, 16, 0xFFFFFFFF, textValue, 0), 7);
    EXPECT_EQ(std::u16string(buffer), u"Revenue");
    // The result leaves out the closing zero, which still needs its place: a buffer of 4 takes 3
    // letters and the zero.
    EXPECT_EQ(DUFormatText(record.get(), buffer, 4, 0xFFFFFFFF, textValue, 0), 3);
    EXPECT_EQ(std::u16string(buffer), u"Rev");
    // Not a text run, past the end, no room.
    EXPECT_EQ(DUFormatText(record.get(), buffer, 16, 0xFFFFFFFF, numberCell, 0), 0);
    // The buffer held "Rev" before the refused call, so a refusal must also leave an empty string
    // behind.
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(DUFormatText(record.get(), buffer, 16, 0xFFFFFFFF, 0xFFFFFFFF, 0), 0);
    EXPECT_EQ(DUFormatText(record.get(), buffer, 0, 0xFFFFFFFF, textValue, 0), 0);
}

TEST_F(Spreadsheet, SectionParametersComeFromTheFirstFormatItem) {
    DUSectionParams params{};
    ASSERT_EQ(DUGetSSSectionParams(record.get(), 1, &params), DU_OK);
    EXPECT_EQ(params.section, 1u);
    EXPECT_EQ(params.numberFormat1, 7u);
    EXPECT_EQ(params.numberFormat2, 9u);
    // The empty cell counts as well: text, number and empty make 3.
    EXPECT_EQ(params.cellCount, 3u);
    EXPECT_EQ(DUGetSSSectionParams(record.get(), 4, &params), DU_ERROR_STORE);
    EXPECT_EQ(DUGetSSSectionParams(record.get(), -1, &params), DU_ERROR_BAD_ARGUMENT);
}

/// A sheet of its own: section 0 holds rows 0 to 19 of columns 0 to 14, each a number cell whose
/// format is row * 100 + column.
class LargeSheet : public TextDisplay {
  protected:
    // With fewer than 100 columns, row * 100 + column is different for every cell: row 12, column
    // 7 gives 1207. A record from the wrong cell therefore shows.
    static constexpr uint32_t kRows = 20, kColumns = 15;

    LargeSheet() {
        for (uint32_t row = 0; row < kRows; ++row)
            for (uint32_t column = 0; column < kColumns; ++column) {
                const DUCellRecord cell{DU_CELL_NUMBER, 0, 0, row * 100 + column};
                builder.add(DU_CELL_ITEM, [&](auto& data) {
                    const figeng::host::IdSpan span = data.binary(std::as_bytes(std::span(&cell, 1)));
                    return CHChangeItem{0, row, column, span.first};
                });
            }
        finish();
    }

    // The store's count keeps growing, and building the sheet has already added to it, so only the
    // difference between two readings is meaningful.
    uint32_t storeCalls() const {
        uint32_t calls = 0;
        CHGetCallCount(builder.store(), &calls);
        return calls;
    }
};

TEST_F(LargeSheet, ReadingEveryCellTakesStoreCallsInProportionToTheCells) {
    // Read after the sheet is built, so that only the lookups are counted. The limit below is 6 *
    // 20 * 15 = 1800 calls.
    const uint32_t before = storeCalls();
    for (uint32_t row = 0; row < kRows; ++row)
        for (uint32_t column = 0; column < kColumns; ++column) {
            uint32_t id = 0;
            DUCellRecord found{};
            ASSERT_EQ(DUGetSSCell(record.get(), 0, row, column, &id, &found), DU_OK);
            ASSERT_EQ(found.format, row * 100 + column);
        }
    // One walk of the 300 cells, and a few calls for each; a walk for each cell would take
    // 45 000 calls.
    EXPECT_LT(storeCalls() - before, 6 * kRows * kColumns);
    uint32_t id = 0;
    DUCellRecord found{};
    // Rows run from 0 to 19, so row 20 is the first one past the end; it must still be reported as
    // missing after every cell has been read.
    EXPECT_EQ(DUGetSSCell(record.get(), 0, kRows, 0, &id, &found), DU_ERROR_NO_CELL);
}

}  // namespace
}  // namespace figeng_test
