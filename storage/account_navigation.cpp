/*
 * Turns text typed in a chooser into an account or a change of data directory. A text is tried as
 * a listed account, then as a directory, and last as a directory followed by an account name. Each
 * change of directory goes through enterDataDirectory, which also exchanges the account list, so a
 * lookup after it searches the new directory's accounts. Failures are reported here, except that a
 * disk problem the user has already cancelled gets no second message.
 */
#include "storage/account_navigation.h"

#include "shell/message_box.h"
#include "shell/program.h"
#include "storage/account_directory.h"
#include "storage/account_paths.h"

namespace kestril {

namespace {

constexpr std::string_view kProblem = "P R O B L E M";

void invalidDrive(Program& program) {
  (void)messageBox(program.windows, 0, "Invalid Drive Name", {"Please enter a valid drive name."});
}

// Drives count from 0 here (A is 0), while the guarded file calls below count from 1. The letter
// must be upper case, as leadingDrive returns it.
bool driveExists(Program& program, char letter) { return program.machine.dos().driveExists(letter - 'A'); }

// The full DOS path `text` names: relative to the data directory unless it
// carries a drive.
std::optional<std::string> fullPathOf(Program& program, std::string_view text) {
  std::string path(text);
  if (!leadingDrive(text)) {
    const std::string& data = program.settings.dataDirectory;
    // With the data directory "C:\DATA", the text "\X" becomes "C:\X" and "X" becomes "C:\DATA\X".
    path = !text.empty() && text[0] == '\\' ? data.substr(0, 2) + path : joinPath(data, text);
  }
  const auto full = program.machine.dos().fullPath(path);
  if (!full.ok()) return std::nullopt;
  return full.value;
}

// Whether a disk problem on the way was left unretried: the user gave up
// (Cancel in the critical-error box), and the chooser goes on as it was.
bool givenUp(Program& program) { return program.files.criticalState().code != 0; }

bool isDirectory(Program& program, const std::string& full) {
  // A root has no directory entry whose attributes could be read, so the existence of its drive
  // decides.
  if (full.size() == 3 && full.substr(1) == ":\\") return driveExists(program, full[0]);
  bool directory = false;
  const int drive = full[0] - 'A' + 1;
  const bool looked = program.files.guarded(drive, true, [&] {
    const auto attributes = program.machine.dos().attributes(full);
    directory = attributes.ok() && (attributes.value & fileattr::Directory);
    // Attributes that cannot be read are an answer, not a disk problem to retry, so the operation
    // reports success and the finding travels in `directory`.
    return true;
  });
  return looked && directory;
}

TypedResolution failWith(Program& program, std::string_view line, std::string_view text) {
  (void)messageBox(program.windows, 0, kProblem, {std::string(line), std::string(text)});
  return {};
}

// Enters the directory part of `text` (when there is one); false after a
// reported failure.
bool enterDirectoryOf(Program& program, std::string_view text, const std::string& directoryPart) {
  if (directoryPart.empty()) return true;
  const auto full = fullPathOf(program, directoryPart);
  if (!full || !isDirectory(program, *full) || !enterDataDirectory(program, *full)) {
    if (!givenUp(program)) (void)failWith(program, "Error attempting to open directory:", text);
    return false;
  }
  return true;
}

// True means that the message has been shown and the caller only has to stop. A text without a
// drive passes.
bool badDrive(Program& program, std::string_view text) {
  const char drive = leadingDrive(text);
  if (!drive || driveExists(program, drive)) return false;
  invalidDrive(program);
  return true;
}

}  // namespace

bool enterDataDirectory(Program& program, const std::string& directory) {
  Dos& dos = program.machine.dos();
  // A drive without a disk asks for one; Cancel leaves everything as it was.
  const int drive = directory[0] - 'A';
  // Changing directory comes first, because it can fail and nothing else has been altered yet.
  if (!program.files.guarded(drive + 1, true, [&] { return dos.changeDirectory(directory).ok(); })) return false;
  // The old list must be written before the settings name the new directory and readDirectory
  // runs.
  if (program.accounts.directoryChanged) (void)writeDirectory(program);
  program.settings.dataDirectory = directory;
  dos.selectDrive(drive);
  readDirectory(program);
  return true;
}

TypedResolution resolveChosenText(Program& program, std::string_view text) {
  AccountList& list = program.accounts.list;
  const bool bare = text.find_first_of("\\:") == std::string_view::npos;
  // A listed account wins over a subdirectory of the same name, and this path does not touch the
  // disk.
  if (bare && list.findAccount(text)) return {TypedTarget::Account, std::string(text)};
  if (badDrive(program, text)) return {};
  const auto full = fullPathOf(program, text);
  if (full && isDirectory(program, *full)) {
    if (enterDataDirectory(program, *full)) return {TypedTarget::Directory, {}};
    if (givenUp(program)) return {};
    return failWith(program, "Error attempting to open directory:", text);
  }
  if (full && givenUp(program)) return {};
  const SplitName split = splitTypedName(text);
  // "C:\DATA\HOME" that is no directory enters C:\DATA and then looks for HOME. The new data
  // directory stays in force even when the account is not found.
  if (!enterDirectoryOf(program, text, split.directory)) return {};
  if (!split.name.empty() && list.findAccount(split.name)) return {TypedTarget::Account, split.name};
  return failWith(program, "Unable to find bank account:", text);
}

TypedResolution resolveNewAccountText(Program& program, std::string_view text) {
  if (badDrive(program, text)) return {};
  const SplitName split = splitTypedName(text);
  if (!enterDirectoryOf(program, text, split.directory)) return {};
  // The name is not looked up, as it is meant for a new account, and it is empty when the text
  // ends in "\".
  return {TypedTarget::Account, split.name};
}

}  // namespace kestril
