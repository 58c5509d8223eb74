// DUEWATCH.EXE run headless: the usage text, the error boxes and the plain
// error lines, and that nothing else is printed after them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "duewatch/messages.h"
#include "tests/duewatch/reminder_machine.h"

namespace kestril::duewatch::test {
namespace {

// The same day in two forms: the text sets the program's date, the packed value goes into K.DIR.
// Change both together.
constexpr const char* kToday = "2026-12-22";
constexpr PackedDate kTodayDate = make_packed_date(2026, 12, 22);

std::string usage() {
  return "\r\nTo designate the kestril program directory:\r\n"
         "\r\n     DUEWATCH /C=\\PROGRAMDIR\r\n\r\n"
         "Example:\r\n\r\n     DUEWATCH /C=C:\\DATA\r\n\r\n"
         "To have duewatch pause after displaying its message:\r\n\r\n"
         "     DUEWATCH /C=\\PROGRAMDIR /P\r\n\r\n"
         "Example:\r\n\r\n     DUEWATCH /C=C:\\DATA /P\r\n\r\n";
}

// The frame comes from boxLines, the program's own layout code, so these tests check the wording
// and the flow, not the drawing of the box.
std::string errorBox(const std::string& first, const std::string& second, const std::string& third = "") {
  return consoleText({"DUEWATCH ERROR", {first, second, third}, true});
}

// A machine whose K.CNF names C:\DATA, where a check is due today.
struct DueMachine : ReminderMachine {
  // A reminder needs all three: the settings that name the directory, an entry with a date inside
  // the lead, and the account's data file. Without CHECKING.KCH the entry would be passed over and
  // the tests below could not tell a hidden reminder from an absent one.
  DueMachine() {
    putSettings(settingsFile("C:\\DATA", 3));
    put("C/DATA/K.DIR", directoryFile({{"CHECKING", kTodayDate, 0}}));
    putDataFile("DATA", "CHECKING");
  }
};

// Uses the run the constructor has already made, which passes no arguments.
TEST(FailureRun, NoArgumentPrintsTheUsageText) {
  const ReminderMachine machine;
  EXPECT_EQ(machine.firstRun().output, usage());
  EXPECT_EQ(machine.firstRun().exitCode, 0);
}

// `tail` is what follows the program name on the command line.
struct FailureCase {
  const char* what;
  std::string tail;
  std::string expected;  // after a key is pressed
};

TEST(FailureRun, ErrorBoxesWaitForAKeyAndShowNothingElse) {
  const std::string invalid = errorBox("Invalid command line argument. Type", "DUEWATCH", "for a summary of options.");
  // 66 characters in all. The box shows a long name as "..." and its last 55 characters, so
  // substr(11) drops "C:\" and eight of the 63 letters.
  const std::string longDirectory = "C:\\" + std::string(63, 'D');
  const FailureCase cases[] = {
      {"first argument not /C=", "C:\\KESTRIL", invalid},
      {"an unknown option last", "/C=C:\\KESTRIL C:\\DATA /X", invalid},
      {"an unknown option before the pause", "/C=C:\\KESTRIL /X /P", invalid},
      {"program directory missing", "/C=C:\\NOWHERE",
       errorBox("Invalid program directory on command line:", "C:\\NOWHERE")},
      {"program directory too long", "/C=C:\\" + std::string(71, 'K'),
       errorBox("Invalid program directory on command line:", "..." + std::string(55, 'K'))},
      {"extra directory on a floppy drive", "/C=C:\\KESTRIL a:\\DATA",
       errorBox("Data directories on command line must be on a harddisk", "a:\\DATA")},
      {"extra directory without accounts", "/C=C:\\KESTRIL C:\\KESTRIL",
       errorBox("Bad data directory specified on command line:", "C:\\KESTRIL")},
      {"extra directory that is not there", "/C=C:\\KESTRIL C:\\NOWHERE",
       errorBox("Bad data directory specified on command line:", "C:\\NOWHERE")},
      {"extra directory too long", "/C=C:\\KESTRIL " + longDirectory,
       errorBox("Bad data directory specified on command line:", "..." + longDirectory.substr(11))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A check is due on this machine, so a run that went on after its error would print the
    // reminder too and break the exact comparison.
    const DueMachine machine;
    const auto result = machine.run(c.tail, kToday, "key Enter\n");
    EXPECT_EQ(result.output, c.expected);
    // Errors end with exit code 0 as well; callers can tell them from a reminder by the text
    // alone.
    EXPECT_EQ(result.exitCode, 0);
  }
}

// The program directory does not exist and K.CNF carries version 1, yet the box is about /x: the
// whole command line is checked for options first.
TEST(FailureRun, AnInvalidOptionIsFoundBeforeAnyFileIsRead) {
  ReminderMachine machine;
  machine.putSettings(settingsFile("C:\\DATA", 3, 1));
  EXPECT_EQ(machine.run("/C=C:\\NOWHERE /x", kToday, "key Enter\n").output,
            errorBox("Invalid command line argument. Type", "DUEWATCH", "for a summary of options."));
}

TEST(FailureRun, SettingsShortOrOfAnotherVersionAreInvalid) {
  // The first file has the right version but is one byte short of 966; the second is whole but one
  // version too high. Either fault alone must be enough.
  for (const auto& bytes : {settingsFile("C:\\DATA", 3, 2359, 965), settingsFile("C:\\DATA", 3, 2360)}) {
    ReminderMachine machine;
    machine.putSettings(bytes);
    const auto result = machine.run("/C=C:\\KESTRIL\\", kToday, "key Enter\n");
    EXPECT_EQ(result.output,
              errorBox("Invalid Kestril configuration file.", "Rerun Kestril to create new configuration file."));
    EXPECT_EQ(result.exitCode, 0);
  }
}

// No key is scripted and the exit code is still 0, so this error does not wait. C:\DATA does not
// exist here either, but the drive of K.CNF's directory is judged first and ends the run.
TEST(FailureRun, AccountsOnAFloppyDriveGiveOnePlainLine) {
  ReminderMachine machine;
  machine.putSettings(settingsFile("b:\\DATA", 3));
  const auto result = machine.run("/C=C:\\KESTRIL C:\\DATA", kToday);
  EXPECT_EQ(result.output, "Duewatch error: account files not on hard disk.\r\n");
  EXPECT_EQ(result.exitCode, 0);
}

// C:\DATA holds a check due today, but C:\EMPTY does not exist. The reminder may be printed only
// once the extra directories have all been accepted.
TEST(FailureRun, AnErrorInTheExtraDirectoriesHidesWhatWasDue) {
  const DueMachine machine;
  const auto result = machine.run("/C=C:\\KESTRIL C:\\DATA C:\\EMPTY", kToday, "key Enter\n");
  EXPECT_EQ(result.output, errorBox("Bad data directory specified on command line:", "C:\\EMPTY"));
}

// With an empty script the wait finds no key, and the run ends with the script-ended line and exit
// code 3. That is the proof that the box waited although /P was not given.
TEST(FailureRun, AnErrorBoxWaitsEvenWithoutPause) {
  const DueMachine machine;
  const auto result = machine.run("/C=C:\\NOWHERE", kToday);
  EXPECT_EQ(result.output,
            errorBox("Invalid program directory on command line:", "C:\\NOWHERE") + "=== script ended ===\n");
  EXPECT_EQ(result.exitCode, 3);
}

TEST(FailureRun, ADateAfter2027IsRefused) {
  const DueMachine machine;
  const auto result = machine.run("/C=C:\\KESTRIL", "2028-01-01");
  EXPECT_EQ(result.output, "Duewatch error: system date after 12/31/2027.\r\n");
  EXPECT_EQ(result.exitCode, 0);
  // The last day allowed still works: the check of 22 December 2026 is long overdue by then.
  EXPECT_NE(machine.run("/C=C:\\KESTRIL", "2027-12-31").output.find("that are overdue."), std::string::npos);
}

// Every file of drive C: with its size and time of change (the linked
// programs left out).
std::vector<std::string> filesOf(const std::filesystem::path& drive) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(drive)) {
    // Links are skipped before the file test, because is_regular_file() would follow them to their
    // targets.
    if (entry.is_symlink()) continue;
    std::string line = entry.path().string();
    if (entry.is_regular_file())
      line += " " + std::to_string(entry.file_size()) + " " +
              std::to_string(entry.last_write_time().time_since_epoch().count());
    files.push_back(line);
  }
  // The iterator returns entries in no fixed order, so two listings can be compared only after
  // sorting.
  std::sort(files.begin(), files.end());
  return files;
}

// Covers a run that reaches the reminder and its pause, and one that stops at an error. The first
// listing is taken after the constructor's run, so files made while setting up the profile do not
// count as changes.
TEST(FailureRun, NothingIsWritten) {
  const DueMachine machine;
  const auto before = filesOf(machine.profile() / "C");
  EXPECT_FALSE(machine.run("/C=C:\\KESTRIL C:\\DATA /P", kToday, "key Enter\n").output.empty());
  EXPECT_FALSE(machine.run("/C=C:\\KESTRIL C:\\NOWHERE", kToday, "key Enter\n").output.empty());
  EXPECT_EQ(filesOf(machine.profile() / "C"), before);
}

}  // namespace
}  // namespace kestril::duewatch::test
