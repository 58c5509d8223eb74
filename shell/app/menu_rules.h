#pragma once
// The enable and text rules of the menu bar: which items can be chosen and
// what Exit and Print say, given the windows and the account.
#include "platform/desktop/menu_bar.h"

namespace kestril {

struct Field;
struct Program;
class WindowRing;

// What the rules look at, gathered before each refresh.
struct MenuFacts {
  bool accountOpen = false;
  bool desktopActive = true;  // no window in front of the bare desktop
  bool replacementVideoDriver = false;
  bool registerOpen = false;
  bool registerActive = false;
  bool reconcileMode = false;  // of the register
  bool writeChecksOpen = false;
  bool writeChecksActive = false;
  bool reportSetupOpen = false;
  int reportKind = 0;  // the report setup's
  bool reportDisplayOpen = false;  // "busy"
  bool findPreviousPossible = false;  // a search text and a position after the list's first
  bool findNextPossible = false;      // a search text and a position before the list's end
  bool textFieldCurrent = false;      // the active form's current field is a text field
  bool fieldHasText = false;          // that field has a marked selection or is not empty
  bool clipboardHasText = false;
};

// Applies every rule to the items of `bar` (in install mode the bar has the
// File menu only). True when any enabled state, text or shortcut changed.
[[nodiscard]] bool applyMenuRules(MenuBar& bar, const MenuFacts& facts);

// The current field of the active window's form when it is a text field.
[[nodiscard]] Field* activeTextField(WindowRing& windows);

// Gathers the facts of the program.
[[nodiscard]] MenuFacts gatherMenuFacts(Program& program);

// Applies the rules and redraws the menu bar when anything changed. Safe
// to call while windows come and go.
void updateMenuBar(Program& program);

// The event loop's refresh before it waits: updateMenuBar, then the
// reminder of checks and groups due while it is pending.
void refreshMenus(Program& program);

}  // namespace kestril
