/*
 * Keeps the menu bar in step with the state of the program. The features fill in one set of facts,
 * each item is matched to its rule, and the bar is redrawn only when an item really changed.
 */
#include "shell/app/menu_rules.h"

#include <string_view>
#include <vector>

#include "shell/app/menu_table.h"
#include "shell/app/program.h"
#include "shell/app/program_commands.h"
#include "shell/app/reminder.h"

namespace kestril {

namespace {

struct ItemLook {
  std::string_view text;
  bool enabled;
  std::uint16_t shortcut = kNoShortcut;
};

// The order settles which text wins when several windows are open: checks, then register, then
// report setup. With report setup the text changes at once, but the item stays disabled until the
// report display is open.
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

// Until the settings are read each item is disabled, Exit included, and keeps its text. Later, an
// item that no rule names is left as it is.
bool applyRule(MenuItem& item, const MenuFacts& facts, const std::vector<CommandEnableRule>& rules) {
  if (!facts.settingsRead) return setEnabled(item, false);
  if (item.commandId == command::Print) return setLook(item, printLook(facts));
  if (item.commandId == command::Exit) return setLook(item, exitLook(facts));
  for (const CommandEnableRule& rule : rules)
    if (rule.id == item.commandId) return setEnabled(item, rule.enabled(facts));
  return false;
}

}  // namespace

bool applyMenuRules(MenuBar& bar, const MenuFacts& facts) {
  // Built at the first call and reused; the rules can be shared because they get the facts anew
  // each time.
  static const std::vector<CommandEnableRule> rules = allEnableRules();
  bool changed = false;
  // The |= runs the rule for each item, where a short-circuiting || would stop at the first
  // change.
  for (MenuHeader& menu : bar.menus)
    for (MenuItem& item : menu.items) changed |= applyRule(item, facts, rules);
  return changed;
}

MenuFacts gatherMenuFacts(Program& program) {
  MenuFacts facts;
  facts.settingsRead = program.settingsRead;
  // The desktop counts as active when the root window is the active one, which also gives Exit its
  // Esc shortcut.
  facts.desktopActive = &program.windows.activeWindow() == &program.windows.root();
  facts.replacementVideoDriver = program.replacementVideoDriver;
  program.accountCommands.addFacts(facts);
  program.registerScreen.addFacts(facts);
  program.writeChecks.addFacts(facts);
  program.reports.addFacts(facts);
  program.edit.addFacts(facts);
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
