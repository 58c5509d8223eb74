/*
 * Turns a written key name into its key code, ignoring case. keyFromName lowers the name once and
 * tries the fixed table, then a letter after "ctrl+" or "alt+", then the function keys. The
 * helpers rely on that lowering, and a name that fits none of the forms gives nullopt.
 */
#include "platform/machine/backends/key_names.h"

#include <array>
#include <cctype>
#include <string>

namespace kestril {
namespace {

struct NamedKey {
  std::string_view name;  // lower case
  keys::KeyCode code;
};

// Entries are compared whole with the lowered name, so one containing a capital could not match.
constexpr std::array kNamedKeys{
    NamedKey{"enter", keys::Enter},
    NamedKey{"esc", keys::Esc},
    NamedKey{"tab", keys::Tab},
    NamedKey{"shift+tab", keys::ShiftTab},
    NamedKey{"backspace", keys::Backspace},
    NamedKey{"space", keys::Space},
    NamedKey{"ins", keys::Ins},
    NamedKey{"del", keys::Del},
    NamedKey{"home", keys::Home},
    NamedKey{"end", keys::End},
    NamedKey{"pgup", keys::PgUp},
    NamedKey{"pgdn", keys::PgDn},
    NamedKey{"up", keys::Up},
    NamedKey{"down", keys::Down},
    NamedKey{"left", keys::Left},
    NamedKey{"right", keys::Right},
    NamedKey{"ctrl+home", keys::CtrlHome},
    NamedKey{"ctrl+end", keys::CtrlEnd},
    NamedKey{"ctrl+ins", keys::CtrlIns},
    NamedKey{"shift+ins", keys::ShiftIns},
    NamedKey{"shift+del", keys::ShiftDel},
    NamedKey{"shift+left", keys::ShiftLeft},
    NamedKey{"shift+right", keys::ShiftRight},
};

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  // The cast is needed because tolower is undefined for negative values other than EOF, which a
  // signed char can hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// "ctrl+x" and "alt+x": the letter after `prefix`, when that is all there is.
std::optional<char> letterAfter(std::string_view name, std::string_view prefix) {
  // The length check leaves exactly one character after the prefix: "ctrl+q" passes with 6, while
  // "ctrl+home" with 9 does not.
  if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return std::nullopt;
  const char letter = name.back();
  if (letter < 'a' || letter > 'z') return std::nullopt;
  return letter;
}

// "f1" .. "f10".
std::optional<keys::KeyCode> functionKey(std::string_view name) {
  // Whole names are compared, so "f11" and "f01" are not taken.
  for (int n = 1; n <= 10; ++n)
    if (name == "f" + std::to_string(n)) return keys::function(n);
  return std::nullopt;
}

}  // namespace

std::optional<keys::KeyCode> keyFromName(std::string_view name) {
  const std::string lower = lowerCase(name);
  for (const auto& key : kNamedKeys)
    if (key.name == lower) return key.code;
  if (const auto letter = letterAfter(lower, "ctrl+")) return keys::ctrl(*letter);
  if (const auto letter = letterAfter(lower, "alt+")) return keys::alt(*letter);
  return functionKey(lower);
}

}  // namespace kestril
