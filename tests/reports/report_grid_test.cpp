// The report grid: cells of every type shown in their columns, put text
// along the columns, the title block, and the strips of a printout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/grid_text.h"
#include "reports/report_strips.h"
#include "tests/reports/memory_account.h"

namespace kestril {
namespace {

// memory is declared before grid_, so it is built first and destroyed last, and the grid never
// outlives the memory it was made with.
class GridTest : public ::testing::Test {
 protected:
  GridTest() { memory.gather({.farBytes = 200'000}); }

  // Each call replaces the grid, so finish the checks on one layout before asking for the next.
  ReportGrid& grid(const std::vector<int>& widths, std::size_t rows = 12) {
    grid_.emplace(memory);
    grid_->lay_out(widths, rows);
    return *grid_;
  }
  // A new GridText for each call means that a change to the grid or the account shows in the next
  // text.
  std::string cell(std::size_t row, std::size_t column) { return GridText(*grid_, account).cell_text(row, column); }
  std::string row(std::size_t row) { return GridText(*grid_, account).row_text(row); }

  ReportMemory memory;
  std::optional<ReportGrid> grid_;
  test::MemoryAccount account;
};

TEST_F(GridTest, EveryCellTypeInItsColumn) {
  const std::size_t check =
      account.add({.date = make_packed_date(1988, 3, 5),
                   .amount = -4500,
                   .payee = "Quick Lube and Tire Company of the West",
                   .memo = "@Auto oil",
                   .number = "1234",
                   .lines = {{.amount = -3000, .memo = "@Auto"}, {.amount = -1500, .memo = "tip"}}});
  ReportGrid& g = grid({12});
  g.date(0, 0, make_packed_date(1988, 3, 5), CellAlign::Left);
  g.short_date(1, 0, make_packed_date(1988, 3, 5), CellAlign::Right);
  g.amount(2, 0, -123456, CellAlign::Right);
  g.amount(3, 0, -123456, CellAlign::RightBlank);
  // The amount is 1234567890.12, which needs 13 places in a column of 12, so stars are shown
  // instead of a shortened number.
  g.wide_amount(4, 0, WideAmount::wrapped(123'456'789'012), CellAlign::Right);
  g.fill(5, 0, '-', CellAlign::RightBlank);
  g.text(6, 0, "INCOME", CellAlign::Centred);
  static constexpr std::string_view kFixed = "TOTAL";
  g.fixed_text(7, 0, kFixed, CellAlign::Right);
  // kept stays alive until the end of the test, past the reads of the cell that refers to it.
  const std::string kept = "Kept elsewhere";
  g.text_reference(8, 0, kept, CellAlign::Left);
  g.character(9, 0, '*', CellAlign::Centred);
  g.check_number(10, 0, check, CellAlign::Right);
  g.payee(11, 0, check, CellAlign::Left);
  EXPECT_EQ(cell(0, 0), " 3/ 5/88    ");
  EXPECT_EQ(cell(1, 0), "        3/ 5");
  EXPECT_EQ(cell(2, 0), "   -1,234.56");
  EXPECT_EQ(cell(3, 0), "  -1,234.56 ");
  EXPECT_EQ(cell(4, 0), "*********.**");  // too wide even without its commas
  EXPECT_EQ(cell(5, 0), "----------- ");
  EXPECT_EQ(cell(6, 0), "   INCOME   ");
  EXPECT_EQ(cell(7, 0), "       TOTAL");
  EXPECT_EQ(cell(8, 0), "Kept elsewhe");
  // Eleven blanks cannot be halved, so the odd one goes to the right.
  EXPECT_EQ(cell(9, 0), "     *      ");
  // The S after the number comes from the two split lines.
  EXPECT_EQ(cell(10, 0), "       1234S");
  EXPECT_EQ(cell(11, 0), "Quick Lube  ");  // the width less one, then a blank
}

TEST_F(GridTest, ReferencesReadTheTransactionWhenShown) {
  const std::size_t check =
      account.add({.date = 1,
                   .amount = -4500,
                   .payee = "Payee",
                   .memo = "@Auto oil change",
                   .lines = {{.amount = -3000, .memo = "@Auto"}, {.amount = -1500, .memo = "tip"}}});
  ReportGrid& g = grid({20, 10});
  g.memo(0, 0, check, CellAlign::Left);
  // The account numbers its split records from 1000, so {1000, 1} is the tip line and {1000, 0}
  // the one of -3000.
  g.split_memo(1, 0, {1000, 1}, CellAlign::Left);
  g.split_amount(1, 1, {1000, 0}, CellAlign::Right);
  EXPECT_EQ(row(0), "@Auto oil change              ");
  EXPECT_EQ(row(1), "tip                     -30.00");
  // The cell is already in the grid and was shown a moment ago; it fails now because the memo is
  // read again each time the row is shown.
  account.unreadable = check;
  EXPECT_THROW((void)row(0), ReferenceUnreadable);
  // No record 77 exists. Putting the reference in succeeds, and the error comes when the row is
  // shown.
  g.split_memo(2, 0, {77, 0}, CellAlign::Left);
  EXPECT_THROW((void)row(2), ReferenceUnreadable);
}

TEST_F(GridTest, TheSignFlagStoresAmountsNegated) {
  ReportGrid& g = grid({10});
  g.set_sign_flag(true);
  g.amount(0, 0, -2500, CellAlign::Right);
  g.wide_amount(1, 0, WideAmount(2500), CellAlign::Right);
  g.amount(2, 0, INT32_MIN, CellAlign::Right);
  EXPECT_EQ(cell(0, 0), "     25.00");
  EXPECT_EQ(cell(1, 0), "    -25.00");
  // The negated value, 2147483648, does not fit in 32 bits, so the cell's number has to be wider
  // than the amount passed in.
  EXPECT_EQ(g.cell(2, 0)->number, -static_cast<std::int64_t>(INT32_MIN));
}

TEST_F(GridTest, MissingCellsAreBlanks) {
  grid({4, 3});
  EXPECT_EQ(row(5), "       ");
}

TEST_F(GridTest, PutTextAlongTheColumns) {
  ReportGrid& g = grid({5, 5, 5, 5});
  g.put_text(0, 0, "OVERALL TOTAL");
  // Offset 12 lies two places into the third column, which covers 10 to 14, so the cell gets two
  // blanks before its text.
  g.put_text(1, 12, "AB");
  g.put_text(2, 17, "a longer text than the last column");
  EXPECT_EQ(row(0), "OVERALL TOTAL       ");
  // An offset inside the third column: nothing in the first two.
  EXPECT_FALSE(g.cell(1, 0).has_value());
  EXPECT_FALSE(g.cell(1, 1).has_value());
  EXPECT_EQ(g.cell(1, 2)->text, "  AB");
  EXPECT_EQ(row(1), "            AB      ");
  // The last column keeps the whole text in its cell although it is wider than the column.
  EXPECT_EQ(g.cell(2, 3)->text, "  a longer text than the last column");
  g.centre_text(3, 1, "ab");
  EXPECT_EQ(cell(3, 1), " ab  ");
}

TEST_F(GridTest, ATitleTooLongForTheGridWidensTheFirstColumn) {
  ReportGrid& g = grid({10, 10});
  put_title_block(g, "A TITLE OF TWENTY-FOUR..", " 1/ 1/88 Through  3/31/88", "HOME", make_packed_date(1988, 4, 2));
  // The title has 24 characters and the grid 20. The total grows to 28, which leaves two blanks on
  // either side, and all 8 extra places go to the first column.
  EXPECT_EQ(g.width(0), 18);
  EXPECT_EQ(g.total_width(), 28);
  EXPECT_EQ(row(0), "  A TITLE OF TWENTY-FOUR..  ");
  EXPECT_EQ(row(2), "  1/ 1/88 Through  3/31/88  ");
  EXPECT_EQ(row(3), "HOME                        ");
  // The date loses its leading blank here, while the range above keeps its own.
  EXPECT_EQ(row(4), "4/ 2/88                     ");
}

TEST_F(GridTest, StripsTakeWholeColumnsAndCutOnlyWhatIsWiderThanTheLine) {
  const ReportGrid& g = grid({30, 30, 30, 100, 10});
  // Two columns of 30 fit in 80 but a third does not, and the third cannot share a line with the
  // one of 100. That one is cut after 80 places, and its last 20 join the final column as 170 to
  // 200.
  EXPECT_EQ(print_strips(g, 80), (std::vector<PrintStrip>{{0, 60}, {60, 90}, {90, 170}, {170, 200}}));
  ReportGrid& narrow = grid({5, 5});
  narrow.fill(0, 0, '\xC4', CellAlign::Left);
  narrow.text(0, 1, "ab", CellAlign::Left);
  GridText text(narrow, account);
  // The fill byte is printed as a plain "-", and the blanks at the end of a strip are dropped.
  EXPECT_EQ(strip_text(text, 0, {0, 10}), "-----ab");
  EXPECT_EQ(strip_text(text, 0, {5, 10}), "ab");
}

}  // namespace
}  // namespace kestril
