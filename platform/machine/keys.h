#pragma once
// Key codes of the desktop's keyboard events.
//
// Printable characters arrive as their code page 437 code (32..255).
// Control letters are 0xFD00 + the control code (Ctrl+D = 0xFD04); Alt
// letters are 0xFE00 + the upper-case letter. Cursor and function keys are
// 0xFF00 + the PC scan code; a few shifted and control keys use 0x84xx.
#include <cstdint>

namespace kestril::keys {

using KeyCode = std::uint16_t;

inline constexpr KeyCode Backspace = 8;
inline constexpr KeyCode Tab = 9;
inline constexpr KeyCode Enter = 13;
inline constexpr KeyCode Esc = 27;
inline constexpr KeyCode Space = 32;

inline constexpr KeyCode ShiftTab = 0xFF0F;
inline constexpr KeyCode F1 = 0xFF3B;  // F1..F10 are consecutive
inline constexpr KeyCode F10 = 0xFF44;
inline constexpr KeyCode Home = 0xFF47;
inline constexpr KeyCode Up = 0xFF48;
inline constexpr KeyCode Left = 0xFF4B;
inline constexpr KeyCode Right = 0xFF4D;
inline constexpr KeyCode End = 0xFF4F;
inline constexpr KeyCode Down = 0xFF50;
inline constexpr KeyCode Ins = 0xFF52;
inline constexpr KeyCode Del = 0xFF53;

inline constexpr KeyCode PgUp = 0x8413;
inline constexpr KeyCode PgDn = 0x8414;
inline constexpr KeyCode CtrlHome = 0x8415;
inline constexpr KeyCode CtrlEnd = 0x8416;
inline constexpr KeyCode CtrlIns = 0x8419;
inline constexpr KeyCode ShiftIns = 0x8424;
inline constexpr KeyCode ShiftDel = 0x8425;
// Shift with an arrow marks a selection in an edit field.
inline constexpr KeyCode ShiftLeft = 0x8426;
inline constexpr KeyCode ShiftRight = 0x8427;

// The code a double click carries in a mouse event.
inline constexpr KeyCode DoubleClick = 0xFB02;

constexpr KeyCode ctrl(char letter) { return static_cast<KeyCode>(0xFD00 + ((letter | 0x20) - 'a' + 1)); }
constexpr KeyCode alt(char letter) { return static_cast<KeyCode>(0xFE00 + (letter & ~0x20)); }
constexpr KeyCode function(int n) { return static_cast<KeyCode>(F1 + n - 1); }
constexpr bool isAlt(KeyCode k) { return (k & 0xFF00) == 0xFE00; }
constexpr bool isPrintable(KeyCode k) { return k >= 32 && k <= 255; }

}  // namespace kestril::keys
