/*
 * Turns text typed into a dialog into an account name or a change of data directory. Drives named
 * in the text are checked first, then its directory is made a full DOS path and entered through
 * enterDataDirectory, which moves the settings, the DOS current directory and the account list
 * together. Disk trouble shows in the critical state of context.files: when the user has cancelled
 * there, the resolvers return Failed without a second message.
 */
#include "storage/dialogs/account_navigation.h"

#include "shell/framework/message_box.h"
#include "storage/account_directory.h"
#include "storage/account_paths.h"
#include "storage/dialogs/account_context.h"

namespace kestril {

namespace {

constexpr std::string_view kProblem = "P R O B L E M";

void invalidDrive(AccountContext& context) {
  (void)messageBox(context.windows, 0, "Invalid Drive Name", {"Please enter a valid drive name."});
}

bool driveExists(AccountContext& context, char letter) { return context.machine.dos().driveExists(letter - 'A'); }

// The full DOS path `text` names: relative to the data directory unless it
// carries a drive.
std::optional<std::string> fullPathOf(AccountContext& context, std::string_view text) {
  std::string path(text);
  if (!leadingDrive(text)) {
    const std::string& data = context.settings.dataDirectory;
    // With the data directory "C:\DATA", the text "\BANK" takes over just the drive and becomes
    // "C:\BANK", while "BANK" is joined to the whole directory.
    path = !text.empty() && text[0] == '\\' ? data.substr(0, 2) + path : joinPath(data, text);
  }
  const auto full = context.machine.dos().fullPath(path);
  if (!full.ok()) return std::nullopt;
  return full.value;
}

// Whether a disk problem on the way was left unretried: the user gave up
// (Cancel in the critical-error box), and the chooser goes on as it was.
bool givenUp(AccountContext& context) { return context.files.criticalState().code != 0; }

bool isDirectory(AccountContext& context, const std::string& full) {
  // A root such as "C:\" has no directory entry to read attributes from, so the drive's existence
  // decides.
  if (full.size() == 3 && full.substr(1) == ":\\") return driveExists(context, full[0]);
  bool directory = false;
  // guarded counts drives from 1 (A is 1, C is 3), driveExists from 0.
  const int drive = full[0] - 'A' + 1;
  const bool looked = context.files.guarded(drive, true, [&] {
    const auto attributes = context.machine.dos().attributes(full);
    directory = attributes.ok() && (attributes.value & fileattr::Directory);
    // True even when the attributes cannot be read: a missing path is an answer, told by
    // `directory`, and not a disk problem.
    return true;
  });
  return looked && directory;
}

TypedResolution failWith(AccountContext& context, std::string_view line, std::string_view text) {
  (void)messageBox(context.windows, 0, kProblem, {std::string(line), std::string(text)});
  return {};
}

// Enters the directory part of `text` (when there is one); false after a
// reported failure.
bool enterDirectoryOf(AccountContext& context, std::string_view text, const std::string& directoryPart) {
  if (directoryPart.empty()) return true;
  const auto full = fullPathOf(context, directoryPart);
  if (!full || !isDirectory(context, *full) || !enterDataDirectory(context, *full)) {
    if (!givenUp(context)) (void)failWith(context, "Error attempting to open directory:", text);
    return false;
  }
  return true;
}

// True means the user has been told and the caller must stop; text without a drive passes.
bool badDrive(AccountContext& context, std::string_view text) {
  const char drive = leadingDrive(text);
  if (!drive || driveExists(context, drive)) return false;
  invalidDrive(context);
  return true;
}

}  // namespace

bool enterDataDirectory(AccountContext& context, const std::string& directory) {
  Dos& dos = context.machine.dos();
  // A drive without a disk asks for one; Cancel leaves everything as it was.
  const int drive = directory[0] - 'A';
  if (!context.files.guarded(drive + 1, true, [&] { return dos.changeDirectory(directory).ok(); })) return false;
  // The old list must be written while the settings still name its directory; readDirectory below
  // then replaces it.
  if (context.accounts.directoryChanged) (void)writeDirectory(context.accounts, context.settings);
  context.settings.dataDirectory = directory;
  // Changing the directory on another DOS drive does not make that drive the current one.
  dos.selectDrive(drive);
  readDirectory(context.accounts, context.settings);
  return true;
}

TypedResolution resolveChosenText(AccountContext& context, std::string_view text) {
  AccountList& list = context.accounts.list;
  const bool bare = text.find_first_of("\\:") == std::string_view::npos;
  // A bare name is tried as an account first, so an account wins over a subdirectory of the same
  // name.
  if (bare && list.findAccount(text)) return {TypedTarget::Account, std::string(text)};
  if (badDrive(context, text)) return {};
  const auto full = fullPathOf(context, text);
  if (full && isDirectory(context, *full)) {
    if (enterDataDirectory(context, *full)) return {TypedTarget::Directory, {}};
    if (givenUp(context)) return {};
    return failWith(context, "Error attempting to open directory:", text);
  }
  if (full && givenUp(context)) return {};
  const SplitName split = splitTypedName(text);
  if (!enterDirectoryOf(context, text, split.directory)) return {};
  // For "C:\BANK\HOME" the list now holds the accounts of C:\BANK, and HOME is looked up there. If
  // it is missing, C:\BANK stays the data directory.
  if (!split.name.empty() && list.findAccount(split.name)) return {TypedTarget::Account, split.name};
  return failWith(context, "Unable to find bank account:", text);
}

TypedResolution resolveNewAccountText(AccountContext& context, std::string_view text) {
  if (badDrive(context, text)) return {};
  const SplitName split = splitTypedName(text);
  if (!enterDirectoryOf(context, text, split.directory)) return {};
  // The name is passed on unchecked, even when empty; the caller has to test it.
  return {TypedTarget::Account, split.name};
}

}  // namespace kestril
