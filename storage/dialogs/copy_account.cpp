/*
 * Runs the dialog that copies the open account, whole or by date range, to another name,
 * directory, drive or diskette. CopyCommand checks the dates, works out the target, clears an
 * existing data file there and then copies. While the copy runs, the shared data directory and
 * removable mode describe the target, and the account list may be replaced by the target's, so the
 * constructor saves the source's state and the destructor puts it back. The disk state in
 * CopyTarget follows which diskette is in the drive and passes through these steps.
 */
#include "storage/dialogs/copy_account.h"

#include <cctype>
#include <optional>

#include "common/date_text.h"
#include "common/edit_mask.h"
#include "common/names.h"
#include "register/fields/date_fields.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"
#include "storage/account_copy.h"
#include "storage/account_directory.h"
#include "storage/account_files.h"
#include "storage/account_paths.h"
#include "storage/dialogs/account_context.h"
#include "storage/dialogs/account_name_field.h"

namespace kestril {

namespace {

// Index of the check box in the table of buildCopyForm, counted from 0: the label is 0, the two
// dates are 1 and 2. A row inserted before the check box must move this number too.
constexpr int kAlsoField = 3;
constexpr int kNameWidth = 12;
constexpr std::uint8_t kDirectoryAttribute = 0x10;

// What the dialog edits: the form is built around these values and run reads them after the dialog
// ends, so they must outlive the window. The check box is not among them; its state is read from
// the form itself.
struct CopyValues {
  PackedDate from = 0, to = 0;
  FileNameEntry target;
};

Form buildCopyForm(AccountContext& context, CopyValues& values) {
  const DateEntry from{context.today, values.from}, to{context.today, values.to};
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::StaticText, .rect = cellRect(2, 1, 38), .text = "Copy transactions from:           to:"},
      {.kind = ControlKind::EditField,
       .rect = cellRect(26, 1, 8),
       .text = date_to_field_text(values.from),
       .mask = std::string(editmask::kFullDate),
       .validator = makeFullDateValidator(context.windows, from),
       .keyHandler = makeFullDateKeyHandler(from)},
      {.kind = ControlKind::EditField,
       .rect = cellRect(41, 1, 8),
       .text = date_to_field_text(values.to),
       .mask = std::string(editmask::kFullDate),
       .validator = makeFullDateValidator(context.windows, to),
       .keyHandler = makeFullDateKeyHandler(to)},
      {.kind = ControlKind::CheckBox, .rect = cellRect(2, 3, 42), .text = "Also copy prior uncleared transactions"},
      {.kind = ControlKind::StaticText, .rect = cellRect(2, 5, 38), .text = "Drive and/or name for copied account:"},
      {.kind = ControlKind::EditField,
       .rect = cellRect(41, 5, kNameWidth),
       .width = kNameWidth,
       .validator = makeAccountNameValidator(context, values.target, /*placeWithoutName=*/true)},
      {.kind = ControlKind::PushButton,
       .rect = cellRect(12, 7, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton, .rect = cellRect(30, 7, 10), .text = "Cancel", .answer = kAnswerCancel},
  };
  Form form = buildForm(table);
  // Prior uncleared transactions are included unless the user clears the box.
  form.field(kAlsoField).control.checked = true;
  return form;
}

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// "C:\DATA\" and "C:\DATA" name the same directory; "C:\" stays.
std::string withoutEndSlash(std::string path) {
  // The size test protects the root: "C:\" has three characters and keeps its backslash, since
  // "C:" alone would mean the drive's current directory.
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

// "C:\DATA" gives "\DATA", and a path without a drive comes back as it is, so directories can be
// compared apart from their drives.
std::string afterDrive(const std::string& path) { return path.size() >= 2 && path[1] == ':' ? path.substr(2) : path; }

// Where the copy goes, once the dialog's text has been read.
struct CopyTarget {
  std::string directory;  // the data directory while the copy runs
  std::string name;
  CopyDiskState disks;
};

// Go leads to the next step, DialogAgain returns to the dialog with what was typed still in it,
// End gives up the command. checkDates and chooseTarget answer Go or DialogAgain, makeRoom Go or
// End.
enum class Decision : std::uint8_t { Go, DialogAgain, End };

// Holds copies, not references, of the state it restores, because the originals are overwritten
// during the copy. Construct it before anything changes the data directory or the list.
class CopyCommand {
 public:
  explicit CopyCommand(AccountContext& context)
      : context_(context),
        savedDirectory_(context.settings.dataDirectory),
        savedList_(context.accounts.list),
        savedListChanged_(context.accounts.directoryChanged) {}
  // The data directory, and the list of it that the command was given.
  ~CopyCommand() {
    // Runs on every way out of the command, including a break after the data directory was moved
    // to the target. run may have restored the directory already; doing it twice changes nothing.
    restoreDataDirectory();
    context_.accounts.list = savedList_;
    context_.accounts.directoryChanged = savedListChanged_;
  }
  // A second object would restore the saved state a second time, perhaps over later changes.
  CopyCommand(const CopyCommand&) = delete;
  CopyCommand& operator=(const CopyCommand&) = delete;

  bool run();

 private:
  OpenAccount& account() { return context_.accounts.account; }
  std::string openName() const {
    const std::string& base = context_.accounts.basePath;
    // "C:\DATA\HOME" gives "HOME". Without a separator find_last_of returns npos, and npos + 1
    // wraps to 0, so the whole text is the name.
    return base.substr(base.find_last_of("\\:") + 1);
  }
  void restoreDataDirectory() {
    context_.settings.dataDirectory = savedDirectory_;
    // The removable mode depends on the drive and has to follow the directory back; an empty
    // directory counts as drive C.
    context_.accounts.removableMode =
        isRemovableDataDrive(savedDirectory_.empty() ? 'C' : savedDirectory_[0], context_.floppyCount);
  }

  Decision checkDates(const CopyRange& range);
  Decision chooseTarget(const std::string& typed, CopyTarget& target);
  Decision makeRoom(const std::string& targetBase, CopyDiskState& disks);
  bool copy(const CopyRange& range, CopyTarget& target);
  [[nodiscard]] bool copyAndRecord(AccountCopy& copy, const CopyRange& range, const CopyTarget& target);

  AccountContext& context_;
  const std::string savedDirectory_;
  const AccountList savedList_;
  const bool savedListChanged_;
};

Decision CopyCommand::checkDates(const CopyRange& range) {
  // Equal dates are accepted and select a single day.
  if (range.from > range.to) {
    (void)messageBox(context_.windows, 0, "Invalid Date", {"\"To\" date must not precede \"From\" date."});
    return Decision::DialogAgain;
  }
  if (!rangeHoldsAnything(account().index(), range)) {
    (void)messageBox(context_.windows, 0, "Nothing to Copy",
                     {"No transactions lie in this date range,", "and none are carried into the opening balance."});
    return Decision::DialogAgain;
  }
  return Decision::Go;
}

// Compares the typed place and name with those of the open account. Another name in the same place
// can go ahead at once; after that a diskette drive may need a change of disk, and on other drives
// the same place means the same file. With the data directory "C:\DATA" and HOME open, "HOME2"
// goes ahead, "HOME" is refused, and "A:" asks for a disk and keeps the name HOME.
Decision CopyCommand::chooseTarget(const std::string& typed, CopyTarget& target) {
  const SplitName split = splitTypedName(upperCase(typed));
  const std::string& data = context_.settings.dataDirectory;
  const char dataDrive = data.empty() ? 'C' : static_cast<char>(std::toupper(data[0]));
  const char typedDrive = leadingDrive(split.directory);
  const char drive = typedDrive != 0 ? static_cast<char>(std::toupper(typedDrive)) : dataDrive;
  const std::string typedDirectory = afterDrive(split.directory);
  target.name = split.name.empty() ? openName() : split.name;
  // The same place needs the same drive and either no typed directory or one equal to the data
  // directory, with a backslash at the end ignored.
  const bool samePlace =
      drive == dataDrive &&
      (typedDirectory.empty() || names_equal(withoutEndSlash(typedDirectory), withoutEndSlash(afterDrive(data))));
  const bool sameName = names_equal(target.name, openName());
  // Serves the answers below that stay in the data directory: a new name beside the original, and
  // a second diskette in the same drive.
  target.directory = data;
  if (samePlace && !sameName) return Decision::Go;
  // A is 0 and B is 1, so with two floppy drives both pass and C, being 2, does not.
  if (drive - 'A' < context_.floppyCount) {
    if (samePlace) {
      // Another diskette in the same drive.
      target.disks = {.swapping = true,
                      .drive = drive,
                      .sourceDataPath = account().dataFile().path(),
                      .targetDataPath = account().dataFile().path(),
                      .disk = CopyDisk::Source,
                      .sourceStamp = account().dataFile().header().changeStamp};
      // Source and target have the same path here, so the path cannot tell the disks apart. The
      // state starts as Source and is set to Target once the source disk has been exchanged.
      if (!ensureCopyDisk(context_.files, target.disks, CopyDisk::NotSource)) return Decision::DialogAgain;
      target.disks.disk = CopyDisk::Target;
      return Decision::Go;
    }
    const std::string prompt = std::string("Insert target disk in drive ") + drive + ".";
    if (messageBox(context_.windows, buttonset::OkCancel, "", {prompt}) != kAnswerOk) return Decision::DialogAgain;
    target.directory = std::string(1, drive) + ":";
    return Decision::Go;
  }
  // A different name in the same place has already returned Go, so what is left would write the
  // account over itself.
  if (samePlace) {
    (void)messageBox(context_.windows, 0, "Copying to Same File", {"You cannot copy a file to itself."});
    return Decision::DialogAgain;
  }
  // Without a typed directory this is the bare drive, such as "D:", which in DOS means the current
  // directory of that drive.
  const std::string directory = std::string(1, drive) + ":" + typedDirectory;
  if (!typedDirectory.empty() && !typedDirectory.ends_with('\\')) {
    const DosResult<std::uint8_t> attributes = context_.files.dos().attributes(directory);
    if (!attributes.ok() || attributes.value != kDirectoryAttribute) {
      (void)messageBox(context_.windows, 0, "Bad Directory", {"Directory does not exist:", directory});
      return Decision::DialogAgain;
    }
  }
  target.directory = directory;
  return Decision::Go;
}

// An account already at the target may be overwritten: its data file goes.
Decision CopyCommand::makeRoom(const std::string& targetBase, CopyDiskState& disks) {
  const std::string dataPath = targetBase + ".KCH";
  // Repeats until the drive could be read. The answer in `exists` counts when the critical state
  // is 0; otherwise OK tries again, starting with the request for the target disk, and any other
  // answer ends the command.
  for (;;) {
    if (!ensureCopyDisk(context_.files, disks, CopyDisk::Target)) return Decision::End;
    const bool exists = context_.files.fileExists(dataPath);
    if (context_.files.criticalState().code == 0) {
      if (!exists) return Decision::Go;
      break;
    }
    if (messageBox(context_.windows, buttonset::OkCancel, "P R O B L E M", {"Drive not ready."}) != kAnswerOk)
      return Decision::End;
  }
  context_.windows.messages().initialButton = 1;
  const bool overwrite = messageBox(context_.windows, buttonset::YesNo, "Account Already Exists",
                                    {"Do you wish to overwrite this account?", "", "    Press Yes to overwrite account",
                                     "or  Press No cancel the copy."}) == kAnswerYes;
  // Both a refusal and a data file that cannot be deleted end the command before anything is
  // copied.
  if (!overwrite || !deleteAccountFile(context_.files, dataPath)) return Decision::End;
  return Decision::Go;
}

bool CopyCommand::copy(const CopyRange& range, CopyTarget& target) {
  AccountCopy copy{.files = context_.files,
                   .bios = context_.machine.bios(),
                   .clock = context_.accounts.clock,
                   .account = account(),
                   .list = context_.accounts.memorizedList.list(),
                   .disks = target.disks};
  const bool copied = copyAndRecord(copy, range, target);
  // Handed back after a failed copy too, because run uses this state next to ask for the source
  // disk.
  target.disks = copy.disks;
  return copied;
}

bool CopyCommand::copyAndRecord(AccountCopy& copy, const CopyRange& range, const CopyTarget& target) {
  const std::string targetBase = joinPath(target.directory, target.name);
  // A range that covers the account is left to copyWholeAccount, whose answer is the result; the
  // steps below belong to a partial copy.
  if (rangeCoversAccount(account().index(), range))
    return copyWholeAccount(copy, context_.accounts.basePath, targetBase);
  const CopyOpening opening = copyOpening(account().index(), range, context_.today);
  const std::optional<RangeCopyResult> result = copyAccountRange(copy, range, opening, targetBase);
  if (!result) return false;
  // The copy's entry in its directory's K.DIR.
  if (ensureCopyDisk(context_.files, copy.disks, CopyDisk::Target)) {
    // The data directory is the target's at this point, so this loads the target's list over the
    // source's, and the entry is added to it and written back. A failure to record the entry does
    // not make the copy fail.
    readDirectory(context_.accounts, context_.settings);
    // May be null, in which case the entry gets 0 as its group due date.
    const MemorizedList* list = copy.list;
    const OpenAccountFigures figures{.recordCount = result->records - 1,
                                     .firstCheckToPrint = result->firstCheckToPrint,
                                     .groupDue = list ? list->groupDueDate() : PackedDate{0}};
    (void)updateAccountEntry(context_.accounts.list, target.name, figures);
    (void)writeDirectory(context_.accounts, context_.settings);
  }
  // The copy counts as successful once the source disk is back, since the open account still lives
  // there.
  return ensureCopyDisk(context_.files, copy.disks, CopyDisk::Source);
}

bool CopyCommand::run() {
  if (!account().isOpen()) {
    (void)messageBox(context_.windows, 0, "No Open Account",
                     {"You must first open the account", "you wish to make a copy of."});
    return false;
  }
  emptyCopyCache(account());
  // The dialog opens with the account's own first and last dates, so accepting them unchanged asks
  // for its full span.
  CopyValues values{.from = account().index().firstDate(), .to = account().index().lastDate()};
  Window* window = nullptr;
  context_.windows.createWindow({.owner = &window,
                                 .rect = {1400, 1400, columnToUnits(56), rowToUnits(9)},
                                 .title = "Copy Current Account",
                                 .flags = windowflag::SaveScreen,
                                 .helpNumber = help::kCopyCurrentAccount,
                                 .form = buildCopyForm(context_, values)});
  bool ran = false;
  // runDialog may end with the window gone, so the pointer is tested before the form is read and
  // again before another round.
  while (window) {
    const Event ending = runDialog(context_.windows);
    if (!window || !ending.isKey(keys::Enter)) break;
    const CopyRange range{
        .from = values.from, .to = values.to, .alsoPriorUncleared = window->form->field(kAlsoField).control.checked};
    if (checkDates(range) == Decision::DialogAgain) continue;
    // Made anew in each round, so that disk state from a rejected choice does not reach the next
    // one.
    CopyTarget target;
    const Decision chosen = chooseTarget(values.target.name, target);
    if (chosen == Decision::DialogAgain) continue;
    // From here until restoreDataDirectory the shared settings point to the target; copyAndRecord
    // relies on it when it reads and writes the directory list. A break in between is covered by
    // the destructor.
    context_.settings.dataDirectory = target.directory;
    context_.accounts.removableMode = isRemovableDataDrive(target.directory[0], context_.floppyCount);
    if (makeRoom(joinPath(target.directory, target.name), target.disks) == Decision::End) break;
    const bool copied = copy(range, target);
    // The destructor would do this as well, but the request for the source disk and the result
    // message come first.
    restoreDataDirectory();
    (void)ensureCopyDisk(context_.files, target.disks, CopyDisk::Source);
    if (copied)
      (void)messageBox(context_.windows, 0, "", {"\tAccount copied successfully.\t"});
    else
      (void)messageBox(context_.windows, 0, "W A R N I N G", {"\tAccount NOT copied.\t"});
    // Set after a failed copy too: it says that the command reached its result message, not that a
    // copy exists.
    ran = true;
    break;
  }
  (void)context_.windows.closeWindow(&window);
  return ran;
}

}  // namespace

bool copyAccount(AccountContext& context) {
  CopyCommand command(context);
  return command.run();
}

}  // namespace kestril
