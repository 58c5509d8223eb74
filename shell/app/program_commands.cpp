/*
 * Defines the commands that belong to no single feature, as a table that pairs each command id
 * with an enable rule and a handler. The rules look only at MenuFacts, while the handlers act on
 * the Program they are bound to. Most menu commands for transactions share one handler, which
 * passes the id on to the active window. Print instead asks the screens which of them is open and
 * picks the printout itself. The table is joined with those of the features to give the full list
 * of enable rules.
 */
#include "shell/app/program_commands.h"

#include "register/register_screen.h"
#include "reports/print_register.h"
#include "reports/screens/report_screens.h"
#include "shell/app/program.h"
#include "shell/app/run_file.h"
#include "shell/app/start_sequence.h"
#include "shell/framework/edit_commands.h"
#include "storage/dialogs/account_commands.h"

namespace kestril {

namespace {

// The desktop's help command, and the help event it becomes.
constexpr std::uint16_t kHelpEventCode = 3;
constexpr int kHelpEventDetail = 10;

bool runPossible(const MenuFacts& f) { return !f.replacementVideoDriver; }
// Asks for the active screen, not merely an open one, because toActiveScreen sends the command to
// whichever window is in front. With the register open behind another window, the command would
// reach that other window.
bool transactionScreenActive(const MenuFacts& f) { return f.registerActive || f.writeChecksActive; }
bool findPrevious(const MenuFacts& f) { return transactionScreenActive(f) && f.findPreviousPossible; }
bool findNext(const MenuFacts& f) { return transactionScreenActive(f) && f.findNextPossible; }
// The Quick Entry rules see the reconcile mode only while the register is in front.
bool groupsPossible(const MenuFacts& f) { return transactionScreenActive(f) && !(f.registerActive && f.reconcileMode); }

// The second argument is true only when the event carries the Esc key. The exit that follows the
// Run File dialog passes false in the same place.
bool exitCommand(Program& program, const Event& e, std::string_view) {
  exitProgram(program, e.code == keys::Esc);
  return false;
}

bool runFile(Program& program, const Event&, std::string_view) {
  runFileCommand(program);
  return false;
}

// Shows nothing itself: it puts a Help event back on the desktop, so help starts when that event
// is read. It is the only handler here that returns true.
bool help(Program& program, const Event&, std::string_view) {
  program.desktop.putBackEvent({EventKind::Help, kHelpEventCode, 0, 0, 0, kHelpEventDetail});
  return true;
}

// The print command of the screen that is open: Print Checks on the
// write-checks screen, the report shown, and on the register the
// reconciliation report while it reconciles, Print Register otherwise.
bool print(Program& program, const Event&, std::string_view) {
  // Several screens can be open at once, so the order of the tests decides: write checks, then the
  // report shown, then the register. With both a report and the register open, the report is
  // printed.
  MenuFacts facts;
  program.writeChecks.addFacts(facts);
  if (facts.writeChecksOpen) {
    program.writeChecks.printChecks();
    return false;
  }
  RegisterScreen& screen = program.registerScreen;
  screen.addFacts(facts);
  program.reports.addFacts(facts);
  if (facts.reportDisplayOpen) {
    program.reports.printShown();
    return false;
  }
  // Print has no enable rule in the table, so the case of no printable screen ends here, quietly.
  if (!facts.registerOpen) return false;
  if (facts.reconcileMode) {
    screen.printReconciliationReport();
    return false;
  }
  // A named local keeps the text alive until print_register returns.
  const std::string name = screen.accountName();
  (void)print_register({.windows = program.windows,
                        .engine = program.printEngine,
                        .account = program.accounts.account,
                        .pageSetups = program.settings.pageSetups,
                        .accountName = name,
                        .today = program.today,
                        .choices = program.printRegisterChoices});
  return false;
}

// The command goes to the active screen, which carries it out.
bool toActiveScreen(Program& program, const Event& e, std::string_view) {
  // A window without a command handler drops the command. The handler's own result is ignored.
  Window& active = program.windows.activeWindow();
  if (active.commandHandler) (void)active.commandHandler(e.command);
  return false;
}

// Each row holds the id, the enable rule (nullptr for none) and the handler. Only Exit and Run are
// marked as closing windows, as both can lead to exitProgram.
const CommandRow<Program> kCommands[] = {
    {command::Print, nullptr, print},
    {command::Exit, nullptr, exitCommand, {}, /*closesWindows=*/true},
    {command::Run, runPossible, runFile, {}, /*closesWindows=*/true},
    {command::DeleteTransaction, transactionScreenActive, toActiveScreen},
    {command::SplitTransaction, transactionScreenActive, toActiveScreen},
    {command::Find, transactionScreenActive, toActiveScreen},
    {command::FindPrevious, findPrevious, toActiveScreen},
    {command::FindNext, findNext, toActiveScreen},
    {command::GoToDate, transactionScreenActive, toActiveScreen},
    {command::RecallTransaction, transactionScreenActive, toActiveScreen},
    {command::MemorizeTransaction, transactionScreenActive, toActiveScreen},
    {command::RecallCategory, transactionScreenActive, toActiveScreen},
    {command::MemorizeCategory, transactionScreenActive, toActiveScreen},
    {command::ExecuteGroup, groupsPossible, toActiveScreen},
    {command::SetUpGroup, groupsPossible, toActiveScreen},
    {command::Help, nullptr, help},
};

}  // namespace

// The span refers to the static table itself, so it stays valid for the whole run.
std::span<const CommandRow<Program>> programCommands() { return kCommands; }

// Needs no Program, because the tables come from free or static functions. Each call builds a new
// list, with the program's own rules first.
std::vector<CommandEnableRule> allEnableRules() {
  std::vector<CommandEnableRule> rules;
  addRules(rules, programCommands());
  addRules(rules, AccountCommands::commands());
  addRules(rules, RegisterScreen::commands());
  addRules(rules, WriteChecksScreen::commands());
  addRules(rules, ReportScreens::commands());
  addRules(rules, EditCommands::commands());
  addRules(rules, SettingsCommands::commands());
  return rules;
}

}  // namespace kestril
