// Start Report: what the user is told when no report can be shown, and
// the report window that opens when one can.
#include "reports/screens/report_start.h"

#include <string>

#include "reports/screens/listed_categories.h"
#include "reports/screens/report_window.h"
#include "tests/report_output/home_account.h"

namespace kestril::test {
namespace {

class StartReportTest : public HomeReportTest {
 protected:
  // The Enter is queued beforehand to close a message box that would otherwise wait for a key.
  // When a report opens instead, the unused Enter is cleared so that it can't reach the window
  // later.
  bool start(ReportKind kind) {
    backend->pushKey(keys::Enter);  // any message box
    const bool opened = start_report(services(), kind);
    if (opened) backend->events.clear();
    return opened;
  }
};

TEST_F(StartReportTest, OpensTheReportWindowInFront) {
  options().transactionSubtotal = SubtotalBy::Month;
  ASSERT_TRUE(start(ReportKind::Transaction));
  ASSERT_NE(state.display, nullptr);
  EXPECT_TRUE(ring->isActive(*state.display));
  ASSERT_NE(state.shown, nullptr);
  EXPECT_TRUE(screenShows("TRANSACTION REPORT BY MONTH"));
  // HOME's range begins on 1/1/26; the balance carries the date of the day before, which is also
  // that of the opening balance.
  EXPECT_TRUE(screenShows("BALANCE 12/31/25"));
  (void)ring->closeWindow(&state.display);
  // Closing the window must let go of the report as well.
  EXPECT_EQ(state.shown, nullptr);
}

TEST_F(StartReportTest, AThroughDateBeforeTheFromDate) {
  // The range runs backwards by a single day, the smallest step that must be refused.
  range(day(2026, 3, 1), day(2026, 2, 28));
  EXPECT_FALSE(start(ReportKind::Transaction));
  EXPECT_TRUE(someWaitShowed("\"To\" date must not precede \"From\" date."));
  EXPECT_TRUE(someWaitShowed("Invalid Range"));
  EXPECT_EQ(state.display, nullptr);
}

TEST_F(StartReportTest, NoTransactionsInTheRange) {
  // The range ends before HOME's opening balance of 12/31/25 and so before its first record.
  range(day(2025, 1, 1), day(2025, 6, 30));
  EXPECT_FALSE(start(ReportKind::Category));
  EXPECT_TRUE(someWaitShowed("No matching transactions found in date"));
  EXPECT_TRUE(someWaitShowed("range specified."));
}

TEST_F(StartReportTest, NoCategoryInTheBudgets) {
  // These four are the categories HOME adds to the budget. Their amounts stay and only the
  // inclusion is taken away, so the message must depend on inclusion.
  for (const char* name : {"Auto", "Food", "Rent", "Salary"}) {
    for (const FoundCategory& category : listed_categories(store->list()))
      if (category.entry.name == name)
        store->list()->setCategoryBudget(category.position, category.entry.budget, false, false);
  }
  EXPECT_FALSE(start(ReportKind::Budget));
  EXPECT_TRUE(someWaitShowed("You must enter budget amounts to"));
  EXPECT_TRUE(someWaitShowed("create a budget report."));
}

// Weekly sums from 1940 through 2027: more columns than report memory
// holds. The report is abandoned, its memory given back.
TEST_F(StartReportTest, MoreColumnsThanReportMemoryHolds) {
  // Noted before the attempt, to show afterwards that the account's cache has all its slots again.
  const std::size_t slots = account->cache().slotCount();
  range(day(1940, 1, 1), day(2027, 12, 31));
  // 88 years make about 4,590 weekly columns; by year, the same range needs only 88.
  options().categorySubtotal = SubtotalBy::Week;
  EXPECT_FALSE(start(ReportKind::Category));
  EXPECT_TRUE(someWaitShowed("Out of Memory"));
  EXPECT_TRUE(someWaitShowed("or Request fewer subtotals"));
  EXPECT_TRUE(someWaitShowed("or Unload any memory-resident programs in use"));
  EXPECT_EQ(account->cache().slotCount(), slots);
  EXPECT_EQ(state.shown, nullptr);
  // The account goes on working: a smaller report comes.
  options().categorySubtotal = SubtotalBy::Year;
  EXPECT_TRUE(start(ReportKind::Category));
}

TEST_F(StartReportTest, TheUserStopsTheSearch) {
  // start_report is called directly because start() would queue an Enter beside this Esc.
  backend->typeAheadAfter(0, keys::Esc);
  EXPECT_FALSE(start_report(services(), ReportKind::Transaction));
  EXPECT_FALSE(someWaitShowed("No Items Found"));
  EXPECT_EQ(state.display, nullptr);
}

TEST(ReportWindowOffset, NarrowReportsAreCentred) {
  // The expected offsets fit half of 76 less the width, rounded down and not below 0: 60 gives 8,
  // 74 gives 1, 75 gives 0.
  EXPECT_EQ(report_window_offset(60), 8);
  EXPECT_EQ(report_window_offset(74), 1);
  EXPECT_EQ(report_window_offset(75), 0);
  EXPECT_EQ(report_window_offset(300), 0);
}

}  // namespace
}  // namespace kestril::test
