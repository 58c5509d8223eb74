// The enable and text rules of the menu bar for the windows and account
// they look at.
#include "shell/app/menu_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/app/menu_table.h"

namespace kestril {
namespace {

// Exercises the menu rules as a plain function of facts: a bar is made, MenuFacts describe the
// windows, account and clipboard, and applyMenuRules writes the texts, shortcuts and enabled
// states into the bar. No program or desktop is needed. The result of applyMenuRules tells whether
// anything in the bar changed. Items are looked up by command id, and an id that is not in the bar
// throws, so a missing item cannot pass for a disabled one.
const MenuItem& item(const MenuBar& bar, std::int16_t id) {
  for (const MenuHeader& menu : bar.menus)
    for (const MenuItem& entry : menu.items)
      if (entry.commandId == id) return entry;
  throw std::out_of_range("no such item");
}

// Comparing this whole set with an expected one also catches items that are enabled but should not
// be.
std::set<std::int16_t> enabledItems(const MenuBar& bar) {
  std::set<std::int16_t> ids;
  for (const MenuHeader& menu : bar.menus)
    for (const MenuItem& entry : menu.items)
      if (entry.enabled) ids.insert(entry.commandId);
  return ids;
}

// Starts from a fresh full bar, so nothing of an earlier state remains. Tests about going from one
// state to another keep their bar and call applyMenuRules again.
MenuBar barFor(const MenuFacts& facts) {
  MenuBar bar = makeMenuBar(false);
  (void)applyMenuRules(bar, facts);
  return bar;
}

// The other facts keep their defaults, which stand for a program that has read its settings and
// shows the bare desktop.
MenuFacts withAccount() {
  MenuFacts facts;
  facts.accountOpen = true;
  return facts;
}

TEST(MenuRules, BeforeTheSettingsAreReadNothingCanBeChosen) {
  for (const bool installMode : {false, true}) {
    MenuBar bar = makeMenuBar(installMode);
    MenuFacts facts;
    facts.settingsRead = false;
    // A fresh bar is not yet in the all-disabled state, so the first pass reports a change.
    EXPECT_TRUE(applyMenuRules(bar, facts));
    EXPECT_EQ(enabledItems(bar), std::set<std::int16_t>{}) << installMode;
    facts.settingsRead = true;
    // The same bar recovers once the settings are read; being disabled earlier leaves no trace on
    // Exit.
    EXPECT_TRUE(applyMenuRules(bar, facts));
    EXPECT_TRUE(enabledItems(bar).contains(command::Exit));
  }
}

TEST(MenuRules, WithoutAnAccountOnlyTheAccountAndSettingsItemsCanBeChosen) {
  // Default facts: settings read, desktop in front, no account, no windows.
  const MenuBar bar = barFor({});
  const std::set<std::int16_t> expected = {command::New,    command::Open,      command::Delete,
                                           command::Rename, command::PageSetup, command::OtherSettings,
                                           command::Run,    command::Exit,      command::OrderSupplies};
  EXPECT_EQ(enabledItems(bar), expected);
  EXPECT_EQ(item(bar, command::Print).text, "Print...");
  EXPECT_EQ(item(bar, command::Exit).text, "Exit           Esc");
  EXPECT_EQ(item(bar, command::Exit).shortcut, keys::Esc);
}

TEST(MenuRules, ExitHasItsEscShortcutOnlyAtTheBareDesktop) {
  MenuFacts facts;
  facts.desktopActive = false;
  MenuBar bar = barFor(facts);
  EXPECT_EQ(item(bar, command::Exit).text, "Exit");
  EXPECT_EQ(item(bar, command::Exit).shortcut, kNoShortcut);
  EXPECT_TRUE(item(bar, command::Exit).enabled);
  // Going back on the same bar shows that the long text and the shortcut are restored, not just
  // left alone in a new bar.
  facts.desktopActive = true;
  EXPECT_TRUE(applyMenuRules(bar, facts));
  EXPECT_EQ(item(bar, command::Exit).text, "Exit           Esc");
  EXPECT_FALSE(applyMenuRules(bar, facts)) << "nothing changed the second time";
}

// One row of the Print test: the facts, and the text and state the Print item must get from them.
struct PrintCase {
  const char* what;
  MenuFacts facts;
  const char* text;
  bool enabled;
};

TEST(MenuRules, PrintFollowsTheWorkScreens) {
  // Several screens are open at once here to fix which one wins: Write Checks goes before the
  // register.
  MenuFacts checks = withAccount();
  checks.writeChecksOpen = checks.registerOpen = true;
  // The register is open here as well, but reconcile mode turns its text into that of a report.
  MenuFacts reconciling = withAccount();
  reconciling.registerOpen = reconciling.reconcileMode = true;
  MenuFacts registerOnly = withAccount();
  registerOnly.registerOpen = true;
  MenuFacts setup = withAccount();
  setup.reportSetupOpen = true;
  // Differs from the setup case just by the shown report. The text is the same for both, and the
  // display is what enables the item.
  MenuFacts display = setup;
  display.reportDisplayOpen = true;
  // An open register does not matter without an account: the text stays the plain "Print..." and
  // the item is disabled.
  MenuFacts noAccount;
  noAccount.registerOpen = true;
  const PrintCase cases[] = {
      {"write checks", checks, "Print Checks...", true},
      {"register reconciling", reconciling, "Print Report...", true},
      {"register", registerOnly, "Print Register...", true},
      {"report setup alone", setup, "Print Report...", false},
      {"report shown", display, "Print Report...", true},
      {"no account", noAccount, "Print...", false},
  };
  for (const PrintCase& c : cases) {
    const MenuBar bar = barFor(c.facts);
    EXPECT_EQ(item(bar, command::Print).text, c.text) << c.what;
    EXPECT_EQ(item(bar, command::Print).enabled, c.enabled ? 1 : 0) << c.what;
  }
}

TEST(MenuRules, InReconcileModeGroupsAndReconcileAreGreyAndCheckRegisterIsNot) {
  MenuFacts facts = withAccount();
  // Open, active and reconcile mode are separate facts, and all three are needed for a register
  // that is in front and reconciling.
  facts.registerOpen = facts.registerActive = facts.reconcileMode = true;
  facts.desktopActive = false;
  const MenuBar bar = barFor(facts);
  EXPECT_FALSE(item(bar, command::ExecuteGroup).enabled);
  EXPECT_FALSE(item(bar, command::SetUpGroup).enabled);
  EXPECT_TRUE(item(bar, command::RecallTransaction).enabled);
  // The register is the active window, yet its item stays enabled, because in this mode Reconcile
  // is the disabled one of the two.
  EXPECT_TRUE(item(bar, command::CheckRegister).enabled);
  EXPECT_FALSE(item(bar, command::Reconcile).enabled);
  EXPECT_TRUE(item(bar, command::WriteChecks).enabled);
}

TEST(MenuRules, TheActiveTransactionScreenEnablesEditSearchAndQuickEntry) {
  MenuFacts facts = withAccount();
  facts.writeChecksOpen = facts.writeChecksActive = true;
  facts.desktopActive = false;
  MenuBar bar = barFor(facts);
  for (const std::int16_t id : {command::DeleteTransaction, command::SplitTransaction, command::Find, command::GoToDate,
                                command::MemorizeCategory, command::ExecuteGroup})
    EXPECT_TRUE(item(bar, id).enabled) << id;
  // An active transaction screen is not enough for these two: each direction waits for its own
  // fact, set further down.
  EXPECT_FALSE(item(bar, command::FindPrevious).enabled);
  EXPECT_FALSE(item(bar, command::FindNext).enabled);
  // The item of the screen that is already in front is disabled.
  EXPECT_FALSE(item(bar, command::WriteChecks).enabled);
  facts.findPreviousPossible = facts.findNextPossible = true;
  (void)applyMenuRules(bar, facts);
  EXPECT_TRUE(item(bar, command::FindPrevious).enabled);
  EXPECT_TRUE(item(bar, command::FindNext).enabled);
}

TEST(MenuRules, AReportOnShowMakesTheProgramBusy) {
  MenuFacts facts = withAccount();
  facts.reportSetupOpen = facts.reportDisplayOpen = true;
  // Kind 1 disables the category report's item, while the transaction and budget reports can still
  // be chosen over the one on show.
  facts.reportKind = 1;
  const MenuBar bar = barFor(facts);
  for (const std::int16_t id : {command::New, command::Open, command::Copy, command::Delete, command::Rename,
                                command::OtherSettings, command::CategoryReport})
    EXPECT_FALSE(item(bar, id).enabled) << id;
  for (const std::int16_t id : {command::PageSetup, command::TransactionReport, command::BudgetReport,
                                command::OrderSupplies, command::Reconcile})
    EXPECT_TRUE(item(bar, id).enabled) << id;
  // With an account and no report Copy can be chosen, so its disabled state above comes from the
  // report and not from a missing account.
  EXPECT_TRUE(item(barFor(withAccount()), command::Copy).enabled);
}

TEST(MenuRules, ClipboardItemsFollowTheCurrentTextField) {
  MenuFacts facts;
  // An empty field with an empty clipboard: nothing to cut, copy or clear, and nothing to paste.
  facts.textFieldCurrent = true;
  MenuBar bar = barFor(facts);
  for (const std::int16_t id : {command::Cut, command::CopyText, command::Clear, command::Paste})
    EXPECT_FALSE(item(bar, id).enabled) << id;
  facts.fieldHasText = facts.clipboardHasText = true;
  (void)applyMenuRules(bar, facts);
  for (const std::int16_t id : {command::Cut, command::CopyText, command::Clear, command::Paste})
    EXPECT_TRUE(item(bar, id).enabled) << id;
  // The clipboard still holds text here, but without a current text field there is nowhere to
  // paste it.
  facts.textFieldCurrent = false;
  (void)applyMenuRules(bar, facts);
  EXPECT_FALSE(item(bar, command::Paste).enabled);
}

TEST(MenuRules, TheReplacementVideoDriverDisablesRun) {
  MenuFacts facts;
  // With default facts Run is enabled, as the test without an account shows, so this one fact
  // makes the difference.
  facts.replacementVideoDriver = true;
  EXPECT_FALSE(item(barFor(facts), command::Run).enabled);
}

TEST(MenuRules, TheInstallBarHasTheFileMenuOnly) {
  // The rules are applied to a bar that lacks the other menus, so they have to cope with items
  // that are not there.
  MenuBar bar = makeMenuBar(true);
  (void)applyMenuRules(bar, {});
  ASSERT_EQ(bar.menus.size(), 1u);
  EXPECT_EQ(bar.menus[0].items.size(), 10u);
  EXPECT_EQ(item(bar, command::Print).text, "Print...");
}

}  // namespace
}  // namespace kestril
