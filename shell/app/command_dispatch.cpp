// The command hook: each menu command goes to the work that carries it out.
#include <string_view>

#include "platform/machine/keys.h"
#include "register/register_screen.h"
#include "shell/app/event_loop.h"
#include "shell/app/kestril_status.h"
#include "shell/app/menu_rules.h"
#include "shell/app/menu_table.h"
#include "shell/app/not_built_yet.h"
#include "shell/app/program.h"
#include "shell/app/run_file.h"
#include "shell/app/start_sequence.h"
#include "storage/dialogs/account_command.h"

namespace kestril {

namespace {

// The desktop's help command, and the help event it becomes.
constexpr std::uint16_t kHelpEventCode = 3;
constexpr int kHelpEventDetail = 10;

using Action = bool (*)(Program&, const Event&, std::string_view work);

struct CommandRow {
  std::int16_t id;
  Action action;
  std::string_view work;  // what the command does, for the work still to come
};

bool isActive(Program& program, const Window* window) { return window && program.windows.isActive(*window); }

bool later(Program& program, const Event&, std::string_view work) {
  notAvailableYet(program, work);
  return false;
}

// The commands that close every window wait while a dialog runs: its code
// is still on the stack. They come back once the dialogs have ended.
template <Action Work>
bool onceDialogsEnd(Program& program, const Event& e, std::string_view work) {
  if (program.windows.holdWhileDialogRuns(e)) return false;
  return Work(program, e, work);
}

bool setUpAccount(Program& program, const Event&, std::string_view) {
  (void)accountCommand(program, AccountCommand::SetUp);
  return false;
}

// Ctrl+Z is New's hidden shortcut: the status box.
bool newAccount(Program& program, const Event& e, std::string_view work) {
  if (e.code == keys::ctrl('z')) {
    showStatus(program);
    return false;
  }
  return onceDialogsEnd<setUpAccount>(program, e, work);
}

bool openAccount(Program& program, const Event&, std::string_view) {
  (void)accountCommand(program, AccountCommand::Open);
  return false;
}

bool exitCommand(Program& program, const Event& e, std::string_view) {
  exitProgram(program, e.code == keys::Esc);
  return false;
}

bool runFile(Program& program, const Event&, std::string_view) {
  runFileCommand(program);
  return false;
}

bool print(Program& program, const Event& e, std::string_view) {
  const Screens& screens = program.screens;
  if (isActive(program, screens.writeChecks)) return later(program, e, "Print Checks");
  if (isActive(program, screens.checkRegister))
    return later(program, e, screens.reconcileMode ? "The reconciliation report" : "Print Register");
  if (isActive(program, screens.reportDisplay)) return later(program, e, "Printing the report");
  return false;
}

// The clipboard works on the current text field of the active form; a
// changed field is drawn again.
template <bool (Desktop::*Operation)(Control&)>
bool changeField(Program& program, const Event&, std::string_view) {
  Field* field = activeTextField(program.windows);
  if (!field) return false;
  (void)(program.desktop.*Operation)(field->control);
  Window& window = program.windows.activeWindow();
  program.windows.drawField(window, window.form->current);
  updateMenuBar(program);
  return false;
}

bool copyField(Program& program, const Event&, std::string_view) {
  if (const Field* field = activeTextField(program.windows)) (void)program.desktop.copyField(field->control);
  updateMenuBar(program);
  return false;
}

bool deleteTransaction(Program& program, const Event& e, std::string_view) {
  if (isActive(program, program.screens.writeChecks)) return later(program, e, "Deleting a check");
  deleteRegisterTransaction(program);
  return false;
}

bool recallCategory(Program& program, const Event& e, std::string_view work) {
  const Screens& screens = program.screens;
  for (const Window* screen : {screens.writeChecks, screens.checkRegister, screens.split, screens.find})
    if (isActive(program, screen)) return later(program, e, work);
  return false;
}

// The active screen handles these with its keys: the command id becomes
// the key code of a key event.
bool asScreenKey(Program& program, const Event& e, std::string_view) {
  program.desktop.putBackEvent(Event::key(static_cast<keys::KeyCode>(e.command)));
  return true;
}

bool help(Program& program, const Event&, std::string_view) {
  program.desktop.putBackEvent({EventKind::Help, kHelpEventCode, 0, 0, 0, kHelpEventDetail});
  return true;
}

bool checkRegister(Program& program, const Event&, std::string_view) {
  if (program.windows.closeAllWindows(0)) openCheckRegister(program);
  return false;
}

// The screens that replace every other window.
bool afterClosingAll(Program& program, const Event& e, std::string_view work) {
  if (!program.windows.closeAllWindows(0)) return false;
  return later(program, e, work);
}

const CommandRow kCommands[] = {
    {command::New, newAccount, ""},
    {command::Open, onceDialogsEnd<openAccount>, ""},
    {command::Copy, later, "Copying an account"},
    {command::Delete, later, "Deleting an account"},
    {command::Rename, later, "Renaming an account"},
    {command::PageSetup, later, "Page Setup"},
    {command::Print, print, ""},
    {command::OtherSettings, later, "Other Settings"},
    {command::Exit, onceDialogsEnd<exitCommand>, ""},
    {command::Run, onceDialogsEnd<runFile>, ""},
    {command::Cut, changeField<&Desktop::cutField>, ""},
    {command::CopyText, copyField, ""},
    {command::Paste, changeField<&Desktop::pasteField>, ""},
    {command::Clear, changeField<&Desktop::clearField>, ""},
    {command::DeleteTransaction, deleteTransaction, ""},
    {command::SplitTransaction, later, "Split Transaction"},
    {command::Find, asScreenKey, ""},
    {command::FindPrevious, asScreenKey, ""},
    {command::FindNext, asScreenKey, ""},
    {command::GoToDate, asScreenKey, ""},
    {command::RecallTransaction, later, "Recall Transaction"},
    {command::MemorizeTransaction, later, "Memorize Transaction"},
    {command::RecallCategory, recallCategory, "Recall @Category"},
    {command::MemorizeCategory, later, "Memorize @Category"},
    {command::ExecuteGroup, asScreenKey, ""},
    {command::SetUpGroup, later, "Set Up Transaction Group"},
    {command::WriteChecks, onceDialogsEnd<afterClosingAll>, "Write Checks"},
    {command::CheckRegister, onceDialogsEnd<checkRegister>, ""},
    {command::Reconcile, onceDialogsEnd<afterClosingAll>, "Reconcile"},
    {command::TransactionReport, onceDialogsEnd<afterClosingAll>, "Transaction Report"},
    {command::CategoryReport, onceDialogsEnd<afterClosingAll>, "@Category Report"},
    {command::BudgetReport, onceDialogsEnd<afterClosingAll>, "Budget Report"},
    {command::OrderSupplies, later, "Order Supplies"},
    {command::Help, help, ""},
};

}  // namespace

bool dispatchCommand(Program& program, const Event& commandEvent) {
  for (const CommandRow& row : kCommands)
    if (row.id == commandEvent.command) return row.action(program, commandEvent, row.work);
  return false;  // -2703, -2699, -2698 and ids of no menu item do nothing
}

}  // namespace kestril
