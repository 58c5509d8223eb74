#pragma once
// One line of a headless script, understood. The lines are:
//   key NAME         one key (names: key_names.h)
//   type TEXT        each character of TEXT (UTF-8) as a code page 437 key
//   click COL ROW    a mouse press in the middle of a character cell (0-based)
//   dclick COL ROW   the same as a double click
//   snap             print the screen at the next wait for input
//   look             print the screen's text attributes at the next wait
//   disk D: NAME     insert disk NAME into drive D ("none" empties it)
//   png FILE         write the graphics screen to the host file FILE as PNG
// Blank lines and lines starting with '#' say nothing.
#include <string>
#include <string_view>

#include "platform/machine/event.h"

namespace kestril {

struct ScriptCommand {
  enum class Kind { Nothing, Event, Type, Snap, Look, Disk, Png, Invalid };
  Kind kind = Kind::Nothing;
  Event event;       // Event: a key or a mouse press
  std::string text;  // Type: the keys as code page 437; Disk: the disk ("" for none); Png: the
                     // host file; Invalid: the fault
  char drive = 0;    // Disk: the drive letter, upper case
};

ScriptCommand parseScriptLine(std::string_view line);

}  // namespace kestril
