#include "shell/app/menu_rules.h"

#include <string_view>

#include "shell/app/menu_table.h"
#include "shell/app/not_built_yet.h"
#include "shell/app/program.h"
#include "shell/app/reminder.h"

namespace kestril {

namespace {

using Rule = bool (*)(const MenuFacts&);

bool always(const MenuFacts&) { return true; }
bool notBusy(const MenuFacts& f) { return !f.reportDisplayOpen; }
bool copyAccount(const MenuFacts& f) { return notBusy(f) && f.accountOpen; }
bool runPossible(const MenuFacts& f) { return !f.replacementVideoDriver; }
bool fieldWithText(const MenuFacts& f) { return f.textFieldCurrent && f.fieldHasText; }
bool pastePossible(const MenuFacts& f) { return f.textFieldCurrent && f.clipboardHasText; }
bool transactionScreenActive(const MenuFacts& f) { return f.registerActive || f.writeChecksActive; }
bool findPrevious(const MenuFacts& f) { return transactionScreenActive(f) && f.findPreviousPossible; }
bool findNext(const MenuFacts& f) { return transactionScreenActive(f) && f.findNextPossible; }
// The Quick Entry rules see the reconcile mode only while the register is in front.
bool groupsPossible(const MenuFacts& f) {
  return transactionScreenActive(f) && !(f.registerActive && f.reconcileMode);
}
bool writeChecks(const MenuFacts& f) { return f.accountOpen && !f.writeChecksOpen; }
bool checkRegister(const MenuFacts& f) { return f.accountOpen && (!f.registerOpen || f.reconcileMode); }
bool reconcile(const MenuFacts& f) { return f.accountOpen && (!f.registerOpen || !f.reconcileMode); }
template <int Kind>
bool report(const MenuFacts& f) {
  return f.accountOpen && (!f.reportSetupOpen || f.reportKind != Kind);
}

struct EnableRule {
  std::int16_t id;
  Rule enabled;
};

// Print and Exit have rules of their own (below).
const EnableRule kEnableRules[] = {
    {command::New, notBusy},
    {command::Open, notBusy},
    {command::Copy, copyAccount},
    {command::Delete, notBusy},
    {command::Rename, notBusy},
    {command::PageSetup, always},
    {command::OtherSettings, notBusy},
    {command::Run, runPossible},
    {command::Exit, always},
    {command::Cut, fieldWithText},
    {command::CopyText, fieldWithText},
    {command::Paste, pastePossible},
    {command::Clear, fieldWithText},
    {command::DeleteTransaction, transactionScreenActive},
    {command::SplitTransaction, transactionScreenActive},
    {command::Find, transactionScreenActive},
    {command::FindPrevious, findPrevious},
    {command::FindNext, findNext},
    {command::GoToDate, transactionScreenActive},
    {command::RecallTransaction, transactionScreenActive},
    {command::MemorizeTransaction, transactionScreenActive},
    {command::RecallCategory, transactionScreenActive},
    {command::MemorizeCategory, transactionScreenActive},
    {command::ExecuteGroup, groupsPossible},
    {command::SetUpGroup, groupsPossible},
    {command::WriteChecks, writeChecks},
    {command::CheckRegister, checkRegister},
    {command::Reconcile, reconcile},
    {command::TransactionReport, report<reportkind::Transaction>},
    {command::CategoryReport, report<reportkind::Category>},
    {command::BudgetReport, report<reportkind::Budget>},
    {command::OrderSupplies, always},
};

struct ItemLook {
  std::string_view text;
  bool enabled;
  std::uint16_t shortcut = kNoShortcut;
};

ItemLook printLook(const MenuFacts& f) {
  if (f.accountOpen && f.writeChecksOpen) return {"Print Checks...", true};
  if (f.accountOpen && f.registerOpen) return {f.reconcileMode ? "Print Report..." : "Print Register...", true};
  if (f.accountOpen && f.reportSetupOpen) return {"Print Report...", f.reportDisplayOpen};
  return {"Print...", false};
}

ItemLook exitLook(const MenuFacts& f) {
  if (f.desktopActive) return {"Exit           Esc", true, keys::Esc};
  return {"Exit", true};
}

bool setLook(MenuItem& item, const ItemLook& look) {
  const std::uint8_t enabled = look.enabled ? 1 : 0;
  if (item.text == look.text && item.enabled == enabled && item.shortcut == look.shortcut) return false;
  item.text = look.text;
  item.enabled = enabled;
  item.shortcut = look.shortcut;
  return true;
}

bool setEnabled(MenuItem& item, bool enabled) {
  const std::uint8_t value = enabled ? 1 : 0;
  if (item.enabled == value) return false;
  item.enabled = value;
  return true;
}

bool applyRule(MenuItem& item, const MenuFacts& facts) {
  if (item.commandId == command::Print) return setLook(item, printLook(facts));
  if (item.commandId == command::Exit) return setLook(item, exitLook(facts));
  for (const EnableRule& rule : kEnableRules)
    if (rule.id == item.commandId) return setEnabled(item, rule.enabled(facts));
  return false;
}

bool isOpen(const Window* window) { return window != nullptr; }

}  // namespace

bool applyMenuRules(MenuBar& bar, const MenuFacts& facts) {
  bool changed = false;
  for (MenuHeader& menu : bar.menus)
    for (MenuItem& item : menu.items) changed |= applyRule(item, facts);
  return changed;
}

Field* activeTextField(WindowRing& windows) {
  Window& active = windows.activeWindow();
  if (!active.form || !active.form->hasCurrent() || !active.form->currentField().isEdit()) return nullptr;
  return &active.form->currentField();
}

MenuFacts gatherMenuFacts(Program& program) {
  WindowRing& windows = program.windows;
  const Screens& screens = program.screens;
  MenuFacts facts;
  facts.accountOpen = program.accounts.account.isOpen();
  facts.desktopActive = &windows.activeWindow() == &windows.root();
  facts.replacementVideoDriver = program.replacementVideoDriver;
  facts.registerOpen = isOpen(screens.checkRegister);
  facts.registerActive = facts.registerOpen && windows.isActive(*screens.checkRegister);
  facts.reconcileMode = screens.reconcileMode;
  facts.writeChecksOpen = isOpen(screens.writeChecks);
  facts.writeChecksActive = facts.writeChecksOpen && windows.isActive(*screens.writeChecks);
  facts.reportSetupOpen = isOpen(screens.reportSetup);
  facts.reportKind = screens.reportKind;
  facts.reportDisplayOpen = isOpen(screens.reportDisplay);
  facts.findPreviousPossible = findPreviousPossible(program);
  facts.findNextPossible = findNextPossible(program);
  facts.clipboardHasText = program.desktop.clipboardHasText();
  if (const Field* field = activeTextField(windows)) {
    const Control& control = field->control;
    facts.textFieldCurrent = true;
    facts.fieldHasText = control.selectionStart != control.selectionEnd || !control.text.empty();
  }
  return facts;
}

void updateMenuBar(Program& program) {
  if (applyMenuRules(program.menuBar, gatherMenuFacts(program))) program.desktop.drawMenuBar(&program.menuBar);
}

void refreshMenus(Program& program) {
  updateMenuBar(program);
  showReminderOnce(program);
}

}  // namespace kestril
