// DUEWATCH.EXE run headless over K.CNF and K.DIR fixtures: what it prints
// for the dates of the accounts.
#include <gtest/gtest.h>

#include <optional>

#include "duewatch/messages.h"
#include "tests/duewatch/reminder_machine.h"

namespace kestril::duewatch::test {
namespace {

// Both members must name the same day: `text` sets the program's date, while the account dates are
// counted from `date`. If they differed, each expected distance would be off.
struct Day {
  const char* text;  // for --date
  PackedDate date;
};
constexpr Day kMonday{"2026-12-21", make_packed_date(2026, 12, 21)};
constexpr Day kTuesday{"2026-12-22", make_packed_date(2026, 12, 22)};
constexpr Day kFriday{"2026-12-25", make_packed_date(2026, 12, 25)};
constexpr Day kSaturday{"2026-12-26", make_packed_date(2026, 12, 26)};
constexpr Day kLastDay{"2027-12-31", make_packed_date(2027, 12, 31)};

// One account: its dates as days from today (none: 0 in K.DIR), and
// whether its data file is there.
struct Account {
  std::string name;
  std::optional<int> check;
  std::optional<int> group;
  bool hasDataFile = true;
};

// Each case stands for one run with the settings' directory alone. `remindDays` is the lead stored
// in K.CNF, before a weekend stretches it.
struct RunCase {
  const char* what;
  Day today;
  std::int16_t remindDays;
  std::vector<Account> accounts;
  std::string checksLine;  // both empty: nothing at all is printed
  std::string groupLine;
};

// FE is the code page 437 byte of the small square before each line. The blank after it also ends
// the hex escape, which would otherwise take in a following hex digit.
const std::string kChecks = "\xFE You have checks to print ";
const std::string kGroup = "\xFE You have a group of bills ";

// Writes an entry for each account but a data file only where asked, which lets a case leave an
// entry without its file. K.DIR is built from this one list, so pass all accounts of a folder in
// one call.
void putAccounts(const ReminderMachine& machine, const std::string& folder, PackedDate today,
                 const std::vector<Account>& accounts) {
  std::vector<DirectoryEntry> entries;
  // Tests whether a value is there, not whether it is zero: 0 days means today, while no value
  // becomes the stored 0 for no date. On 22 December, -1 gives 21 December.
  const auto dateOf = [&](std::optional<int> days) { return days ? daysAfter(today, *days) : PackedDate{0}; };
  for (const auto& account : accounts) {
    entries.push_back({account.name, dateOf(account.check), dateOf(account.group)});
    if (account.hasDataFile) machine.putDataFile(folder, account.name);
  }
  machine.put("C/" + folder + "/K.DIR", directoryFile(entries));
}

// Checks and groups are judged apart over all accounts. With a lead of 7, checks in 5 and 3 days
// and a group in 6 give "within 3 days" and "within 6 days". The last case has both dates due
// today but no data file, and its other account is 9 days off, so nothing may appear.
TEST(ReminderRun, PrintsTheBoxForWhatIsDue) {
  const RunCase cases[] = {
      {"check overdue, group tomorrow",
       kTuesday,
       3,
       {{"CHECKING", -1, 1}},
       kChecks + "that are overdue.",
       kGroup + "to pay tomorrow."},
      {"check today", kTuesday, 3, {{"CHECKING", 0, {}}}, kChecks + "today", ""},
      {"group today", kTuesday, 3, {{"CHECKING", {}, 0}}, "", kGroup + "to pay today."},
      {"check tomorrow", kTuesday, 3, {{"CHECKING", 1, 9}}, kChecks + "tomorrow", ""},
      {"fewest days of two accounts",
       kTuesday,
       7,
       {{"BILLS", 5, {}}, {"CHECKING", 3, 6}},
       kChecks + "within 3 days.",
       kGroup + "within 6 days."},
      {"overdue first among accounts",
       kTuesday,
       3,
       {{"A", 2, {}}, {"B", -30, {}}, {"C", 0, {}}},
       kChecks + "that are overdue.",
       ""},
      {"last day of the lead",
       kTuesday,
       3,
       {{"CHECKING", 3, 3}},
       kChecks + "within 3 days.",
       kGroup + "within 3 days."},
      {"nothing within the lead", kTuesday, 3, {{"CHECKING", 4, 10}}, "", ""},
      {"no dates at all", kTuesday, 30, {{"CHECKING", {}, {}}}, "", ""},
      {"no lead, tomorrow on a Monday", kMonday, 0, {{"CHECKING", 1, 1}}, "", ""},
      {"no lead, tomorrow on a Friday", kFriday, 0, {{"CHECKING", 1, {}}}, kChecks + "tomorrow", ""},
      {"no lead, Sunday seen on a Friday", kFriday, 0, {{"CHECKING", {}, 2}}, "", kGroup + "within 2 days."},
      {"no lead, Monday not seen on a Friday", kFriday, 0, {{"CHECKING", 3, 3}}, "", ""},
      {"no lead, tomorrow on a Saturday", kSaturday, 0, {{"CHECKING", {}, 1}}, "", kGroup + "to pay tomorrow."},
      {"no lead, two days on a Saturday", kSaturday, 0, {{"CHECKING", 2, 2}}, "", ""},
      {"last day of 2027",
       kLastDay,
       3,
       {{"CHECKING", -365, 0}},
       kChecks + "that are overdue.",
       kGroup + "to pay today."},
      {"entry without data file", kTuesday, 3, {{"GONE", 0, 0, false}, {"CHECKING", 9, {}}}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh machine for each case, so that data files of an earlier case cannot bring an entry
    // back to life.
    ReminderMachine machine;
    machine.putSettings(settingsFile("C:\\DATA", c.remindDays));
    putAccounts(machine, "DATA", c.today.date, c.accounts);
    const auto result = machine.run("/C=C:\\KESTRIL", c.today.text);
    EXPECT_EQ(result.exitCode, 0);
    // With nothing due the output must be completely empty, not a box with blank lines. The exit
    // code of 0 with an empty script also shows that a run without /P does not wait.
    const bool due = !c.checksLine.empty() || !c.groupLine.empty();
    EXPECT_EQ(result.output,
              due ? consoleText({"KESTRIL DUEWATCH", {c.checksLine, c.groupLine, ""}, false}) : std::string());
  }
}

// Written out by hand, because an expectation made with boxLines would change along with the
// layout. The frame is 59 characters wide inside and texts are centred, with an odd blank going to
// the right: the check line has 32 characters, which leaves 27 blanks, 13 before and 14 after.
// With the blank lines above and below, 24 lines are printed, one fewer than the screen has rows.
TEST(ReminderRun, TheBoxAsTheConsoleShowsIt) {
  ReminderMachine machine;
  machine.putSettings(settingsFile("C:\\DATA", 3));
  putAccounts(machine, "DATA", kTuesday.date, {{"CHECKING", 0, 2}});
  const auto result = machine.run("/C=C:\\KESTRIL", kTuesday.text);
  const std::string margin(10, ' ');
  std::string rule;
  // The line characters take several bytes in UTF-8, so std::string's repeat constructor, which
  // repeats a single char, cannot build these rows.
  for (int i = 0; i < 59; ++i) rule += "─";
  std::string top;
  for (int i = 0; i < 59; ++i) top += "▀";
  const std::string empty = margin + "│" + std::string(59, ' ') + "│\r\n";
  const std::string expected = std::string("\r\n\r\n\r\n\r\n\r\n\r\n") +  //
                               margin + "│" + top + "│\r\n" +             //
                               margin + "│" + std::string(21, ' ') + "KESTRIL DUEWATCH" + std::string(22, ' ') +
                               "│\r\n" + margin + "│" + rule + "│\r\n" + empty +  //
                               margin + "│" + std::string(13, ' ') + "■ You have checks to print today" +
                               std::string(14, ' ') + "│\r\n" +  //
                               margin + "│" + std::string(8, ' ') + "■ You have a group of bills within 2 days." +
                               std::string(9, ' ') + "│\r\n" +                          //
                               empty + empty + margin + "│" + rule + "│\r\n" + empty +  //
                               margin + "└" + rule + "┘\r\n" + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  EXPECT_EQ(result.output, expected);
  EXPECT_EQ(result.exitCode, 0);
}

TEST(ReminderRun, AccountsOfSeveralDirectoriesTakePart) {
  ReminderMachine machine;
  machine.putSettings(settingsFile("C:\\DATA", 3));
  putAccounts(machine, "DATA", kTuesday.date, {{"CHECKING", 5, 5}});
  putAccounts(machine, "MORE", kTuesday.date, {{"SAVINGS", 2, {}}});
  putAccounts(machine, "LAST", kTuesday.date, {{"HOUSE", {}, -3}});
  const auto result = machine.run("/C=C:\\KESTRIL C:\\MORE C:\\LAST\\", kTuesday.text);
  EXPECT_EQ(result.output,
            consoleText({"KESTRIL DUEWATCH", {kChecks + "within 2 days.", kGroup + "that are overdue.", ""}, false}));
}

// A K.CNF that is not there is no error, unlike a damaged one: the lead is then 3, so the check in
// 3 days shows and the group in 4 does not. Without extra directories there is nothing to look at
// and nothing is printed.
TEST(ReminderRun, WithoutSettingsTheExtraDirectoriesUseThreeDays) {
  ReminderMachine machine;
  putAccounts(machine, "MORE", kTuesday.date, {{"SAVINGS", 3, 4}});
  const auto result = machine.run("/C=C:\\KESTRIL C:\\MORE", kTuesday.text);
  EXPECT_EQ(result.output, consoleText({"KESTRIL DUEWATCH", {kChecks + "within 3 days.", "", ""}, false}));
  EXPECT_EQ(machine.run("/C=C:\\KESTRIL", kTuesday.text).output, "");
}

// An account takes part only if it has both an entry and a data file. GONE is overdue but has no
// file, and NEW.KCH has no entry to give it dates.
TEST(ReminderRun, DataFilesWithoutEntryAndEntriesWithoutFileStaySilent) {
  ReminderMachine machine;
  machine.putSettings(settingsFile("C:\\DATA", 3));
  putAccounts(machine, "DATA", kTuesday.date, {{"GONE", -1, -1, false}});
  machine.putDataFile("DATA", "NEW");
  EXPECT_EQ(machine.run("/C=C:\\KESTRIL", kTuesday.text).output, "");
}

TEST(ReminderRun, EntriesBeyondTheLastWholeOneAreIgnored) {
  ReminderMachine machine;
  machine.putSettings(settingsFile("C:\\DATA", 3));
  auto bytes = directoryFile({{"CHECKING", daysAfter(kTuesday.date, 1), 0}});
  // One whole entry of 36 bytes and 4 bytes over: the rest must neither be read as a second entry
  // nor spoil the first.
  bytes.resize(40, 0);
  machine.put("C/DATA/K.DIR", bytes);
  machine.putDataFile("DATA", "CHECKING");
  EXPECT_EQ(machine.run("/C=C:\\KESTRIL", kTuesday.text).output,
            consoleText({"KESTRIL DUEWATCH", {kChecks + "tomorrow", "", ""}, false}));
}

// The path has to become "C:K.DIR", relative to the drive's current directory. With a backslash it
// would name the root of the drive, where this test puts no K.DIR, and the group due today would
// be lost.
TEST(ReminderRun, ADriveAloneGetsNoBackslashBeforeKDir) {
  ReminderMachine machine;
  machine.putSettings(settingsFile("C:", 3));
  // "C:" is the current directory of drive C:, the program directory.
  putAccounts(machine, "KESTRIL", kTuesday.date, {{"CHECKING", {}, 0}});
  EXPECT_EQ(machine.run("/C=C:\\KESTRIL", kTuesday.text).output,
            consoleText({"KESTRIL DUEWATCH", {"", kGroup + "to pay today.", ""}, false}));
}

// The option is accepted in either case and with further letters after the P. The expected box has
// its prompt on, and once a key is pressed nothing more may follow it. Without a key the run ends
// with exit code 3, which shows that it really was waiting.
TEST(ReminderRun, PauseWaitsForAKeyAfterTheBox) {
  ReminderMachine machine;
  machine.putSettings(settingsFile("C:\\DATA", 3));
  putAccounts(machine, "DATA", kTuesday.date, {{"CHECKING", 0, {}}});
  const std::string box = consoleText({"KESTRIL DUEWATCH", {kChecks + "today", "", ""}, true});
  const auto answered = machine.run("/C=C:\\KESTRIL /p", kTuesday.text, "key Enter\n");
  EXPECT_EQ(answered.output, box);
  EXPECT_EQ(answered.exitCode, 0);
  const auto unanswered = machine.run("/C=C:\\KESTRIL /Pause", kTuesday.text);
  EXPECT_EQ(unanswered.output, box + "=== script ended ===\n");
  EXPECT_EQ(unanswered.exitCode, 3);
}

TEST(ReminderRun, TheWaitShowsTheBoxOnTheScreen) {
  ReminderMachine machine;
  machine.putSettings(settingsFile("C:\\DATA", 3));
  putAccounts(machine, "DATA", kTuesday.date, {{"CHECKING", 0, {}}});
  // The snapshot is taken while the program waits, before the key lets it go on. Space must end
  // the wait just as Enter does.
  const auto result = machine.run("/C=C:\\KESTRIL /P", kTuesday.text, "snap\nkey Space\n");
  ASSERT_EQ(result.screens.size(), 1u);
  const auto& screen = result.screens[0];
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_EQ(screen[0], std::string(80, ' '));
  // Six blank rows and the top border come first, so the title is in row 7. Its columns add up to
  // the full 80: 10 of margin, 61 of box and 9 to the right.
  EXPECT_EQ(screen[7], std::string(10, ' ') + "│" + std::string(21, ' ') + "KESTRIL DUEWATCH" + std::string(22, ' ') +
                           "│" + std::string(9, ' '));
  EXPECT_TRUE(kestril::test::screenContains({screen[10]}, "■ You have checks to print today"));
  // Row 15 is the line above the bottom border, which stays blank in a box without the prompt.
  EXPECT_TRUE(kestril::test::screenContains({screen[15]}, "◄─┘ Continue"));
  EXPECT_EQ(result.exitCode, 0);
}

// With this environment entry the lines must come out as boxLines makes them, without the step to
// UTF-8 in consoleText: the square is then the single byte FE instead of three bytes.
TEST(ReminderRun, RawConsoleWritesTheCodePage437Bytes) {
  ReminderMachine machine;
  machine.setEnvironment("DUEWATCH", "cp437");
  machine.putSettings(settingsFile("C:\\DATA", 3));
  putAccounts(machine, "DATA", kTuesday.date, {{"CHECKING", 0, {}}});
  std::string expected;
  for (const auto& line : boxLines({"KESTRIL DUEWATCH", {kChecks + "today", "", ""}, false})) expected += line + "\r\n";
  EXPECT_EQ(machine.run("/C=C:\\KESTRIL", kTuesday.text).output, expected);
}

}  // namespace
}  // namespace kestril::duewatch::test
