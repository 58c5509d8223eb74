/*
 * Connects the report commands to the setup dialog and the printout. A command row pairs an enable
 * rule, which works on the facts addFacts fills in, with a handler that closes the windows and
 * then opens the setup. Dialog and printout each get a freshly assembled ReportServices, whose
 * state reference leads back to the one ReportsState kept here.
 */
#include "reports/screens/report_screens.h"

#include <string>

#include "reports/screens/report_printing.h"
#include "reports/screens/report_setup_dialog.h"
#include "reports/screens/shown_report.h"

namespace kestril {

namespace {

template <ReportKind Kind>
bool reportPossible(const MenuFacts& f) {
  // An open setup dialog turns off its own command only; the other two stay on, so the user can go
  // straight from one report to another.
  return f.accountOpen && (!f.reportSetupOpen || f.reportKind != static_cast<int>(Kind));
}

template <ReportKind Kind>
bool reportSetup(ReportScreens& reports, const Event&, std::string_view) {
  if (reports.context().windows.closeAllWindows(0)) reports.openSetup(Kind);
  return false;
}

const CommandRow<ReportScreens> kCommands[] = {
    {command::TransactionReport,
     reportPossible<ReportKind::Transaction>,
     reportSetup<ReportKind::Transaction>,
     {},
     /*closesWindows=*/true},
    {command::CategoryReport,
     reportPossible<ReportKind::Category>,
     reportSetup<ReportKind::Category>,
     {},
     /*closesWindows=*/true},
    {command::BudgetReport,
     reportPossible<ReportKind::Budget>,
     reportSetup<ReportKind::Budget>,
     {},
     /*closesWindows=*/true},
};

}  // namespace

std::span<const CommandRow<ReportScreens>> ReportScreens::commands() { return kCommands; }

ReportServices ReportScreens::services() {
  // The account name is what follows the last backslash or colon: "C:\DATA\HOME" gives "HOME".
  // With neither, npos + 1 wraps to 0 and the whole path is the name.
  const std::string& path = context_.accounts.basePath;
  return {.windows = context_.windows,
          .printEngine = context_.printEngine,
          .bios = context_.machine.bios(),
          .account = context_.accounts.account,
          .list = context_.accounts.memorizedList.list(),
          .settings = context_.settings,
          .state = state_,
          .accountName = path.substr(path.find_last_of("\\:") + 1),
          .today = context_.today,
          .freeMemoryKb = context_.machine.profile().freeMemoryKb};
}

void ReportScreens::openSetup(ReportKind kind) {
  if (!context_.accounts.account.isOpen()) return;
  run_report(services(), kind);
}

void ReportScreens::printShown() {
  if (state_.shown) print_report(services(), *state_.shown);
}

void ReportScreens::addFacts(MenuFacts& facts) const {
  facts.reportSetupOpen = state_.setup != nullptr;
  facts.reportKind = static_cast<int>(state_.kind);
  facts.reportDisplayOpen = state_.display != nullptr;
}

}  // namespace kestril
