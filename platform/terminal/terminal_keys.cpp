/*
 * Turns terminal input into key codes by three routes: characters through a switch and code page
 * 437, ncurses codes through a fixed table, and keys known only by terminfo name through a list
 * built from the terminal's description. The first two return nothing for input without a key
 * code, so a caller can try the list next or drop the input.
 */
#include "platform/terminal/terminal_keys.h"

#include <array>
#include <curses.h>

#include "platform/machine/cp437.h"

namespace kestril {
namespace {

struct CursesKey {
  int cursesKey;
  keys::KeyCode code;
};

constexpr std::array kCursesKeys{
    CursesKey{KEY_UP, keys::Up},
    CursesKey{KEY_DOWN, keys::Down},
    CursesKey{KEY_LEFT, keys::Left},
    CursesKey{KEY_RIGHT, keys::Right},
    CursesKey{KEY_HOME, keys::Home},
    CursesKey{KEY_END, keys::End},
    CursesKey{KEY_PPAGE, keys::PgUp},
    CursesKey{KEY_NPAGE, keys::PgDn},
    CursesKey{KEY_IC, keys::Ins},
    CursesKey{KEY_DC, keys::Del},
    CursesKey{KEY_SIC, keys::ShiftIns},
    CursesKey{KEY_SDC, keys::ShiftDel},
    CursesKey{KEY_BTAB, keys::ShiftTab},
    CursesKey{KEY_ENTER, keys::Enter},
    CursesKey{KEY_BACKSPACE, keys::Backspace},
    CursesKey{KEY_SLEFT, keys::ShiftLeft},
    CursesKey{KEY_SRIGHT, keys::ShiftRight},
};

struct ExtendedKey {
  const char* name;  // terminfo capability
  keys::KeyCode code;
};

// Shift+Ins and Shift+Del stand in both tables, so a terminal description may use either name for
// them.
constexpr std::array kExtendedKeys{
    ExtendedKey{"kIC5", keys::CtrlIns},  ExtendedKey{"kHOM5", keys::CtrlHome}, ExtendedKey{"kEND5", keys::CtrlEnd},
    ExtendedKey{"kDC2", keys::ShiftDel}, ExtendedKey{"kIC2", keys::ShiftIns},
};

}  // namespace

std::optional<keys::KeyCode> keyFromCharacter(char32_t c) {
  switch (c) {
    case U'\t': return keys::Tab;
    case U'\n':
    case U'\r': return keys::Enter;
    case U'\b':
    case U'\x7F': return keys::Backspace;
    case U'\x1B': return keys::Esc;
    default: break;
  }
  if (c >= 1 && c <= 26) return keys::ctrl(static_cast<char>('a' + c - 1));
  if (c < 32) return std::nullopt;
  const auto byte = cp437::fromUnicode(c);
  // Code page 437 has glyphs such as arrows below 32; turning them down keeps them apart from
  // control codes.
  if (!byte || *byte < 32) return std::nullopt;
  return *byte;
}

std::optional<keys::KeyCode> keyFromCursesKey(int cursesKey) {
  if (cursesKey >= KEY_F(1) && cursesKey <= KEY_F(10)) return keys::function(cursesKey - KEY_F(0));
  for (const auto& key : kCursesKeys)
    if (key.cursesKey == cursesKey) return key.code;
  return std::nullopt;
}

std::vector<std::pair<int, keys::KeyCode>> extendedCursesKeys() {
  std::vector<std::pair<int, keys::KeyCode>> found;
  for (const auto& key : kExtendedKeys) {
    const char* sequence = tigetstr(key.name);
    // tigetstr gives null for an absent capability and -1 for a name that is not a string
    // capability; neither is a sequence that key_defined could look up.
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
    const int cursesKey = key_defined(sequence);
    // 0 means that no key is bound to the sequence, and a negative result that it conflicts with
    // others.
    if (cursesKey > 0) found.emplace_back(cursesKey, key.code);
  }
  return found;
}

}  // namespace kestril
