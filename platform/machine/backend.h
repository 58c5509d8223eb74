#pragma once
// Where the screen is shown and events come from: a terminal for people,
// or a headless script for tests.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine/event.h"
#include "platform/machine/screen.h"

namespace kestril {

struct VideoState;

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows `screen` and blocks until the next input event.
  virtual Event waitEvent(const ScreenBuffer& screen) = 0;
  // An event that is already waiting, without blocking (the headless
  // backend delivers script lines only at waits, so it has none).
  virtual std::optional<Event> pollEvent() = 0;
  // Polls made at once, `polls` of them one after the other, as a program
  // that looks at the keyboard before each piece of its work makes them:
  // how many find nothing before one that would find an event, which the
  // next pollEvent then gives (`polls` when none would). Those that found
  // nothing count as made. Cheap: a long run of work polls before every
  // step of it.
  virtual std::size_t pollsFindingNothing(std::size_t polls) = 0;
  virtual void present(const ScreenBuffer& screen) = 0;
  virtual void bell() = 0;
  // Lets the given time pass, as the speaker's tones and the quiet between
  // them take. A person's terminal waits; a test's backend does not.
  virtual void pause(int milliseconds) = 0;
  // Text-mode programs write code page 437 text to the console.
  virtual void consoleWrite(std::string_view cp437Text) = 0;
  // Raw console output: consoleWrite passes the code page 437 bytes on
  // unchanged instead of converting them to UTF-8 (for a program asked to
  // print in the PC character set). Off at the start. Backends that keep
  // the text in memory ignore it.
  virtual void setConsoleRaw(bool /*raw*/) {}
  // Gives the terminal back before another program is started or at exit.
  virtual void suspend() = 0;
  // The video hardware of the machine: while it is in a graphics mode the
  // backend shows its graphics screen instead of the character screen
  // (headless: writes it when the script asks). Given once, at start.
  virtual void showVideo(const VideoState* /*video*/) {}
};

// Called when the script inserts a disk ("disk A: NAME"; "" empties the
// drive). It gives the reason the line is bad when the disk cannot go in.
using DiskChangeHook = std::function<std::optional<std::string>(char drive, const std::string& disk)>;

// The headless backend: events come from a script, screens go to standard
// output.
//
// The script on file descriptor `fd` (a file, a pipe or standard input)
// holds one event per line. waitEvent delivers one event per call and reads
// the script only then, one byte at a time and never past the line it
// needs, so that a program started next inherits the descriptor and goes on
// from the next line. The lines:
//   key NAME        a key: Enter, Esc, Tab, Shift+Tab, Backspace, Space, Ins,
//                   Del, Home, End, PgUp, PgDn, Up, Down, Left, Right,
//                   F1..F10, Ctrl+Home, Ctrl+End, Ctrl+Ins, Shift+Ins,
//                   Shift+Del, Shift+Left, Shift+Right, Ctrl+A..Ctrl+Z,
//                   Alt+A..Alt+Z (any case)
//   type TEXT       every character after "type " as a key, the UTF-8 text
//                   converted to code page 437 ('?' where it has no form);
//                   one key per wait
//   click COL ROW   a mouse press in the middle of the 0-based character
//                   cell: x = COL * 100 + 50, y = ROW * 220 + 110
//   dclick COL ROW  the same, as one event with the DoubleClick code
//   snap            prints the screen of this wait: a line "=== screen ===",
//                   the 25 rows as 80 characters of UTF-8 each (trailing
//                   blanks kept), a line "=== end ===", flushed at once
//   look            prints the text attributes of this wait's screen: a
//                   line "=== look ===", the 25 rows as 80 characters each,
//                   one per cell ("." normal, else the first the cell has
//                   of H highlight, W warning, P postdated, D dimmed,
//                   E emphasis), a line "=== end ===", flushed at once
//   disk D: NAME    calls onDiskChange('D', "NAME"); "none" passes ""; NAME
//                   must be a disk name (profile.h)
//   png FILE        writes the graphics screen of this wait to the host
//                   file FILE as PNG (relative to the current folder);
//                   in a text mode it writes nothing and says so on
//                   standard error
// Blank lines and lines starting with '#' are skipped; a line may end in
// CR LF. Any other line, and a disk line whose disk onDiskChange refuses,
// prints "script line N: ..." on standard error and ends the process with
// exit code 2. When the script runs out at a wait,
// "=== script ended ===" is printed and the process ends at once with exit
// code 3, without any exit sequence, like a power cut.
//
// consoleWrite prints to standard output as UTF-8 (or raw), flushed;
// pollEvent has nothing (and pollsFindingNothing finds nothing in any poll); present keeps nothing; bell does nothing;
// suspend flushes standard output.
std::unique_ptr<Backend> makeHeadlessBackend(int fd, DiskChangeHook onDiskChange);

class Machine;

// The terminal backend (ncurses): the 80 x 25 screen in the middle of the
// terminal, keyboard and mouse as desktop events. The terminal is taken
// over at the first present or waitEvent and given back by suspend; the
// next present or waitEvent takes it again. consoleWrite alone never takes
// it: text-mode programs write UTF-8 straight to standard output. While
// the terminal is smaller than 80 x 25 it shows only a message that says
// so and waits, ignoring keys, until it is large enough again. The screen
// is in colour or in one colour as the machine's profile and NO_COLOR
// choose (platform/terminal/terminal_look.h); F12 opens the machine's disk dialog
// (platform/terminal/disk_dialog.h), which the edge of a larger terminal names.
std::unique_ptr<Backend> makeTerminalBackend(Machine& machine);

// The console of a text-mode program that has no desktop: consoleWrite
// writes to standard output as the terminal backend does, waitEvent reads
// one key from standard input (any key, echo off; ended input counts as
// Esc), present and pollEvent do nothing, bell rings the terminal's bell.
// It needs no terminal library, nor anything of the machine.
std::unique_ptr<Backend> makeConsoleBackend(Machine& machine);

// Makes the backend of a program that the runner starts in a terminal.
using BackendMaker = std::unique_ptr<Backend> (*)(Machine& machine);

}  // namespace kestril
