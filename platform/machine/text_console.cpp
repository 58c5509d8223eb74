/*
 * Sends program output to the backend's console and mirrors it on a screen buffer of its own,
 * which is what the backend gets while a key is awaited. The cursor always rests on a valid cell
 * between characters, because wrapping and scrolling happen as soon as a character fills the line.
 */
#include "platform/machine/text_console.h"

#include <string>

namespace kestril {

void writeTextModeOutput(Backend& backend, std::string_view cp437Text) {
  std::string out;
  out.reserve(cp437Text.size() + cp437Text.size() / 8);
  for (const char c : cp437Text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  backend.consoleWrite(out);
}

void TextConsole::write(std::string_view cp437Text) {
  writeTextModeOutput(backend_, cp437Text);
  show(cp437Text);
}

keys::KeyCode TextConsole::readKeyWithEcho() {
  for (;;) {
    const Event e = backend_.waitEvent(screen_);
    if (e.kind != EventKind::Key) continue;
    // Codes from 256 up have no character, so they are returned without an echo.
    if (e.code < 256) {
      const std::string echo(1, static_cast<char>(e.code));
      backend_.consoleWrite(echo);
      show(echo);
    }
    return e.code;
  }
}

void TextConsole::show(std::string_view cp437Text) {
  for (const char c : cp437Text) {
    if (c == '\r') {
      column_ = 0;
    } else if (c == '\n') {
      column_ = 0;
      lineFeed();
    } else {
      screen_.at(column_, row_) = Cell{static_cast<std::uint8_t>(c), attr::Normal};
      // Wrapping at once means 80 characters followed by "\n" leave an empty line after them.
      if (++column_ == kScreenColumns) {
        column_ = 0;
        lineFeed();
      }
    }
  }
}

void TextConsole::lineFeed() {
  if (row_ + 1 < kScreenRows) {
    ++row_;
    return;
  }
  // Copying from the top down reads each row before it is overwritten.
  for (int row = 0; row + 1 < kScreenRows; ++row)
    for (int column = 0; column < kScreenColumns; ++column) screen_.at(column, row) = screen_.at(column, row + 1);
  screen_.fill({0, kScreenRows - 1, kScreenColumns, 1}, Cell{});
}

}  // namespace kestril
