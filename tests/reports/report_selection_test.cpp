// The selection pass: marks, the date range, the records it reads.
#include "reports/report_selection.h"

#include <gtest/gtest.h>

#include "tests/reports/memory_account.h"

namespace kestril {
namespace {

// 1988 is a leap year, which makes d(2, 29) a real date.
constexpr PackedDate d(int month, int day) { return make_packed_date(1988, month, day); }

class SelectionTest : public ::testing::Test {
 protected:
  // The transactions are added in date order and take positions 1 to 6, so February 1 to 29 covers
  // positions 3 to 5.
  SelectionTest() {
    for (const PackedDate date : {d(1, 5), d(1, 31), d(2, 1), d(2, 15), d(2, 29), d(3, 1)})
      account.add({.date = date, .amount = -100, .payee = "Payee", .memo = "@Food"});
  }
  // All options but the dates keep their defaults, so the range alone decides what is selected.
  ReportFilter filter(PackedDate from, PackedDate through) {
    ReportOptions options;
    options.from = from;
    options.through = through;
    return make_report_filter(options);
  }
  std::vector<std::size_t> selected() {
    std::vector<std::size_t> positions;
    // Positions count from 1 and count() is itself a valid one.
    for (std::size_t p = 1; p <= account.count(); ++p)
      if (is_selected(account.entry(p))) positions.push_back(p);
    return positions;
  }
  test::MemoryAccount account;
};

TEST_F(SelectionTest, MarksTheRangeOnlyAndClearsOldMarks) {
  // Position 1 lies outside the range asked for, so its mark can only go if the pass clears marks
  // beyond the range too.
  account.entry(1).entryFlags |= kSelectedMark;
  ASSERT_EQ(select_transactions(account, filter(d(2, 1), d(2, 29)), {}, {}, {}), SelectionResult::Found);
  EXPECT_EQ(selected(), (std::vector<std::size_t>{3, 4, 5}));
  EXPECT_EQ(account.reads, 0u);  // nothing to test in the records
  // No transaction is dated between January 5 and 31, so these dates give an empty range.
  const PositionRange range = positions_dated(account, d(1, 6), d(1, 30));
  EXPECT_EQ(range.size(), 0u);
}

TEST_F(SelectionTest, NothingInTheRange) {
  EXPECT_EQ(select_transactions(account, filter(d(4, 1), d(4, 30)), {}, {}, {}), SelectionResult::NothingFound);
  EXPECT_TRUE(selected().empty());
}

TEST_F(SelectionTest, TheActionSeesTheLastFirstAndMayCountNothing) {
  std::vector<std::size_t> seen;
  const SelectAction action = [&](EvaluatedTransaction& t) {
    seen.push_back(t.position);
    // Returning false keeps a transaction from being counted, so the result is NothingFound
    // although three were seen.
    return false;
  };
  EXPECT_EQ(select_transactions(account, filter(d(1, 1), d(2, 1)), {.payee = true}, action, {}),
            SelectionResult::NothingFound);
  EXPECT_EQ(seen, (std::vector<std::size_t>{3, 2, 1}));
  EXPECT_EQ(account.reads, 3u);
}

TEST_F(SelectionTest, AFailedReadEndsThePassWithWhatWasFound) {
  // The pass runs backward: 6 and 5 are marked, the read of 4 fails, and 3 to 1 are not reached.
  // What was marked before the failure still counts as Found.
  account.unreadable = 4;
  ASSERT_EQ(select_transactions(account, filter(d(1, 1), d(3, 1)), {.memo = true}, {}, {}), SelectionResult::Found);
  EXPECT_EQ(selected(), (std::vector<std::size_t>{5, 6}));
}

TEST_F(SelectionTest, TheUserStopsThePass) {
  EXPECT_EQ(select_transactions(account, filter(d(1, 1), d(3, 1)), {}, {}, [] { return true; }),
            SelectionResult::Stopped);
}

}  // namespace
}  // namespace kestril
