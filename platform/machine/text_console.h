#pragma once
// The console of a text-mode program as DOS gives it: text goes out the
// way a C program's text-mode output does (each "\n" as CR LF), keys are
// read one at a time, and the screen shows what was written, as a
// teletype leaves it.
#include <string_view>

#include "platform/machine/backend.h"
#include "platform/machine/keys.h"
#include "platform/machine/screen.h"

namespace kestril {

// Writes code page 437 text to the console of `backend`, each "\n" as CR LF.
void writeTextModeOutput(Backend& backend, std::string_view cp437Text);

class TextConsole {
 public:
  explicit TextConsole(Backend& backend) : backend_(backend) {}

  void write(std::string_view cp437Text);
  // DOS function 01h: waits for a key press and echoes it when it is a
  // character (Enter echoes a carriage return); other events are skipped.
  keys::KeyCode readKeyWithEcho();

  const ScreenBuffer& screen() const { return screen_; }

 private:
  // Puts the bytes on the screen: CR to the line start, LF down a line,
  // the bottom line scrolling the screen up, long lines wrapping.
  void show(std::string_view cp437Text);
  void lineFeed();

  Backend& backend_;
  ScreenBuffer screen_;
  int column_ = 0, row_ = 0;
};

}  // namespace kestril
