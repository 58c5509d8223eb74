// The write-checks screen's commands: Write Checks for the dispatcher, and
// the commands of the Edit, Search and Quick Entry menus that its window
// carries out while it is the active one. The register's work on a check
// (splits, @Categories, find) comes from the application; until it does,
// and for the work still to come, the command says it is not available yet.
#include "checks/check_form.h"
#include "checks/check_moves.h"
#include "checks/write_checks_screen.h"
#include "register/fields/field_access.h"
#include "register/rules/register_positions.h"
#include "register/rules/split_storage.h"
#include "shell/framework/form_focus.h"
#include "shell/framework/not_available.h"

namespace kestril {

namespace {

bool writeChecksPossible(const MenuFacts& f) { return f.accountOpen && !f.writeChecksOpen; }

bool writeChecks(WriteChecksScreen& screen, const Event&, std::string_view) {
  if (screen.context().windows.closeAllWindows(0)) screen.open();
  return false;
}

const CommandRow<WriteChecksScreen> kCommands[] = {
    {command::WriteChecks, writeChecksPossible, writeChecks, {}, /*closesWindows=*/true},
};

void later(WriteChecksScreen& screen, std::string_view work) { notAvailableYet(screen.context().windows, work); }

void deleteTransaction(WriteChecksScreen& screen, std::string_view) { screen.deleteTransaction(); }

template <std::int16_t Command>
void find(WriteChecksScreen& screen, std::string_view work) {
  if (!screen.context().shared.find) return later(screen, work);
  screen.find(Command);
}

void split(WriteChecksScreen& screen, std::string_view work) {
  if (!screen.context().shared.editSplit) return later(screen, work);
  screen.splitTransaction();
}

void recallCategory(WriteChecksScreen& screen, std::string_view work) {
  if (!screen.context().shared.recallCategory) return later(screen, work);
  screen.recallCategory();
}

void memorizeCategory(WriteChecksScreen& screen, std::string_view work) {
  if (!screen.context().shared.memorizeCategory) return later(screen, work);
  screen.memorizeCategory();
}

// The memorized transaction and group commands, once the application
// gave the register's work for them.
template <void (WriteChecksScreen::*work)()>
void shared(WriteChecksScreen& screen, std::string_view what) {
  if (!screen.context().shared.recallTransaction) return later(screen, what);
  (screen.*work)();
}

const ScreenCommand<WriteChecksScreen> kScreenCommands[] = {
    {command::DeleteTransaction, deleteTransaction},
    {command::SplitTransaction, split, "Split Transaction"},
    {command::Find, find<command::Find>, "Find"},
    {command::FindPrevious, find<command::FindPrevious>, "Find Previous"},
    {command::FindNext, find<command::FindNext>, "Find Next"},
    {command::GoToDate, find<command::GoToDate>, "Go to Date"},
    {command::RecallTransaction, shared<&WriteChecksScreen::recallTransaction>, "Recall Transaction"},
    {command::MemorizeTransaction, shared<&WriteChecksScreen::memorizeTransaction>, "Memorize Transaction"},
    {command::RecallCategory, recallCategory, "Recall @Category"},
    {command::MemorizeCategory, memorizeCategory, "Memorize @Category"},
    {command::ExecuteGroup, shared<&WriteChecksScreen::executeGroup>, "Execute Transaction Group"},
    {command::SetUpGroup, shared<&WriteChecksScreen::setUpGroups>, "Set Up Transaction Group"},
};

}  // namespace

std::span<const CommandRow<WriteChecksScreen>> WriteChecksScreen::commands() { return kCommands; }

bool WriteChecksScreen::runCommand(std::int16_t id) {
  return runScreenCommand(*this, std::span<const ScreenCommand<WriteChecksScreen>>(kScreenCommands), id);
}

void WriteChecksScreen::deleteTransaction() {
  if (window_ && session_) deleteCheck(*session_, *window_);
}

// The editor is in total mode when it is opened from the amount while its
// text is still untouched: the lines then set the check's amount.
void WriteChecksScreen::splitTransaction() {
  if (!window_ || !session_) return;
  WriteChecksSession& s = *session_;
  Form& form = *window_->form;
  const bool totalMode = form.current == checkfield::Amount && form.currentField().control.untouched;
  Field& field = form.currentField();
  if (!totalMode && field.validator && !field.validator(form, field)) return;
  if (!s.split.linesHeld() && !load_split(s.account(), s.split)) return;
  const ShownWindow shown = shownWindow();
  const auto showAmount = [&](Amount transactionAmount) {
    if (!stillShown(shown)) return;
    s.values.amount = -transactionAmount;
    fillCheckForm(*window_->form, checkFormValues(*window_->form, s.values));
    context_.windows.drawField(*window_, checkfield::Amount);
    context_.windows.drawField(*window_, checkfield::Words);
  };
  const std::optional<EditedSplit> edited = context_.shared.editSplit(
      {.table = s.split, .transactionAmount = -s.values.amount, .totalMode = totalMode, .totalChanged = showAmount});
  if (!stillShown(shown) || !edited) return;
  s.split = edited->table;
  s.split.descriptor.source = s.onBlankCheck() ? SplitSource::ChecksNewLine : SplitSource::Loaded;
  if (totalMode) showAmount(edited->transactionAmount);
  context_.windows.activateWindow(*window_);
}
// A search lands on a check to print, or Go to Date on any transaction:
// the screen shows the first check to print from there.
void WriteChecksScreen::find(std::int16_t command) {
  if (!window_ || !session_) return;
  WriteChecksSession& s = *session_;
  if (!leaveCheck(s, *window_)) return;
  const ShownWindow shown = shownWindow();
  const std::optional<std::size_t> found = context_.shared.find(command, s.position);
  if (!stillShown(shown)) return;
  const std::size_t position = found ? toPrintStep(s.account().index(), +1, *found - 1) : s.position;
  (void)showCheck(s, *window_, position);
}

void WriteChecksScreen::recallCategory() {
  if (window_) context_.shared.recallCategory(*window_->form, checkfield::Memo);
}

// The cursor goes to the memo first.
void WriteChecksScreen::memorizeCategory() {
  if (!window_) return;
  focusField(context_.windows, *window_->form, checkfield::Memo);
  context_.shared.memorizeCategory();
}

}  // namespace kestril
