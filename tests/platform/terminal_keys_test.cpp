/*
 * Checks how terminal input becomes the program's key codes, from characters and from curses
 * function keys; both conversions give nullopt when there is no key for the input.
 */
#include "platform/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <curses.h>

namespace kestril {
namespace {

struct CharacterCase {
  char32_t character;
  std::optional<keys::KeyCode> key;
};

TEST(TerminalKeys, CharactersBecomeKeys) {
  // Characters beyond ASCII take their code page 437 byte, such as 0x82 for é. The smiling face
  // has byte 1 there, which is already Ctrl+A, so it gives no key.
  const CharacterCase cases[] = {
      {U'\t', keys::Tab},
      {U'\n', keys::Enter},
      {U'\r', keys::Enter},
      {U'\b', keys::Backspace},
      {U'\x7F', keys::Backspace},
      {U'\x1B', keys::Esc},
      {U'\x01', keys::ctrl('a')},
      {U'\x04', keys::ctrl('d')},
      {U'\x1A', keys::ctrl('z')},
      {U'a', 'a'},
      {U' ', keys::Space},
      {U'é', 0x82},
      {U'■', 0xFE},
      {U'\x1C', std::nullopt},
      {U'€', std::nullopt},
      {U'☺', std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(keyFromCharacter(c.character), c.key) << int(c.character);
}

TEST(TerminalKeys, CursesFunctionKeysBecomeKeys) {
  EXPECT_EQ(keyFromCursesKey(KEY_UP), keys::Up);
  EXPECT_EQ(keyFromCursesKey(KEY_F(1)), keys::F1);
  EXPECT_EQ(keyFromCursesKey(KEY_F(10)), keys::F10);
  EXPECT_EQ(keyFromCursesKey(KEY_BTAB), keys::ShiftTab);
  EXPECT_EQ(keyFromCursesKey(KEY_SDC), keys::ShiftDel);
  EXPECT_EQ(keyFromCursesKey(KEY_NPAGE), keys::PgDn);
  EXPECT_EQ(keyFromCursesKey(KEY_F(11)), std::nullopt);
}

}  // namespace
}  // namespace kestril
