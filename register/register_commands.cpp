// The register's commands: Check Register and Reconcile for the dispatcher, and the
// commands of the Edit, Search and Quick Entry menus that its window
// carries out while it is the active one. Those still to come say so.
#include "register/category_dialogs.h"
#include "register/memo_category_check.h"
#include "register/register_find.h"
#include "register/register_screen.h"
#include "register/split_command.h"
#include "shell/framework/not_available.h"

namespace kestril {

namespace {

bool checkRegisterPossible(const MenuFacts& f) { return f.accountOpen && (!f.registerOpen || f.reconcileMode); }

bool checkRegister(RegisterScreen& screen, const Event&, std::string_view) {
  if (screen.context().windows.closeAllWindows(0)) screen.open();
  return false;
}

bool reconcilePossible(const MenuFacts& f) { return f.accountOpen && (!f.registerOpen || !f.reconcileMode); }

bool reconcile(RegisterScreen& screen, const Event&, std::string_view) {
  if (screen.context().windows.closeAllWindows(0)) screen.openReconcile();
  return false;
}

const CommandRow<RegisterScreen> kCommands[] = {
    {command::CheckRegister, checkRegisterPossible, checkRegister, {}, /*closesWindows=*/true},
    {command::Reconcile, reconcilePossible, reconcile, {}, /*closesWindows=*/true},
};

void deleteTransaction(RegisterScreen& screen, std::string_view) { screen.deleteTransaction(); }

void later(RegisterScreen& screen, std::string_view work) { notAvailableYet(screen.context().windows, work); }

// Runs `work` on the session and window of the active register.
template <void (*work)(RegisterSession&, Window&)>
void onRegister(RegisterScreen& screen, std::string_view) {
  if (Window* window = screen.window()) work(screen.session(), *window);
}

void find(RegisterSession& s, Window& window) { findTransaction(s, window); }
void findPrevious(RegisterSession& s, Window& window) { findAgain(s, window, -1); }
void findNext(RegisterSession& s, Window& window) { findAgain(s, window, +1); }
void recallCategory(RegisterSession& s, Window& window) {
  recall_category(s.categories, *window.form, linefield::Memo);
}
void memorizeCategory(RegisterSession& s, Window&) { memorize_category(s.categories); }

const ScreenCommand<RegisterScreen> kScreenCommands[] = {
    {command::DeleteTransaction, deleteTransaction},
    {command::SplitTransaction, onRegister<openSplitEditor>},
    {command::Find, onRegister<find>},
    {command::FindPrevious, onRegister<findPrevious>},
    {command::FindNext, onRegister<findNext>},
    {command::GoToDate, onRegister<goToDate>},
    {command::RecallTransaction, later, "Recall Transaction"},
    {command::MemorizeTransaction, later, "Memorize Transaction"},
    {command::RecallCategory, onRegister<recallCategory>},
    {command::MemorizeCategory, onRegister<memorizeCategory>},
    {command::ExecuteGroup, later, "Execute Transaction Group"},
    {command::SetUpGroup, later, "Set Up Transaction Group"},
};

}  // namespace

std::span<const CommandRow<RegisterScreen>> RegisterScreen::commands() { return kCommands; }

bool RegisterScreen::runCommand(std::int16_t id) {
  return runScreenCommand(*this, std::span<const ScreenCommand<RegisterScreen>>(kScreenCommands), id);
}

}  // namespace kestril
