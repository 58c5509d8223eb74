#pragma once
// An open account on a fresh machine with the report screens' services:
// transactions and @Categories are added through the storage code, reports
// are built as Start Report builds them and printed to files as the user
// prints them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reports/screens/report_services.h"
#include "reports/screens/shown_report.h"
#include "storage/change_clock.h"
#include "storage/memorized_list_store.h"
#include "storage/open_account.h"
#include "tests/shell/checked_file_fixture.h"

namespace kestril::test {

inline constexpr const char* kReportAccount = "C:\\KESTRIL\\HOME";
inline constexpr PackedDate kToday = make_packed_date(2026, 12, 22);

constexpr PackedDate day(int year, int month, int date) { return make_packed_date(year, month, date); }

struct Line {
  Amount amount;
  std::string memo;
};

class ReportTest : public CheckedFileTest {
 protected:
  ReportTest();
  ~ReportTest() override;

  // The account with its opening balance, opened.
  void openAccount(Amount opening, PackedDate date);
  void addCategory(const std::string& name, const std::string& description, Amount budget = 0,
                   bool budgetInclude = false, bool leftOut = false);
  // Sets the report flag of the category: the @Category report leaves it
  // out when categories are selected.
  void leaveOut(const std::string& name);
  void record(PackedDate date, const std::string& payee, Amount amount, const std::string& memo,
              const std::string& number = "", ClearedStatus cleared = ClearedStatus::NotCleared,
              const std::vector<Line>& lines = {});

  [[nodiscard]] ReportServices services();
  ReportOptions& options() { return state.options; }
  // The report of `kind` built with the options, as Start Report builds it
  // (on the machine's report memory); the report stays in `shown`.
  [[nodiscard]] BuildResult build(ReportKind kind);
  // The report in `shown` printed through "Print To" to a new file of C:\.
  [[nodiscard]] std::string printed();
  // The options for a report from `from` through `through`, nothing else asked.
  void range(PackedDate from, PackedDate through);

  std::unique_ptr<ChangeClock> clock;
  std::unique_ptr<MemorizedListStore> store;
  std::unique_ptr<OpenAccount> account;
  SettingsBlock settings = defaultSettings();
  int floppyCount = 2;                       // the machine's drives A: and B:
  std::unique_ptr<PrintEngine> printEngine;  // the program's, as the program makes it
  ReportsState state;
  CategoryEditing categoryEditing;  // none: the Edit, New and Delete buttons do nothing
  std::shared_ptr<ShownReport> shown;
  int printouts = 0;
};

// The text of a printout with its lines ended by "\n".
std::string printout_text(const std::string& printed);

// Compares with tests/report_output/golden/NAME; KESTRIL_UPDATE_GOLDEN=1
// writes the file instead.
void expect_golden(const std::string& name, const std::string& text);

}  // namespace kestril::test
