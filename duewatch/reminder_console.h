#pragma once
// The text console the reminder writes on: code page 437 text through the
// machine's console, each line ended with CR LF as the DOS console is
// written. The console shows it as UTF-8, or passes the code page 437
// bytes on unchanged when the machine's environment holds DUEWATCH=CP437
// (for a console that shows the PC character set itself).
#include <string_view>

#include "duewatch/text_box.h"

namespace kestril {
class Machine;
}

namespace kestril::duewatch {

inline constexpr std::string_view kConsoleVariable = "DUEWATCH";
inline constexpr std::string_view kRawConsoleValue = "CP437";

class ReminderConsole {
 public:
  explicit ReminderConsole(Machine& machine);

  // Writes code page 437 text; each "\n" goes out as CR LF.
  void write(std::string_view text);

  // Writes the box. With its prompt, then waits for one key press (not
  // echoed, discarded) while the screen shows the box.
  void showBox(const BoxContent& box);

 private:
  Machine& machine_;
};

}  // namespace kestril::duewatch
