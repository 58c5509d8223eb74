/*
 * Types lines into a SplitWorksheet, or hands a finished table to complete_split, and compares the
 * lines that come out. tableOf turns short test lines into a table with padded memos and linesOf
 * turns a table back, so expected values are written without padding. Amounts are whole
 * hundredths, with payments negative. The worksheet takes magnitudes and gives them the sign it
 * was built with: 6000 typed into a payment is stored as -6000. Line numbers passed to it count
 * from 0.
 */
#include "register/rules/split_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/padding.h"

namespace kestril {
namespace {

struct Line {
  Amount amount;
  std::string memo;
  friend bool operator==(const Line&, const Line&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Line;
// without it a failed comparison would print raw bytes.
void PrintTo(const Line& line, std::ostream* out) { *out << line.amount << " \"" << line.memo << "\""; }

// lineCount comes from the vector, so an empty line inside it still counts as used.
SplitTable tableOf(const std::vector<Line>& lines, SplitSource source = SplitSource::Loaded) {
  SplitTable table{.descriptor = {.lineCount = static_cast<std::uint16_t>(lines.size()), .source = source}};
  for (std::size_t i = 0; i < lines.size(); ++i)
    table.lines[i] = {.amount = lines[i].amount, .memo = blank_padded(lines[i].memo, 31)};
  return table;
}

// Trailing blanks are dropped, so the result can't show whether a memo was padded.
std::vector<Line> linesOf(const SplitTable& table) {
  std::vector<Line> lines;
  for (const SplitLine& line : table.usedLines())
    lines.push_back({line.amount, std::string(without_trailing_blanks(line.memo))});
  return lines;
}

// A payment of 100.00: the worksheet the editor starts with.
SplitWorksheet paymentOf100(const std::vector<Line>& lines = {}) {
  return SplitWorksheet(tableOf(lines), -10000, -1, /*totalMode=*/false);
}

TEST(SplitRemainder, FollowsTheLinesAsTheyAreTypedAndDeleted) {
  SplitWorksheet sheet = paymentOf100();
  // The cursor is on line 1: the remainder shows below it.
  EXPECT_EQ(sheet.remainderLine(0), 1);
  EXPECT_EQ(sheet.remainder(), -10000);
  ASSERT_TRUE(sheet.setMagnitude(0, 6000));
  sheet.setMemo(0, "@Food");
  EXPECT_EQ(sheet.remainderLine(0), 1);
  EXPECT_EQ(sheet.remainder(), -4000);
  // On line 2 the remainder moves to line 3 while line 2 is typed.
  EXPECT_EQ(sheet.remainderLine(1), 2);
  ASSERT_TRUE(sheet.setMagnitude(1, 3000));
  sheet.setMemo(1, "@Gas");
  EXPECT_EQ(sheet.remainderLine(1), 2);
  EXPECT_EQ(sheet.remainder(), -1000);
  // Back on line 1, the remainder stays under the last used line.
  EXPECT_EQ(sheet.remainderLine(0), 2);
  // Line 2 emptied again: the remainder comes back to it.
  ASSERT_TRUE(sheet.setMagnitude(1, 0));
  // With amount and memo both cleared the line is empty, and its 3000 goes back to the remainder.
  sheet.setMemo(1, "");
  EXPECT_EQ(sheet.remainderLine(0), 1);
  EXPECT_EQ(sheet.remainder(), -4000);
}

// Fifteen lines of -100 fill indexes 0 to 14. The remainder, -10000 + 1500 = -8500, takes index
// 15, one beyond the last typable line.
TEST(SplitRemainder, LineSixteenOnlyShowsTheRemainder) {
  std::vector<Line> fifteen;
  for (int i = 0; i < 15; ++i) fifteen.push_back({-100, "@L" + std::to_string(i)});
  SplitWorksheet sheet = paymentOf100(fifteen);
  EXPECT_EQ(sheet.remainderLine(0), 15);
  EXPECT_EQ(sheet.remainder(), -8500);
  EXPECT_EQ(sheet.lastTypableLine(), 14);
  // With the cursor on the last typable line the remainder still has line 16.
  EXPECT_EQ(sheet.remainderLine(14), 15);
  EXPECT_EQ(SplitWorksheet(tableOf({}), -100, -1, false).lastTypableLine(), 0);
}

// In total mode the amount follows the sum of the lines, -2500 - 1500 = -4000, so nothing is left
// over and remainderLine gives no line.
TEST(SplitTotalMode, TheLinesSetTheTransactionAmount) {
  // Opened from an untouched payment field of a new line.
  SplitWorksheet sheet(tableOf({}), 0, -1, /*totalMode=*/true);
  ASSERT_TRUE(sheet.setMagnitude(0, 2500));
  ASSERT_TRUE(sheet.setMagnitude(1, 1500));
  EXPECT_EQ(sheet.transactionAmount(), -4000);
  EXPECT_EQ(sheet.line(1).amount, -1500);
  EXPECT_EQ(sheet.remainderLine(2), std::nullopt);
  // From the deposit field the lines are positive.
  SplitWorksheet deposit(tableOf({}), 0, +1, true);
  ASSERT_TRUE(deposit.setMagnitude(0, 700));
  EXPECT_EQ(deposit.transactionAmount(), 700);
  // From here the amount is fixed at 700. Another 100 brings the lines to 800, so the remainder is
  // 700 - 800 = -100.
  deposit.leaveTotalMode();
  ASSERT_TRUE(deposit.setMagnitude(1, 100));
  EXPECT_EQ(deposit.transactionAmount(), 700);
  EXPECT_EQ(deposit.remainder(), -100);
}

// The limit is on the sum of the lines. A refused setMagnitude returns false and leaves the line
// and the total as they were.
TEST(SplitTotalMode, LinesNeverAddUpBeyondTheLargestAmount) {
  SplitWorksheet sheet(tableOf({}), 0, -1, true);
  ASSERT_TRUE(sheet.setMagnitude(0, kLargestEnteredAmount));
  EXPECT_FALSE(sheet.setMagnitude(1, 1));
  EXPECT_EQ(sheet.line(1).amount, 0);
  EXPECT_EQ(sheet.transactionAmount(), -kLargestEnteredAmount);
  // The same limit holds outside total mode, even though the transaction amount is just -100.
  SplitWorksheet fixed(tableOf({}), -100, -1, false);
  ASSERT_TRUE(fixed.setMagnitude(0, kLargestEnteredAmount));
  EXPECT_FALSE(fixed.setMagnitude(1, kLargestEnteredAmount));
  EXPECT_EQ(fixed.remainder(), kLargestEnteredAmount - 100);
}

struct AcceptCase {
  std::vector<Line> typed;  // by line, empty ones included
  std::vector<Line> accepted;
};

// A line goes when it has neither amount nor memo; a memo with amount 0 is kept. If a single line
// is then left, with an amount and no memo, the table comes out empty, but two such lines stay.
TEST(SplitAcceptance, EmptyLinesGoAndOneUncategorizedLineIsNoSplit) {
  const AcceptCase cases[] = {
      {{{-6000, "@Food"}, {-3000, "@Gas"}}, {{-6000, "@Food"}, {-3000, "@Gas"}}},
      {{{-6000, "@Food"}, {0, ""}, {-3000, "@Gas"}}, {{-6000, "@Food"}, {-3000, "@Gas"}}},
      {{{0, ""}, {0, "@Tips"}}, {{0, "@Tips"}}},
      {{{-5000, ""}}, {}},  // one line with an amount and no memo
      {{{0, ""}, {-5000, ""}}, {}},
      {{{-5000, ""}, {-100, ""}}, {{-5000, ""}, {-100, ""}}},
      {{}, {}},
  };
  for (const AcceptCase& c : cases) {
    const SplitTable original = tableOf({}, SplitSource::RegisterNewLine);
    SplitWorksheet sheet(original, -10000, -1, false);
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
      // The sign is turned round because a magnitude is wanted: -6000 in the case is typed as 6000
      // and stored as -6000 again.
      ASSERT_TRUE(sheet.setMagnitude(static_cast<int>(i), -c.typed[i].amount));
      sheet.setMemo(static_cast<int>(i), c.typed[i].memo);
    }
    const SplitTable table = sheet.accepted(original);
    EXPECT_EQ(linesOf(table), c.accepted) << c.typed.size() << " lines typed";
    EXPECT_TRUE(table.descriptor.changed);
    EXPECT_EQ(table.descriptor.source, SplitSource::RegisterNewLine);
    // linesOf strips the padding, so the stored width has to be checked here.
    for (const SplitLine& line : table.usedLines()) EXPECT_EQ(line.memo.size(), 31u);
  }
}

TEST(SplitAcceptance, ChangesAreToldApartFromTheOriginal) {
  const SplitTable original = tableOf({{-6000, "@Food"}, {-4000, "@Gas"}});
  SplitWorksheet sheet(original, -10000, -1, false);
  EXPECT_FALSE(sheet.differsFrom(original));
  sheet.setMemo(1, "@Gas   ");
  EXPECT_FALSE(sheet.differsFrom(original));
  sheet.setMemo(1, "@Fuel");
  EXPECT_TRUE(sheet.differsFrom(original));
  // The memo is put back first, so the difference found next comes from the new third line alone.
  sheet.setMemo(1, "@Gas");
  ASSERT_TRUE(sheet.setMagnitude(2, 1));
  EXPECT_TRUE(sheet.differsFrom(original));
}

struct CompleteCase {
  const char* name;
  std::vector<Line> lines;
  Amount amount;
  std::vector<Line> stored;
  bool rewritten;
};

// A last line without a memo is taken as an old remainder and worked out anew: for -12000 with
// -6000 on Food it goes from -1000 to -6000. If the result is 0 the line is dropped. A table
// without lines gets none, even though its amount is -500.
TEST(SplitCompletion, TheRemainderBecomesARealLastLine) {
  const CompleteCase cases[] = {
      {"a remainder line is added",
       {{-6000, "@Food"}, {-3000, "@Gas"}},
       -10000,
       {{-6000, "@Food"}, {-3000, "@Gas"}, {-1000, ""}},
       true},
      {"the lines add up", {{-6000, "@Food"}, {-4000, "@Gas"}}, -10000, {{-6000, "@Food"}, {-4000, "@Gas"}}, false},
      {"a blank last line is the remainder",
       {{-6000, "@Food"}, {-1000, ""}},
       -12000,
       {{-6000, "@Food"}, {-6000, ""}},
       true},
      {"a remainder line that is right stays",
       {{-6000, "@Food"}, {-1000, ""}},
       -7000,
       {{-6000, "@Food"}, {-1000, ""}},
       false},
      {"a remainder that became 0 goes", {{-6000, "@Food"}, {-1000, ""}}, -6000, {{-6000, "@Food"}}, true},
      {"an empty last line goes", {{-6000, "@Food"}, {0, ""}}, -6000, {{-6000, "@Food"}}, true},
      {"no lines", {}, -500, {}, false},
      {"a deposit", {{2000, "@Salary"}}, 2500, {{2000, "@Salary"}, {500, ""}}, true},
  };
  for (const CompleteCase& c : cases) {
    const std::optional<SplitTable> table = complete_split(tableOf(c.lines), c.amount);
    // Has to end the test on an empty result, since the next lines dereference it.
    ASSERT_TRUE(table) << c.name;
    EXPECT_EQ(linesOf(*table), c.stored) << c.name;
    EXPECT_EQ(table->descriptor.changed, c.rewritten) << c.name;
  }
}

// The lines add up to -1600, so that amount needs no further line. For -1700 the missing -100
// would need a seventeenth line, as the last one has a memo and can't serve as the remainder.
TEST(SplitCompletion, SixteenLinesWithMemosLeaveNoRoomForARemainder) {
  std::vector<Line> sixteen;
  for (int i = 0; i < 16; ++i) sixteen.push_back({-100, "@L" + std::to_string(i)});
  EXPECT_TRUE(complete_split(tableOf(sixteen), -1600).has_value());
  EXPECT_FALSE(complete_split(tableOf(sixteen), -1700).has_value());
}

}  // namespace
}  // namespace kestril
