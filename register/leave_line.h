#pragma once
// Leaving the register's current line: before every move to another row,
// every command that changes the current transaction, Enter and closing.
#include <cstddef>

#include "register/register_session.h"
#include "shell/framework/window.h"

namespace kestril {

enum class LeaveTrigger {
  Enter,           // Enter or "Accept": validate and record
  Move,            // anything else: record a changed line after asking
  AccountClosing,  // the register closes before the account does: the new line is not kept either
};

struct LeaveResult {
  bool proceed = false;      // false: the user stays on the line
  std::size_t position = 0;  // where the line's transaction is now
  bool recordedNew = false;  // the new transaction was recorded
};

// Enter on a blank new line asks "Item is Blank" (with confirmations on),
// then validates every field and records. Otherwise the new line keeps
// its contents for the next visit, an unchanged line is left as it is,
// and a changed one asks "Leaving Transaction": Yes validates and
// records, No restores the line, Cancel stays. When the account closes,
// a new line with something typed on it asks the same (No empties it). A failed recording shows
// "Could not record item." and restores the line (a new line keeps its
// contents, and the user stays on it).
[[nodiscard]] LeaveResult leaveCurrentLine(RegisterSession& session, Window& window, LeaveTrigger trigger);

// Undoes the user's edits and draws the restored fields and split marker.
void restoreCurrentLine(RegisterSession& session, Window& window);

}  // namespace kestril
