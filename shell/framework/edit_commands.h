#pragma once
// The Edit menu's clipboard commands (Cut, Copy, Paste, Clear) on the
// current text field of the active form, with their enable rules.
#include <functional>
#include <span>

#include "shell/framework/commands.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// The current field of the active window's form when it is a text field.
[[nodiscard]] Field* activeTextField(WindowRing& windows);

class EditCommands {
 public:
  // `menusChanged` is called after each command, so that the menu bar
  // follows the field and the clipboard. REQUIRES: `windows` outlives this.
  EditCommands(WindowRing& windows, std::function<void()> menusChanged)
      : windows_(windows), menusChanged_(std::move(menusChanged)) {}

  [[nodiscard]] static std::span<const CommandRow<EditCommands>> commands();
  // The facts of the current field and of the clipboard.
  void addFacts(MenuFacts& facts);

  WindowRing& windows() { return windows_; }
  void menusChanged() {
    if (menusChanged_) menusChanged_();
  }

 private:
  WindowRing& windows_;
  std::function<void()> menusChanged_;
};

}  // namespace kestril
