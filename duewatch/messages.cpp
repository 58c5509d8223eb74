/*
 * Composes the wording of the boxes and the usage text from constant tables. A reminder line is an
 * opening plus an ending chosen by the most urgent finding; a failure box is a table row into
 * which the typed text may be put. The results are BoxContent values that are laid out and shown
 * elsewhere.
 */
#include "duewatch/messages.h"

#include <array>
#include <string>

namespace kestril::duewatch {

namespace {

constexpr std::string_view kUsage =
    "\nTo designate the kestril program directory:\n"
    "\n     DUEWATCH /C=\\PROGRAMDIR\n\n"
    "Example:\n\n     DUEWATCH /C=C:\\DATA\n\n"
    "To have duewatch pause after displaying its message:\n\n"
    "     DUEWATCH /C=\\PROGRAMDIR /P\n\n"
    "Example:\n\n     DUEWATCH /C=C:\\DATA /P\n\n";

constexpr char kSmallSquare = '\xFE';

// The endings of each line by the first finding; Soon adds the days.
struct LineEndings {
  std::string_view checks;
  std::string_view group;
};
// Indexed by Due, so the rows must stay in the order of that enum.
constexpr std::array<LineEndings, kDueKinds> kEndings = {{
    {"that are overdue.", "that are overdue."},  // Overdue
    {"today", "to pay today."},                  // Today
    {"tomorrow", "to pay tomorrow."},            // Tomorrow
    {"within ", "within "},                      // Soon
}};

// The member pointer `kind` picks the column of kEndings, which lets checks and groups share this
// code. Checks whose only finding is Soon with 3 days end in "checks to print within 3 days."
std::string reminderLine(const DueFindings& findings, std::string_view opening, std::string_view LineEndings::*kind) {
  if (!findings.any()) return "";
  // Only the most urgent finding is told: when overdue and soon dates are both present, the line
  // speaks of the overdue ones alone.
  const Due due = findings.first();
  std::string line =
      std::string(1, kSmallSquare) + std::string(opening) + std::string(kEndings[static_cast<std::size_t>(due)].*kind);
  // The plural fits because a Soon date is at least 2 days ahead.
  if (due == Due::Soon) line += std::to_string(findings.fewestDaysAhead) + " days.";
  return line;
}

struct FailureText {
  std::string_view first;
  std::string_view second;  // empty: the text typed
  std::string_view third;
};
// Indexed by Failure, so a new failure needs its row at the same position as its enum value.
constexpr std::array<FailureText, 5> kFailures = {{
    {"Invalid command line argument. Type", "DUEWATCH", "for a summary of options."},
    {"Invalid program directory on command line:", "", ""},
    {"Invalid Kestril configuration file.", "Rerun Kestril to create new configuration file.", ""},
    {"Data directories on command line must be on a harddisk", "", ""},
    {"Bad data directory specified on command line:", "", ""},
}};

}  // namespace

std::string_view usageText() { return kUsage; }

std::string checksLine(const DueFindings& checks) {
  return reminderLine(checks, " You have checks to print ", &LineEndings::checks);
}

std::string groupLine(const DueFindings& groups) {
  return reminderLine(groups, " You have a group of bills ", &LineEndings::group);
}

BoxContent reminderBox(const Reminder& reminder, bool pause) {
  // A kind with nothing due gives an empty line, which keeps its row in the box.
  return {"KESTRIL DUEWATCH", {checksLine(reminder.checks), groupLine(reminder.groups), ""}, pause};
}

BoxContent failureBox(Failure failure, std::string_view typed) {
  const FailureText& text = kFailures[static_cast<std::size_t>(failure)];
  // Typed text shows only where the row has no second line of its own, so InvalidSettings would
  // ignore it.
  const std::string_view second = text.second.empty() ? typed : text.second;
  return {"DUEWATCH ERROR", {std::string(text.first), std::string(second), std::string(text.third)}, true};
}

}  // namespace kestril::duewatch
