#pragma once
// Terminal input as desktop key codes, apart from the terminal itself so
// that it can be tested without one.
#include <optional>
#include <utility>
#include <vector>

#include "platform/machine/keys.h"

namespace kestril {

// A character the terminal sent: Tab, Enter (LF or CR), Backspace (BS or
// DEL), Esc, control letters as keys::ctrl, and printable characters as
// their code page 437 code. Nothing for other control characters and for
// characters code page 437 lacks.
std::optional<keys::KeyCode> keyFromCharacter(char32_t c);

// An ncurses function key code (KEY_UP, KEY_F(1), KEY_BTAB, ...).
std::optional<keys::KeyCode> keyFromCursesKey(int cursesKey);

// The function keys the terminal description knows only by extended names
// (Ctrl+Ins, Ctrl+Home, Ctrl+End, ...), as pairs of the ncurses code and
// the key code. REQUIRES: the terminal has been set up (newterm).
std::vector<std::pair<int, keys::KeyCode>> extendedCursesKeys();

}  // namespace kestril
