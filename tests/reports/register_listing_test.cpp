// The lines of the printed register: where each layout puts the amounts,
// the mark, the balance and the split lines.
#include "reports/register_listing.h"

#include <gtest/gtest.h>

#include <string>

namespace kestril::test {
namespace {

// The texts below are already padded to field width: 5 for the number, 40 for the payee and 31 for
// the memo.
constexpr PackedDate kDay = make_packed_date(2026, 3, 5);
const std::string kNumber = "101  ";
const std::string kPayee = "Grocer" + std::string(34, ' ');
const std::string kMemo = "@Food" + std::string(26, ' ');

std::string blanks(std::size_t count) { return std::string(count, ' '); }

// The balance is the same for each transaction, so each expected line ends in "  1,234.56", ten
// columns wide.
ListedTransaction transaction(Amount amount, ClearedStatus status = ClearedStatus::NotCleared, bool split = false) {
  return {
      .shown =
          {.date = kDay, .checkNumber = kNumber, .payee = kPayee, .memo = kMemo, .amount = amount, .status = status},
      .split = split,
      .balance = 123456};
}

std::string twoLines(const ListedTransaction& t) {
  std::string out;
  append_listed_transaction(out, t, ListingLayout::TwoLines);
  return out;
}

std::string oneLine(const ListedTransaction& t) {
  std::string out;
  append_listed_transaction(out, t, ListingLayout::OneLine);
  return out;
}

// The two-line layout's amount block begins at column 46, the one-line
// layout's at 56.
std::string twoLineBlock(const ListedTransaction& t) { return twoLines(t).substr(1 + 46, 34); }
// This layout has no empty line in front, so the column is the offset itself; 56 + 24 reaches the
// full width of 80.
std::string oneLineBlock(const ListedTransaction& t) { return oneLine(t).substr(56, 24); }

TEST(RegisterListing, RulesAreEightyWideUnderTheirHeadings) {
  for (const ListingLayout layout : {ListingLayout::TwoLines, ListingLayout::OneLine}) {
    const auto [heading, rule] = listing_column_headings(layout);
    EXPECT_EQ(rule.size(), 80u) << rule;
    EXPECT_LE(heading.size(), rule.size()) << heading;
  }
}

TEST(RegisterListing, TwoLinesMakeAnEmptyLineAndTwoOfEightyAndFortyThree) {
  // The payee starts at column 12 and is cut from 40 to 31 characters. Three blanks lead to column
  // 46, where the ten-wide payment begins.
  const std::string first = " 3/ 5 101   Grocer" + blanks(25) + "   " + "     25.00" + blanks(14) + "  1,234.56";
  // The five blanks under the number are where SPLIT goes for a split transaction.
  const std::string second = " 2026 " + blanks(5) + " " + kMemo;
  ASSERT_EQ(first.size(), 80u);
  ASSERT_EQ(second.size(), 43u);
  EXPECT_EQ(twoLines(transaction(-2500)), "\n" + first + "\n" + second + "\n");
}

// One transaction and the end of its line in both layouts, so the two are checked on the same
// input.
struct BlockCase {
  Amount amount;
  ClearedStatus status;
  std::string twoLineBlock;
  std::string oneLineBlock;
};

class AmountBlocks : public ::testing::TestWithParam<BlockCase> {};

// A payment ends at position 9 of the two-line block, a deposit at 22, the
// mark stands at 11; zero shows no amount, only the balance.
TEST_P(AmountBlocks, PutTheAmountUnderItsColumn) {
  const BlockCase& c = GetParam();
  EXPECT_EQ(twoLineBlock(transaction(c.amount, c.status)), c.twoLineBlock);
  EXPECT_EQ(oneLineBlock(transaction(c.amount, c.status)), c.oneLineBlock);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountBlocks,
    ::testing::Values(BlockCase{-2500, ClearedStatus::NotCleared, "     25.00" + blanks(14) + "  1,234.56",
                                "     -25.00" + blanks(3) + "  1,234.56"},
                      BlockCase{2500, ClearedStatus::Cleared, blanks(11) + "*" + "      25.00" + " " + "  1,234.56",
                                "      25.00 *   1,234.56"},
                      BlockCase{0, ClearedStatus::Reconciled, blanks(11) + "X" + blanks(12) + "  1,234.56",
                                blanks(12) + "X   1,234.56"},
                      BlockCase{-999999999, ClearedStatus::NotCleared, "9999999.99" + blanks(14) + "  1,234.56",
                                "-9999999.99" + blanks(3) + "  1,234.56"}));

TEST(RegisterListing, OneLineShowsTheDateTheNumberAndSForASplit) {
  // The S stands at column 14, the payee takes 18 columns from 16 and the memo 20 from 35, both
  // cut shorter than their fields. The amount block then starts at 56.
  const std::string line =
      " 3/ 5/26 101  S Grocer" + blanks(12) + " @Food" + blanks(15) + " " + "     -25.00" + blanks(3) + "  1,234.56";
  ASSERT_EQ(line.size(), 80u);
  EXPECT_EQ(oneLine(transaction(-2500, ClearedStatus::NotCleared, true)), line + "\n");
}

TEST(RegisterListing, TwoLinesMarkASplitUnderTheNumber) {
  // The second line starts at offset 82: one for the leading line break, 80 for the first line and
  // one for its line break.
  EXPECT_EQ(twoLines(transaction(-2500, ClearedStatus::NotCleared, true)).substr(82, 12), " 2026 SPLIT ");
}

struct SplitCase {
  ListingLayout layout;
  Amount amount;
  std::string line;
};

// Twelve characters and 19 blanks fill the 31 of a memo.
const std::string kSplitMemo = "@Food:Snacks" + std::string(19, ' ');

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

// The memo from column 15 (two lines) or 18 (one line); the amount under
// Payment from 46 or Deposit from 59 as a magnitude, or signed from 56.
TEST_P(SplitLines, StandUnderTheMemoAndTheAmounts) {
  const SplitCase& c = GetParam();
  std::string out;
  append_listed_split_line(out, {.amount = c.amount, .memo = kSplitMemo}, c.layout);
  EXPECT_EQ(out, c.line + "\n");
}

// With two lines, 15 + 31 brings a payment to column 46, and 13 more blanks bring a deposit to 59.
// A zero split line counts as a deposit and is printed as .00, unlike a zero transaction, whose
// amount stays blank.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SplitLines,
    ::testing::Values(SplitCase{ListingLayout::TwoLines, -1250, blanks(15) + kSplitMemo + "     12.50"},
                      SplitCase{ListingLayout::TwoLines, 1250, blanks(15) + kSplitMemo + blanks(13) + "     12.50"},
                      SplitCase{ListingLayout::TwoLines, 0, blanks(15) + kSplitMemo + blanks(13) + "       .00"},
                      SplitCase{ListingLayout::OneLine, -1250, blanks(18) + kSplitMemo + blanks(7) + "     -12.50"}));

// A title of blanks counts as empty, and blanks after a title are dropped before the closing tab.
TEST(RegisterListing, AnEmptyTitleIsCheckRegister) {
  EXPECT_EQ(listing_title_line(""), "\tCheck Register\t");
  EXPECT_EQ(listing_title_line("   "), "\tCheck Register\t");
  EXPECT_EQ(listing_title_line("Taxes 2026  "), "\tTaxes 2026\t");
}

}  // namespace
}  // namespace kestril::test
