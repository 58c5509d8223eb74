// The write-checks screen's commands: Write Checks for the dispatcher, and
// the commands of the Edit, Search and Quick Entry menus that its window
// carries out while it is the active one. The register's work on a check
// (splits, @Categories, find) comes from the application; until it does,
// and for the work still to come, the command says it is not available yet.
#include "checks/check_form.h"
#include "checks/check_moves.h"
#include "checks/write_checks_screen.h"
#include "register/fields/field_access.h"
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
  if (!screen.context().shared.splitCheck) return later(screen, work);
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

const ScreenCommand<WriteChecksScreen> kScreenCommands[] = {
    {command::DeleteTransaction, deleteTransaction},
    {command::SplitTransaction, split, "Split Transaction"},
    {command::Find, find<command::Find>, "Find"},
    {command::FindPrevious, find<command::FindPrevious>, "Find Previous"},
    {command::FindNext, find<command::FindNext>, "Find Next"},
    {command::GoToDate, find<command::GoToDate>, "Go to Date"},
    {command::RecallTransaction, later, "Recall Transaction"},
    {command::MemorizeTransaction, later, "Memorize Transaction"},
    {command::RecallCategory, recallCategory, "Recall @Category"},
    {command::MemorizeCategory, memorizeCategory, "Memorize @Category"},
    {command::ExecuteGroup, later, "Execute Transaction Group"},
    {command::SetUpGroup, later, "Set Up Transaction Group"},
};

}  // namespace

std::span<const CommandRow<WriteChecksScreen>> WriteChecksScreen::commands() { return kCommands; }

bool WriteChecksScreen::runCommand(std::int16_t id) {
  return runScreenCommand(*this, std::span<const ScreenCommand<WriteChecksScreen>>(kScreenCommands), id);
}

void WriteChecksScreen::deleteTransaction() {
  if (window_ && session_) deleteCheck(*session_, *window_);
}

void WriteChecksScreen::splitTransaction() {
  if (!window_ || !session_) return;
  WriteChecksSession& s = *session_;
  CheckSplit split{
      .lineCount = s.values.splitCount, .firstRecord = s.values.firstSplitRecord, .amount = s.values.amount};
  if (!context_.shared.splitCheck(split)) return;
  s.values.splitCount = split.lineCount;
  s.values.firstSplitRecord = split.firstRecord;
  if (split.amount != s.values.amount) {
    s.values.amount = split.amount;
    CheckValues shown = checkFormValues(*window_->form, s.values);
    fillCheckForm(*window_->form, shown);
  }
  context_.windows.activateWindow(*window_);
}

void WriteChecksScreen::find(std::int16_t command) {
  if (!window_ || !session_) return;
  const std::optional<std::size_t> found = context_.shared.find(command, session_->position);
  if (found && *found != session_->position) (void)moveToCheck(*session_, *window_, *found);
}

void WriteChecksScreen::recallCategory() {
  if (window_) context_.shared.recallCategory(*window_->form, checkfield::Memo);
}

// The cursor goes to the memo while the category is memorized, and back
// where it was when nothing was memorized.
void WriteChecksScreen::memorizeCategory() {
  if (!window_) return;
  Form& form = *window_->form;
  const int field = form.current;
  focusField(context_.windows, form, checkfield::Memo);
  if (!context_.shared.memorizeCategory()) focusField(context_.windows, form, field);
}

}  // namespace kestril
