#pragma once
// The enable and text rules of the menu bar: which items can be chosen and
// what Exit and Print say, given the facts the features report.
#include "platform/desktop/menu_bar.h"
#include "shell/framework/commands.h"

namespace kestril {

struct Program;

// Applies the rule of every command (those of the program and of each
// feature) to the items of `bar` (in install mode the bar has the File
// menu only). True when any enabled state, text or shortcut changed.
[[nodiscard]] bool applyMenuRules(MenuBar& bar, const MenuFacts& facts);

// Gathers the facts from the program and its features.
[[nodiscard]] MenuFacts gatherMenuFacts(Program& program);

// Applies the rules and redraws the menu bar when anything changed. Safe
// to call while windows come and go.
void updateMenuBar(Program& program);

// The event loop's refresh before it waits: updateMenuBar, then the
// reminder of checks and groups due while it is pending.
void refreshMenus(Program& program);

}  // namespace kestril
