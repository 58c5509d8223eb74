#pragma once
// What the register keeps while an account is open: the engine, the
// values of the register line, the settings it works with and where the
// screen stands. It outlives the register window, so that the screen
// opens again where it was left.
#include <cstddef>
#include <memory>

#include "register/fields/entry_options.h"
#include "register/register_context.h"
#include "register/register_engine.h"
#include "register/register_line.h"

namespace kestril {

struct RegisterSession {
  // `window` is the register window's owner slot.
  RegisterSession(RegisterContext& context, Window*& window);

  RegisterContext& context;
  Window*& window;  // the register window while it is open
  EntryOptions options;
  RegisterLine line;
  RegisterEngine engine;
  std::size_t top = 1;  // the position shown in the first row
  int row = 0;          // the current row within the window
  int rows = 7;         // rows the window shows
  // A return to a recovery point closes the window without leaving the line.
  bool abandoned = false;
  bool readErrorShowing = false;  // "Error reading disk." is on the screen

  [[nodiscard]] std::size_t current() const { return top + static_cast<std::size_t>(row); }
};

}  // namespace kestril
