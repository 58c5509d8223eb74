#pragma once
// What the register keeps while an account is open: the engine, the
// values of the register line, the settings it works with, where the
// screen stands, the @Category screens' context and the last search. It
// outlives the register window, so that the screen opens again where it
// was left.
#include <cstddef>
#include <memory>
#include <optional>

#include "register/category_context.h"
#include "register/fields/entry_options.h"
#include "register/find_dialog.h"
#include "register/register_context.h"
#include "register/register_engine.h"
#include "register/register_line.h"

namespace kestril {

struct ReconcileState;

// The last Find, kept for Find Next and Find Previous, and the last date of
// Go to Date.
struct RegisterFindState {
  bool made = false;  // a Find was made: Next and Previous repeat it
  FindCriteria criteria;
  FindDialogTexts texts;  // shown again in the dialog
  std::optional<PackedDate> lastDate;
};

struct RegisterSession {
  // `window` is the register window's owner slot. REQUIRES: an account is
  // open (its memorized list loaded).
  RegisterSession(RegisterContext& context, Window*& window);

  RegisterContext& context;
  Window*& window;  // the register window while it is open
  EntryOptions options;
  RegisterLine line;
  RegisterEngine engine;
  CategoryContext categories;
  RegisterFindState find;
  RegisterFindState checksFind;  // of the write-checks screen, among the checks to print
  std::size_t top = 1;           // the position shown in the first row
  int row = 0;                   // the current row within the window
  int rows = 7;                  // rows the window shows
  // A return to a recovery point closes the window without leaving the line.
  bool abandoned = false;
  bool readErrorShowing = false;  // "Error reading disk." is on the screen
  // While the register reconciles: what reconciliation keeps.
  ReconcileState* reconcile = nullptr;

  [[nodiscard]] std::size_t current() const { return top + static_cast<std::size_t>(row); }
};

}  // namespace kestril
