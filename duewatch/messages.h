#pragma once
// Everything the reminder says: the reminder box, the error boxes, the
// usage text and its one plain error line (code page 437 texts).
#include <cstdint>
#include <string>
#include <string_view>

#include "duewatch/due_dates.h"
#include "duewatch/text_box.h"

namespace kestril::duewatch {

// The usage text shown when the command line is empty.
[[nodiscard]] std::string_view usageText();

// The line shown instead of a box when K.CNF's data directory is on a floppy drive.
inline constexpr std::string_view kAccountsOnFloppyLine = "Duewatch error: account files not on hard disk.\n";

// The line shown when the machine's date lies beyond the last date the
// system holds, where no date could be judged.
inline constexpr std::string_view kDateOutOfRangeLine = "Duewatch error: system date after 12/31/2027.\n";

// The reminder line of each kind: empty when nothing of that kind is due.
[[nodiscard]] std::string checksLine(const DueFindings& checks);
[[nodiscard]] std::string groupLine(const DueFindings& groups);

// The box "KESTRIL DUEWATCH" with both reminder lines.
[[nodiscard]] BoxContent reminderBox(const Reminder& reminder, bool pause);

enum class Failure : std::uint8_t {
  InvalidArgument,
  InvalidProgramDirectory,  // with the directory as typed
  InvalidSettings,
  DataDirectoryOnFloppy,  // with the argument as typed
  BadDataDirectory,       // with the argument as typed
};

// The box "DUEWATCH ERROR" of `failure`, with its continue prompt; `typed`
// is shown where the failure names what the user typed.
[[nodiscard]] BoxContent failureBox(Failure failure, std::string_view typed = {});

}  // namespace kestril::duewatch
