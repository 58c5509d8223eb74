// The register's commands: Check Register and Reconcile for the dispatcher, and the
// commands of the Edit, Search and Quick Entry menus that its window
// carries out while it is the active one.
#include "register/category_dialogs.h"
#include "register/group_dialogs.h"
#include "register/group_execution.h"
#include "register/memo_category_check.h"
#include "register/memorize_recall.h"
#include "register/memorized_list_window.h"
#include "register/memorized_printout.h"
#include "register/register_find.h"
#include "register/register_screen.h"
#include "register/split_command.h"
#include "shell/framework/message_layout.h"

namespace kestril {

namespace {

// With the register already open, the command is offered just from reconcile mode, where it leads
// back to the plain register.
bool checkRegisterPossible(const MenuFacts& f) { return f.accountOpen && (!f.registerOpen || f.reconcileMode); }

bool checkRegister(RegisterScreen& screen, const Event&, std::string_view) {
  // If the windows can't all be closed, the screen stays as it is and no register is opened.
  if (screen.context().windows.closeAllWindows(0)) screen.open();
  return false;
}

// The mirror of the test above: with the register open, exactly one of the two commands is
// possible, and with an account but no register both are.
bool reconcilePossible(const MenuFacts& f) { return f.accountOpen && (!f.registerOpen || !f.reconcileMode); }

bool reconcile(RegisterScreen& screen, const Event&, std::string_view) {
  if (screen.context().windows.closeAllWindows(0)) screen.openReconcile();
  return false;
}

const CommandRow<RegisterScreen> kCommands[] = {
    {command::CheckRegister, checkRegisterPossible, checkRegister, {}, /*closesWindows=*/true},
    {command::Reconcile, reconcilePossible, reconcile, {}, /*closesWindows=*/true},
};

// Gives the screen's method the signature the command table asks for. The menu text is not needed.
void deleteTransaction(RegisterScreen& screen, std::string_view) { screen.deleteTransaction(); }

// What the memorized transaction and group screens work with, for the
// open account's list.
MemorizedContext memorizedContext(RegisterScreen& screen, MemorizedList& list) {
  RegisterContext& program = screen.context();
  // The context refers to the screen's parts and the list without owning them, so it must not
  // outlive either. The callers here build it as a local for one command.
  return {.windows = program.windows,
          .bios = program.bios,
          .options = screen.session().options,
          .list = list,
          .printList = [&screen, &program, &list] {
            // Account name and date are read when the list is printed, not when the context is
            // made.
            print_memorized_list(program.printEngine, list, screen.accountName(), program.today);
          }};
}

// A command on the active register's line that works with the open
// account's memorized list.
template <void (*work)(RegisterSession&, Window&, MemorizedContext&)>
void onMemorizedList(RegisterScreen& screen, std::string_view) {
  // `work` is a template argument, so each function gives its own plain function for the table.
  // Without a register window or a memorized list the command does nothing.
  Window* window = screen.window();
  MemorizedList* list = screen.context().accounts.memorizedList.list();
  if (!window || !list) return;
  MemorizedContext context = memorizedContext(screen, *list);
  work(screen.session(), *window, context);
}

// Drops the window and takes the date from the session, to fit the signature that onMemorizedList
// requires.
void setUpGroups(RegisterSession& s, Window&, MemorizedContext& context) { setup_groups(context, s.context.today); }

// Runs `work` on the session and window of the active register.
template <void (*work)(RegisterSession&, Window&)>
void onRegister(RegisterScreen& screen, std::string_view) {
  // The window is looked up at each call, and without one the command is ignored.
  if (Window* window = screen.window()) work(screen.session(), *window);
}

// This and the next functions adapt the real commands to the one signature onRegister accepts. The
// two directions of the repeated search differ just in the -1 or +1.
void find(RegisterSession& s, Window& window) { findTransaction(s, window); }
void findPrevious(RegisterSession& s, Window& window) { findAgain(s, window, -1); }
void findNext(RegisterSession& s, Window& window) { findAgain(s, window, +1); }
void recallCategory(RegisterSession& s, Window& window) {
  // The form is dereferenced without a test, so the register's window must have one.
  recall_category(s.categories, *window.form, linefield::Memo);
}
void memorizeCategory(RegisterSession& s, Window&) { memorize_category(s.categories); }

// The wrapper chosen for a row states what its command needs: onRegister a window, onMemorizedList
// a window and the account's list. Deleting goes straight to the screen's method.
const ScreenCommand<RegisterScreen> kScreenCommands[] = {
    {command::DeleteTransaction, deleteTransaction},
    {command::SplitTransaction, onRegister<openSplitEditor>},
    {command::Find, onRegister<find>},
    {command::FindPrevious, onRegister<findPrevious>},
    {command::FindNext, onRegister<findNext>},
    {command::GoToDate, onRegister<goToDate>},
    {command::RecallTransaction, onMemorizedList<recall_transaction>},
    {command::MemorizeTransaction, onMemorizedList<memorize_transaction>},
    {command::RecallCategory, onRegister<recallCategory>},
    {command::MemorizeCategory, onRegister<memorizeCategory>},
    {command::ExecuteGroup, onMemorizedList<execute_group>},
    {command::SetUpGroup, onMemorizedList<setUpGroups>},
};

}  // namespace

// The table has static storage, so the span stays valid after the return.
std::span<const CommandRow<RegisterScreen>> RegisterScreen::commands() { return kCommands; }

bool RegisterScreen::runCommand(std::int16_t id) {
  return runScreenCommand(*this, std::span<const ScreenCommand<RegisterScreen>>(kScreenCommands), id);
}

}  // namespace kestril

namespace kestril {

// Without a memorized list for the account nothing happens, and `link` keeps its value.
void RegisterScreen::memorizeEntry(const std::optional<MemorizedEntry>& entry, std::optional<MemorizedEntry>& link) {
  if (MemorizedList* list = context_.accounts.memorizedList.list()) {
    MemorizedContext context = memorizedContext(*this, *list);
    memorize_entry(context, session().engine.status(), entry, link);
  }
}

// An empty result means either that there is no list or that nothing was chosen; the caller can't
// tell which.
std::optional<MemorizedEntry> RegisterScreen::recallEntry(std::string_view startName) {
  MemorizedList* list = context_.accounts.memorizedList.list();
  if (!list) return std::nullopt;
  MemorizedContext context = memorizedContext(*this, *list);
  const std::optional<ListPosition> chosen = recall_from_list(context, startName);
  if (!chosen) return std::nullopt;
  // The chosen position is used at once, while the list is still as the user saw it.
  return MemorizedEntry::decode(list->entryAt(*chosen));
}

// Enters a group through the session's engine and needs no register window, unlike the menu
// command. The result tells whether at least one transaction was entered, not whether the group
// was finished: a run that stops after 3 of 5 returns true but shows no message.
bool RegisterScreen::executeGroupOutside() {
  MemorizedList* list = context_.accounts.memorizedList.list();
  if (!list) return false;
  MemorizedContext context = memorizedContext(*this, *list);
  const std::optional<GroupRun> run = choose_group_run(context, context_.today);
  // Leaving the choice without a run returns before anything is entered.
  if (!run) return false;
  const GroupEntered entered = enter_group(session().engine, context, *run);
  if (entered.complete) tell_group_entered(context_.windows, /*above=*/false, kCentred);
  return entered.entered > 0;
}

// Does the same work as the menu's command, but asks just for the list, so it can run without a
// register window.
void RegisterScreen::setUpGroups() {
  if (MemorizedList* list = context_.accounts.memorizedList.list()) {
    MemorizedContext context = memorizedContext(*this, *list);
    setup_groups(context, context_.today);
  }
}

}  // namespace kestril
