/*
 * Sets up an account on the test machine, fills it through the storage code, and turns it into
 * reports and printouts that tests compare with stored text. A test opens the account first, then
 * adds categories and transactions, sets the options, and calls build, which leaves its report in
 * `shown`; printed needs that report. Options live in `state`, which the start of a report and the
 * printing also receive through services. The last two functions work on plain text and need no
 * account.
 */
#include "tests/report_output/report_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "common/padding.h"
#include "reports/screens/listed_categories.h"
#include "reports/screens/report_printing.h"
#include "storage/create_account.h"
#include "storage/memorized_list_entries.h"
#include "tools/account_maker.h"

namespace kestril::test {

// The account is made from the clock and the store, so those two members must stay declared ahead
// of it.
ReportTest::ReportTest()
    : clock(std::make_unique<ChangeClock>(ChangeClock::start(machine->dos(), machine->bios()))),
      store(std::make_unique<MemorizedListStore>(*problems)),
      account(std::make_unique<OpenAccount>(*files, machine->bios(), *clock, *store)) {
  // Page setups are numbered from 1 but stored from 0, so slot 0 gets setup 1. They are filled in
  // before the print engine is made with them.
  for (int i = 0; i < kPageSetupCount; ++i) settings.pageSetups[static_cast<std::size_t>(i)] = defaultPageSetup(i + 1);
  settings.beepOnRecord = false;
  machine->profile().printerSettings = PrinterSettings{"PLAIN", 0, false, 0};
  printEngine = std::make_unique<PrintEngine>(PrintServices{.windows = *ring,
                                                            .files = *files,
                                                            .bios = machine->bios(),
                                                            .pageSetups = settings.pageSetups,
                                                            .floppyCount = floppyCount});
}

ReportTest::~ReportTest() {
  // The report was made on the open account, so this hold on it is dropped before the account's
  // files close.
  shown.reset();
  printEngine.reset();
  account->closeAccountFiles();
}

void ReportTest::openAccount(Amount opening, PackedDate date) {
  // A failed ASSERT leaves only this function: the account is then not opened, but the calling
  // test runs on.
  ASSERT_TRUE(createAccountFiles(*files, machine->bios(), *clock,
                                 {.basePath = kReportAccount, .openingBalance = opening, .date = date}));
  ASSERT_TRUE(account->openAccount(kReportAccount, {}));
}

void ReportTest::addCategory(const std::string& name, const std::string& description, Amount budget, bool budgetInclude,
                             bool leftOut) {
  const CategoryEntry entry{.budget = budget,
                            .reportFlag = leftOut,
                            .budgetInclude = budgetInclude,
                            .name = name,
                            .description = description};
  ASSERT_TRUE(store->list()->insertListEntry(entry.encode()));
}

void ReportTest::leaveOut(const std::string& name) {
  // The setter writes budget, inclusion and flag together, so the present budget and inclusion are
  // handed back unchanged. A name that matches no entry exactly changes nothing and fails nothing.
  for (const FoundCategory& category : listed_categories(store->list()))
    if (category.entry.name == name)
      store->list()->setCategoryBudget(category.position, category.entry.budget, category.entry.budgetInclude, true);
}

void ReportTest::record(PackedDate date, const std::string& payee, Amount amount, const std::string& memo,
                        const std::string& number, ClearedStatus cleared, const std::vector<Line>& lines) {
  PlannedTransaction planned{
      .values = {
          .date = date, .amount = amount, .checkNumber = number, .payee = payee, .memo = memo, .cleared = cleared}};
  for (const Line& line : lines)
    planned.splits.push_back({.amount = line.amount, .memo = blank_padded(line.memo, splitfield::kMemoWidth)});
  ASSERT_TRUE(enterTransaction(*account, planned).has_value());
}

// Put together anew on each call, so it carries the list and the free memory as they are then.
ReportServices ReportTest::services() {
  return {.windows = *ring,
          .printEngine = *printEngine,
          .bios = machine->bios(),
          .account = *account,
          .list = store->list(),
          .settings = settings,
          .state = state,
          .categoryEditing = categoryEditing,
          .accountName = "HOME",
          .today = kToday,
          .freeMemoryKb = machine->profile().freeMemoryKb};
}

void ReportTest::range(PackedDate from, PackedDate through) {
  options().from = from;
  options().through = through;
}

BuildResult ReportTest::build(ReportKind kind) {
  shown = std::make_shared<ShownReport>(*account);
  // Filter and catalog are read from the list on each build, so a flag or budget changed since the
  // last one counts.
  const ReportFilter filter = report_filter_for(kind, options(), store->list());
  const CategoryCatalog categories = category_catalog_of(store->list());
  // Memory is gathered before the request is made, since build_report works with what `shown`
  // holds.
  shown->memory.gather(report_memory_sources(machine->profile().freeMemoryKb, *account, store->list(), shown->source));
  const ReportRequest request{.kind = kind,
                              .options = options(),
                              .filter = filter,
                              .categories = categories,
                              .accountName = "HOME",
                              .today = kToday,
                              .account = shown->source,
                              .memory = shown->memory};
  return build_report(request, shown->report);
}

std::string ReportTest::printed() {
  // The counter gives each printout its own file: C:\REPORT1.TXT, then C:\REPORT2.TXT.
  const std::string name = "C:\\REPORT" + std::to_string(++printouts) + ".TXT";
  // All keys are queued before print_report runs, as it reads them while it is working.
  for (const keys::KeyCode key : {keys::Tab, keys::Tab, keys::Space, keys::Tab}) backend->pushKey(key);
  backend->pushText(name);
  backend->pushKey(keys::Enter);
  print_report(services(), *shown);
  // A key left over means the dialog took fewer than were queued, so its fields no longer match
  // this sequence.
  EXPECT_TRUE(backend->events.empty());
  return hostFile(name);
}

std::string printout_text(const std::string& printed) {
  std::string text;
  for (std::size_t at = 0; at < printed.size(); ++at) {
    // Only the pair becomes "\n", and the extra step skips its second byte: "a\r\nb" gives "a\nb".
    // A lone "\r" is kept.
    if (printed.compare(at, 2, "\r\n") == 0) {
      text += '\n';
      ++at;
    } else {
      text += printed[at];
    }
  }
  return text;
}

void expect_golden(const std::string& name, const std::string& text) {
  const std::filesystem::path path = std::filesystem::path(KESTRIL_SOURCE_DIR) / "tests/report_output/golden" / name;
  // Being set is enough, whatever the value, even "0". The file is then written and nothing is
  // compared.
  if (std::getenv("KESTRIL_UPDATE_GOLDEN")) {
    writeFile(path, text);
    return;
  }
  EXPECT_EQ(readFile(path), text) << "golden " << name;
}

}  // namespace kestril::test
