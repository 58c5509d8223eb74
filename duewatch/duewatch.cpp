/*
 * Runs the reminder from the command line to the final box. The command line is judged first, then
 * the machine's date, the program directory, K.CNF with its data directory, and last the extra
 * directories. Each account found is assessed into one shared Reminder, which is shown only after
 * all directories have been read. An error ends the run at once, so findings gathered before it
 * are not shown.
 */
#include "duewatch/duewatch.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "duewatch/command_line.h"
#include "duewatch/data_directory.h"
#include "duewatch/messages.h"
#include "duewatch/reminder_console.h"
#include "duewatch/reminder_settings.h"
#include "platform/machine/machine.h"

namespace kestril::duewatch {

namespace {

constexpr int kExitStatus = 0;
constexpr std::string_view kSettingsFile = "K.CNF";

// The machine's date as a packed date; nullopt beyond the last year one holds.
std::optional<PackedDate> today(Dos& dos) {
  const DosDate date = dos.date();
  // The year is tested before packing, because a packed date cannot hold a later one.
  if (date.year > kLastPackedYear) return std::nullopt;
  return make_packed_date(date.year, date.month, date.day);
}

// The program directory exists (DOS can read its attributes) and is short
// enough for the path of K.CNF.
bool isProgramDirectory(Dos& dos, const std::string& directory) {
  return directory.size() <= kMostProgramDirectory && dos.attributes(directory).ok();
}

std::string settingsPath(const std::string& programDirectory) {
  // "C:\" gives "C:\K.CNF" and "C:\KES" gives "C:\KES\K.CNF", without a doubled backslash.
  const bool endsInBackslash = !programDirectory.empty() && programDirectory.back() == '\\';
  return programDirectory + (endsInBackslash ? "" : "\\") + std::string(kSettingsFile);
}

class DueWatch {
 public:
  explicit DueWatch(Machine& machine) : machine_(machine), dos_(machine.dos()), console_(machine) {}

  int run() {
    const std::vector<std::string> arguments = machine_.arguments();
    // The first element is the program name and is skipped, so the list must hold at least that
    // one.
    const Invocation invocation = readCommandLine({arguments.begin() + 1, arguments.end()});
    if (invocation.kind == Invocation::Kind::Usage) return say(usageText());
    if (invocation.kind == Invocation::Kind::InvalidArgument) return fail(Failure::InvalidArgument);
    const auto date = today(dos_);
    if (!date) return say(kDateOutOfRangeLine);
    // Must be set before the first assess, which compares each date with it.
    today_ = *date;
    if (!isProgramDirectory(dos_, invocation.programDirectory))
      return fail(Failure::InvalidProgramDirectory, invocation.programDirectory);
    // A K.CNF that cannot be opened is no error: the default days stay in force and only the
    // directories of the command line are read. One that opens but does not decode ends the run.
    if (const auto settingsBytes = readFileStart(dos_, settingsPath(invocation.programDirectory), kSettingsFileSize)) {
      const auto settings = decodeSettings(*settingsBytes);
      if (!settings) return fail(Failure::InvalidSettings);
      // Stored before any account is assessed, so the days from K.CNF hold for the extra
      // directories too.
      remindDays_ = settings->remindDays;
      if (namesFloppyDrive(settings->dataDirectory)) return say(kAccountsOnFloppyLine);
      // An empty result is accepted here, whereas a directory from the command line without
      // accounts is an error.
      assess(scanDataDirectory(dos_, settings->dataDirectory));
    }
    for (const auto& directory : invocation.dataDirectories) {
      if (namesFloppyDrive(directory)) return fail(Failure::DataDirectoryOnFloppy, directory);
      // A directory that is too long is never scanned; its empty list leads to the same error as a
      // directory without data files.
      const auto accounts =
          directory.size() > kMostDataDirectory ? std::vector<AccountDates>{} : scanDataDirectory(dos_, directory);
      if (accounts.empty()) return fail(Failure::BadDataDirectory, directory);
      assess(accounts);
    }
    if (reminder_.anythingDue()) console_.showBox(reminderBox(reminder_, invocation.pause));
    return kExitStatus;
  }

 private:
  int say(std::string_view text) {
    console_.write(text);
    return kExitStatus;
  }

  int fail(Failure failure, std::string_view typed = {}) {
    // The box waits for a key before the run ends, whether or not /P was given.
    console_.showBox(failureBox(failure, typed));
    return kExitStatus;
  }

  void assess(const std::vector<AccountDates>& accounts) {
    for (const auto& account : accounts) reminder_.assess(account, today_, remindDays_);
  }

  Machine& machine_;
  Dos& dos_;
  ReminderConsole console_;
  PackedDate today_ = 0;
  int remindDays_ = kDefaultRemindDays;
  Reminder reminder_;
};

}  // namespace

int runDuewatch(Machine& machine) { return DueWatch(machine).run(); }

}  // namespace kestril::duewatch
