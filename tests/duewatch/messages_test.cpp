// The reminder's lines and its error boxes.
#include "duewatch/messages.h"

#include <gtest/gtest.h>

#include "common/day_number.h"

namespace kestril::duewatch {
namespace {

// Sets the flags directly, without dates, so that the wording is tested apart from the date rules.
// The default of 31 lies beyond the longest lead of 30 and should never turn up in a line.
DueFindings findingsOf(std::initializer_list<Due> dues, int fewestDaysAhead = 31) {
  DueFindings findings;
  for (const Due due : dues) findings.found[static_cast<std::size_t>(due)] = true;
  findings.fewestDaysAhead = fewestDaysAhead;
  return findings;
}

struct LineCase {
  DueFindings findings;
  std::string checks;
  std::string group;
};

// The first flag in order of urgency picks the wording: with today and soon both set, the 4 days
// are not mentioned. The two kinds differ in detail, and the texts must match exactly: the check
// lines for today and tomorrow have no full stop, the group lines do.
TEST(Messages, TheFirstFindingDecidesEachLine) {
  const LineCase cases[] = {
      {findingsOf({}), "", ""},
      {findingsOf({Due::Overdue, Due::Today}), "\xFE You have checks to print that are overdue.",
       "\xFE You have a group of bills that are overdue."},
      {findingsOf({Due::Today, Due::Soon}, 4), "\xFE You have checks to print today",
       "\xFE You have a group of bills to pay today."},
      {findingsOf({Due::Tomorrow}), "\xFE You have checks to print tomorrow",
       "\xFE You have a group of bills to pay tomorrow."},
      {findingsOf({Due::Soon}, 3), "\xFE You have checks to print within 3 days.",
       "\xFE You have a group of bills within 3 days."},
      {findingsOf({Due::Soon}, 30), "\xFE You have checks to print within 30 days.",
       "\xFE You have a group of bills within 30 days."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(checksLine(c.findings), c.checks);
    EXPECT_EQ(groupLine(c.findings), c.group);
  }
}

// With no check due the first line stays empty and the group line keeps its second place; it does
// not move up. The prompt follows the pause argument alone.
TEST(Messages, ReminderBoxHoldsBothLinesAndPromptsOnlyWithPause) {
  Reminder reminder;
  reminder.groups = findingsOf({Due::Tomorrow});
  const BoxContent box = reminderBox(reminder, false);
  EXPECT_EQ(box.title, "KESTRIL DUEWATCH");
  EXPECT_EQ(box.lines, (std::array<std::string, 3>{"", "\xFE You have a group of bills to pay tomorrow.", ""}));
  EXPECT_FALSE(box.prompt);
  EXPECT_TRUE(reminderBox(reminder, true).prompt);
}

// What was typed appears only where a directory is at fault; the boxes for a wrong argument and
// for wrong settings have fixed text. The prompt is on for each of these failures, with no pause
// asked for.
TEST(Messages, FailureBoxesNameWhatWasTyped) {
  const struct {
    Failure failure;
    std::array<std::string, 3> lines;
  } cases[] = {
      {Failure::InvalidArgument, {"Invalid command line argument. Type", "DUEWATCH", "for a summary of options."}},
      {Failure::InvalidProgramDirectory, {"Invalid program directory on command line:", "TYPED", ""}},
      {Failure::InvalidSettings,
       {"Invalid Kestril configuration file.", "Rerun Kestril to create new configuration file.", ""}},
      {Failure::DataDirectoryOnFloppy, {"Data directories on command line must be on a harddisk", "TYPED", ""}},
      {Failure::BadDataDirectory, {"Bad data directory specified on command line:", "TYPED", ""}},
  };
  for (const auto& c : cases) {
    const BoxContent box = failureBox(c.failure, "TYPED");
    EXPECT_EQ(box.title, "DUEWATCH ERROR");
    EXPECT_EQ(box.lines, c.lines) << c.lines[0];
    EXPECT_TRUE(box.prompt);
  }
}

}  // namespace
}  // namespace kestril::duewatch
