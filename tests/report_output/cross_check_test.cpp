// The reports of a made account against sums taken straight from the
// bytes of its data file.
#include <map>
#include <string>
#include <vector>

#include "common/padding.h"
#include "register/rules/find_pattern.h"
#include "reports/report_grid.h"
#include "tests/report_output/disk_records.h"
#include "tests/report_output/report_fixture.h"
#include "tools/account_maker.h"
#include "tools/account_maker_payees.h"

namespace kestril::test {
namespace {

constexpr const char* kMadeAccount = "C:\\KESTRIL\\MADE";

class CrossCheckTest : public ReportTest {
 protected:
  CrossCheckTest() {
    {
      const auto tool = ToolMachine::start(folder.path().string());
      std::string error;
      EXPECT_TRUE(makeAccount(*tool, kMadeAccount, {.transactions = 2500, .seed = 7}, error)) << error;
    }
    EXPECT_TRUE(account->openAccount(kMadeAccount, {}));
    file = hostFile(std::string(kMadeAccount) + ".KCH");
  }

  // Months from the first of the year of `from`, as the report numbers its periods.
  static std::size_t month_of_report(PackedDate from, PackedDate date) {
    return static_cast<std::size_t>((full_year_of(date) - full_year_of(from)) * 12 + month_of(date) - month_of(from));
  }

  // What a text counts under at the top of the tree: its first "@" word
  // when that names a category of the account, else nothing.
  static std::string top_level(const std::string& text) {
    const std::size_t at = text.find('@');
    if (at == std::string::npos) return {};
    const std::string word = text.substr(at + 1, text.find(' ', at) - at - 1);
    for (const CategoryKind& kind : categoryKinds())
      if (normalize_field_text(word) == normalize_field_text(kind.name)) return std::string(kind.description);
    return {};
  }

  std::string file;
};

// Each top-level row of the @Category report by month, and its totals,
// are the sums of the amounts the records on disk give them.
TEST_F(CrossCheckTest, CategoryReportByMonthIsTheSumOfTheRecords) {
  const PackedDate from = make_packed_date(full_year_of(account->index().firstDate()), 1, 1);
  const PackedDate through = account->index().lastDate();
  range(from, through);
  options().categorySubtotal = SubtotalBy::Month;
  ASSERT_EQ(build(ReportKind::Category), BuildResult::Built);

  const std::size_t months = month_of_report(from, through) + 1;
  std::map<std::string, std::vector<std::int64_t>> expected;
  std::vector<std::int64_t> overall(months + 1, 0);
  const auto add = [&](const std::string& label, std::int64_t amount, std::size_t month) {
    std::vector<std::int64_t>& sums = expected[label];
    sums.resize(months + 1, 0);
    sums[month] += amount;
    sums[months] += amount;
    overall[month] += amount;
    overall[months] += amount;
  };
  std::size_t counted = 0;
  for (const DiskTransaction& t : diskTransactions(file)) {
    if (t.date < from || t.date > through) continue;
    ++counted;
    const std::size_t month = month_of_report(from, t.date);
    const std::string memoPart = normalize_field_text(t.memo) + " ";
    bool byLine = false;
    for (const DiskLine& line : t.lines) byLine |= !top_level(normalize_field_text(line.memo)).empty();
    if (!byLine) {
      const std::string label = top_level(memoPart);
      add(label.empty() ? (t.amount >= 0 ? "Not Categorized Income" : "Not Categorized Expenses") : label, t.amount,
          month);
      continue;
    }
    for (const DiskLine& line : t.lines) {
      const std::string label = top_level(memoPart + normalize_field_text(line.memo));
      add(label.empty() ? (line.amount >= 0 ? "Not Categorized Income" : "Not Categorized Expenses") : label,
          line.amount, month);
    }
  }
  ASSERT_GT(counted, 2000u);

  const ReportGrid& grid = *shown->report.grid;
  const std::size_t depth = (grid.column_count() - 1) / (months + 1);
  const auto sums_in = [&](std::size_t row, int sign) {
    std::vector<std::int64_t> sums;
    for (std::size_t block = 0; block <= months; ++block) {
      const auto cell = grid.cell(row, 1 + block * depth + depth - 1);
      sums.push_back(cell ? sign * cell->number : 0);
    }
    return sums;
  };
  int sign = 1;
  std::size_t checked = 0;
  for (std::size_t row = gridrow::kBody; row < grid.row_count(); ++row) {
    const auto label = grid.cell(row, 0);
    if (!label) continue;
    const std::string text(label->text);
    if (text == "EXPENSES") sign = -1;
    if (text == "TOTAL INCOME" || text == "TOTAL EXPENSES" || text == "INCOME" || text == "EXPENSES") continue;
    if (text == "OVERALL TOTAL") {
      EXPECT_EQ(sums_in(row, 1), overall);
      ++checked;
      continue;
    }
    if (text.front() == ' ') continue;  // nested below a top-level group
    const std::string name = text.starts_with("TOTAL ") ? text.substr(6) : text;
    if (!expected.contains(name)) continue;  // a group's own label row
    EXPECT_EQ(sums_in(row, sign), expected[name]) << name;
    expected.erase(name);
    ++checked;
  }
  EXPECT_TRUE(expected.empty()) << expected.size() << " categories not in the report, first "
                                << expected.begin()->first;
  EXPECT_GT(checked, 10u);
}

// The unrestricted transaction report's overall total is the register's
// change over the period, and its balances those the records add up to.
TEST_F(CrossCheckTest, TransactionReportTotalIsTheChangeOfTheRegister) {
  const PackedDate from = make_packed_date(full_year_of(account->index().lastDate()) - 2, 3, 1);
  const PackedDate through = make_packed_date(full_year_of(account->index().lastDate()), 2, 28);
  range(from, through);
  options().transactionSubtotal = SubtotalBy::Quarter;
  options().totalsOnly = true;
  ASSERT_EQ(build(ReportKind::Transaction), BuildResult::Built);
  std::int64_t before = 0, during = 0;
  for (const DiskTransaction& t : diskTransactions(file)) {
    if (t.date < from)
      before += t.amount;
    else if (t.date <= through)
      during += t.amount;
  }
  const ReportGrid& grid = *shown->report.grid;
  std::vector<std::int64_t> balances;
  std::optional<std::int64_t> overall;
  for (std::size_t row = gridrow::kBody; row < grid.row_count(); ++row) {
    const auto label = grid.cell(row, 0);
    const auto amount = grid.cell(row, 1);
    if (!label || !amount) continue;
    if (label->text.starts_with("BALANCE")) balances.push_back(amount->number);
    if (label->text.starts_with("OVERALL TOTAL")) overall = amount->number;
  }
  ASSERT_TRUE(overall.has_value());
  EXPECT_EQ(*overall, during);
  // The opening balance and one after each period.
  ASSERT_EQ(balances.size(), report_periods(SubtotalBy::Quarter, from, through).size() + 1);
  EXPECT_EQ(balances.front(), before);
  EXPECT_EQ(balances.back(), before + during);
}

}  // namespace
}  // namespace kestril::test
