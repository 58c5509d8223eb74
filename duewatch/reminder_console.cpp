/*
 * Sends text to the machine's backend and, for a box with a prompt, holds it until a key is
 * pressed. The constructor chooses raw or translated output once, before anything is written.
 * showBox lays the box out a single time and uses those lines both for the text output and for the
 * screen given to the wait.
 */
#include "duewatch/reminder_console.h"

#include <cctype>
#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/machine/screen.h"
#include "platform/machine/text_console.h"

namespace kestril::duewatch {

namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The screen as the box leaves it: its lines from the top, the cursor's
// line below them blank.
ScreenBuffer screenShowing(const std::vector<std::string>& lines) {
  ScreenBuffer screen;
  // Rows beyond the screen's height are dropped rather than written outside the buffer.
  for (std::size_t row = 0; row < lines.size() && row < static_cast<std::size_t>(kScreenRows); ++row)
    screen.put(0, static_cast<int>(row), lines[row], attr::Normal, kWholeScreen);
  return screen;
}

}  // namespace

ReminderConsole::ReminderConsole(Machine& machine) : machine_(machine) {
  const auto request = machine_.environmentVariable(kConsoleVariable);
  // Without the variable, or with another value than CP437 in either case, raw output is switched
  // off.
  machine_.backend().setConsoleRaw(request && equalIgnoringCase(*request, kRawConsoleValue));
}

void ReminderConsole::write(std::string_view text) { writeTextModeOutput(machine_.backend(), text); }

void ReminderConsole::showBox(const BoxContent& box) {
  const std::vector<std::string> lines = boxLines(box);
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  write(text);
  if (!box.prompt) return;
  const ScreenBuffer screen = screenShowing(lines);
  // Events other than a key are discarded and the wait starts again.
  while (machine_.backend().waitEvent(screen).kind != EventKind::Key) {}
}

}  // namespace kestril::duewatch
