#pragma once
// The installer's message boxes. Boxes that say "Press Enter to continue,
// or Esc to exit." end the installer on Esc (InstallerExit); the fatal
// ones end it after Enter.
#include <string>
#include <string_view>
#include <vector>

#include "shell/framework/window_ring.h"

namespace kestril {

// A box with OK and Cancel: returns on Enter, ends the installer on Esc.
void continueOrExit(WindowRing& windows, std::string_view title, const std::vector<std::string>& lines);
// A box with OK alone: Enter (or Esc) goes on.
void tell(WindowRing& windows, std::string_view title, const std::vector<std::string>& lines);

// "Error" / `line` / "Please contact Orvane Customer Support." / "" /
// "Press Enter to exit.", then the installer ends.
[[noreturn]] void installFatalError(WindowRing& windows, std::string_view line);
// The error report: the fatal error box with "Error in ROUTINE.STEP".
[[noreturn]] void errorReport(WindowRing& windows, std::string_view routine, int step);

// The destination error box: Enter retries, Esc ends the installer.
void destinationError(WindowRing& windows, std::string_view line);
// The source error box: Enter retries, Esc ends the installer.
void sourceError(WindowRing& windows, std::string_view line);

// Line indents made of the message layout codes: an option or a bullet item
// at four columns, the lines that follow a bullet at six.
std::string optionLine(std::string_view text);
std::string bulletLine(std::string_view text);
std::string bulletFollowLine(std::string_view text);

}  // namespace kestril
