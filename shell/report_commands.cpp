/*
 * Bundles the program's windows, files, account and settings into one ReportServices value for
 * each command, then passes it to the setup dialog or to printing. The ReportsState is created on
 * first use and kept in the program across commands.
 */
#include "shell/report_commands.h"

#include "reports/screens/report_printing.h"
#include "reports/screens/report_setup_dialog.h"
#include "shell/program.h"

namespace kestril {

namespace {

ReportServices reportServices(Program& program) {
  if (!program.reports) program.reports = std::make_shared<ReportsState>();
  // For C:\DATA\HOME the account name is HOME; without a separator npos + 1 is 0 and the whole
  // path is taken.
  const std::string& path = program.accounts.basePath;
  return {.windows = program.windows,
          .files = program.files,
          .bios = program.machine.bios(),
          .account = program.accounts.account,
          .list = program.accounts.memorizedList.list(),
          .settings = program.settings,
          .screens = program.screens,
          .state = *program.reports,
          .accountName = path.substr(path.find_last_of("\\:") + 1),
          .today = program.today,
          .freeMemoryKb = program.machine.profile().freeMemoryKb,
          .singleFloppy = program.floppyCount == 1};
}

}  // namespace

void openReportSetup(Program& program, int kind) {
  if (!program.accounts.account.isOpen()) return;
  open_report_setup(reportServices(program), static_cast<ReportKind>(kind));
}

void printShownReport(Program& program) {
  const ReportServices services = reportServices(program);
  if (services.state.shown) print_report(services, *services.state.shown);
}

}  // namespace kestril
