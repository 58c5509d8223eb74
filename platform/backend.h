#pragma once
// Where the screen is shown and events come from: a terminal for people,
// or a headless script for tests.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/event.h"
#include "platform/screen.h"

namespace kestril {

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows `screen` and blocks until the next input event.
  virtual Event waitEvent(const ScreenBuffer& screen) = 0;
  // An event that is already waiting, without blocking (the headless
  // backend delivers script lines only at waits, so it has none).
  virtual std::optional<Event> pollEvent() = 0;
  virtual void present(const ScreenBuffer& screen) = 0;
  virtual void bell() = 0;
  // Text-mode programs write code page 437 text to the console.
  virtual void consoleWrite(std::string_view cp437Text) = 0;
  // Gives the terminal back before another program is started or at exit.
  virtual void suspend() = 0;
};

// Called when the script inserts a disk ("disk A: NAME"; "" empties the drive).
using DiskChangeHook = std::function<void(char drive, const std::string& disk)>;

// Reads events from the script on file descriptor `fd`, one line at a time
// and only as needed (so that a started program can go on reading the same
// descriptor), and prints snapshots to standard output.
std::unique_ptr<Backend> makeHeadlessBackend(int fd, DiskChangeHook onDiskChange);
std::unique_ptr<Backend> makeTerminalBackend();

}  // namespace kestril
