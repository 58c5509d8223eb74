/*
 * Checks the lookup from key names to key codes with a table of names that must give their code
 * and a list of near misses that must give none.
 */
#include "platform/machine/backends/key_names.h"

#include <gtest/gtest.h>

#include <string>

namespace kestril {
namespace {

struct NamedCase {
  std::string name;
  keys::KeyCode code;
};

// Upper and lower case count the same. Ctrl with a letter gives 0xFD00 plus the letter's place in
// the alphabet, so Ctrl+z is 0xFD1A (26), while Alt adds the capital's ASCII code to 0xFE00, so
// Alt+x is 0xFE58.
TEST(KeyNames, NamesGiveTheirKeyCodes) {
  const NamedCase cases[] = {
      {"Enter", 13},
      {"Esc", 27},
      {"Tab", 9},
      {"Shift+Tab", 0xFF0F},
      {"Backspace", 8},
      {"Space", 32},
      {"Ins", 0xFF52},
      {"Del", 0xFF53},
      {"Home", 0xFF47},
      {"End", 0xFF4F},
      {"PgUp", 0x8413},
      {"PgDn", 0x8414},
      {"Up", 0xFF48},
      {"Down", 0xFF50},
      {"Left", 0xFF4B},
      {"Right", 0xFF4D},
      {"F1", 0xFF3B},
      {"F10", 0xFF44},
      {"Ctrl+Home", 0x8415},
      {"Ctrl+End", 0x8416},
      {"Ctrl+Ins", 0x8419},
      {"Shift+Ins", 0x8424},
      {"Shift+Del", 0x8425},
      {"Ctrl+D", 0xFD04},
      {"Ctrl+A", 0xFD01},
      {"Ctrl+z", 0xFD1A},
      {"Alt+x", 0xFE58},
      {"Alt+N", 0xFE4E},
      {"Shift+Left", keys::ShiftLeft},
      {"Shift+Right", keys::ShiftRight},
      {"enter", 13},
      {"CTRL+HOME", 0x8415},
      {"f5", 0xFF3F},
  };
  for (const auto& c : cases) EXPECT_EQ(keyFromName(c.name), c.code) << c.name;
}

TEST(KeyNames, OtherNamesAreUnknown) {
  for (const std::string name : {"", "F0", "F11", "Ctrl+1", "Ctrl+", "Alt+XY", "Hyper+Q", "Enter ", "a"})
    EXPECT_EQ(keyFromName(name), std::nullopt) << '"' << name << '"';
}

}  // namespace
}  // namespace kestril
