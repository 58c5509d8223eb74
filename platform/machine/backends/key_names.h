#pragma once
// The names a headless script gives keys ("key Ctrl+Home").
#include <optional>
#include <string_view>

#include "platform/machine/keys.h"

namespace kestril {

// The key code for `name`, compared without regard to case: Enter, Esc,
// Tab, Shift+Tab, Backspace, Space, Ins, Del, Home, End, PgUp, PgDn, Up,
// Down, Left, Right, F1..F10, Ctrl+Home, Ctrl+End, Ctrl+Ins, Shift+Ins,
// Shift+Del, Shift+Left, Shift+Right, Ctrl+A..Ctrl+Z and Alt+A..Alt+Z. Nothing for any other name.
std::optional<keys::KeyCode> keyFromName(std::string_view name);

}  // namespace kestril
