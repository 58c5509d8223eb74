/*
 * Runs DOS file calls under the disk-error recovery and turns their outcomes into plain results.
 * Opens and creates go through openHandle(), reads and writes through transfer(), and both of
 * these, like most other operations, end in guarded(), which arms the recovery and catches its
 * exception. The critical-error handler and the operations share state_. Arming clears the error
 * code there, so a caller that wants the code must read it before starting another operation.
 */
#include "storage/checked_file.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "storage/critical_error.h"
#include "storage/problem_report.h"
#include "storage/recovery.h"

namespace kestril {

namespace {

// Large transfers move this much at a time.
constexpr std::size_t kLargePiece = 64000;

// 1 = A: for a path with a leading "X:", else 0 (the current drive).
int driveOfPath(std::string_view path) {
  // "b:\X" gives 2 and "\X" gives 0. The cast is needed because the character functions are
  // undefined for negative char values.
  if (path.size() < 2 || path[1] != ':' || !std::isalpha(static_cast<unsigned char>(path[0]))) return 0;
  return std::toupper(static_cast<unsigned char>(path[0])) - 'A' + 1;
}

}  // namespace

// The default fatal handler keeps a reference to `problems`, which must therefore outlive this
// object.
CheckedFileAccess::CheckedFileAccess(Dos& dos, ProblemReport& problems, Bios* bios)
    : dos_(dos),
      problems_(problems),
      bios_(bios),
      fatalError_([&problems](std::string_view text) { problems.fatal(text); }) {}

// The installed handler holds `this`, so DOS must not keep it once the object is gone.
CheckedFileAccess::~CheckedFileAccess() { uninstall(); }

void CheckedFileAccess::install() {
  // A second install would save our own handler as the previous one, and uninstall() would then
  // put that back instead of the original.
  if (installed_) return;
  previousHandler_ = dos_.setCriticalErrorHandler(
      [this](const CriticalError& error) { return handleCriticalError(problems_, dos_, state_, error); });
  installed_ = true;
}

void CheckedFileAccess::uninstall() {
  if (!installed_) return;
  (void)dos_.setCriticalErrorHandler(std::move(previousHandler_));
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  previousHandler_ = nullptr;
  installed_ = false;
}

// Starts a new operation in state_. boxesOn and diskFull are left alone: quietly() governs the
// first, and the second stays set until clearDiskFull().
bool CheckedFileAccess::armDiskErrorRecovery(int drive, bool mayCancel) {
  state_.mayCancel = mayCancel;
  state_.code = 0;
  state_.printerMode = drive == kPrinterDrive;
  state_.drive = drive;
  if (state_.printerMode || !bios_) return true;
  return askForSingleFloppyDisk(problems_, *bios_, dos_, drive, mayCancel);
}

bool CheckedFileAccess::hasFile(const CheckedFile& file) {
  if (file.isOpen()) return true;
  fatalError_(internalErrorText(kGeneralRoutine, kNoFileGiven));
  // Reached only if a replaced fatal handler returns; the operation then fails without calling
  // DOS.
  return false;
}

bool CheckedFileAccess::checkedOpen(std::string_view path, CheckedFile& file, bool mayCancel) {
  return checkedOpenMode(path, OpenMode::ReadWrite, file, mayCancel);
}

bool CheckedFileAccess::checkedOpenMode(std::string_view path, OpenMode mode, CheckedFile& file, bool mayCancel) {
  return openHandle(path, file, mayCancel, [&] { return dos_.open(path, mode); });
}

SharedOpen CheckedFileAccess::checkedOpenShared(std::string_view path, OpenMode mode, ShareMode share,
                                                CheckedFile& file, bool mayCancel) {
  // openHandle() gives only true or false, so the DOS error is copied out here. It stays None when
  // the disk prompt was cancelled before the open, which ends as Failed.
  DosError error = DosError::None;
  const bool opened = openHandle(path, file, mayCancel, [&] {
    DosResult<int> result = dos_.open(path, mode, share);
    error = result.error;
    return result;
  });
  if (opened) return SharedOpen::Opened;
  return error == DosError::SharingViolation && state_.code == 0 ? SharedOpen::InUse : SharedOpen::Failed;
}

bool CheckedFileAccess::checkedCreate(std::string_view path, CheckedFile& file, bool mayCancel) {
  return openHandle(path, file, mayCancel, [&] { return dos_.create(path); });
}

bool CheckedFileAccess::openHandle(std::string_view path, CheckedFile& file, bool mayCancel,
                                   const std::function<DosResult<int>()>& dosOpen) {
  // Whatever `file` held is overwritten without being closed, so pass one that is not open. The
  // drive is stored because later operations have no path to take it from.
  file = CheckedFile{driveOfPath(path), -1};
  DosError error = DosError::None;
  const bool opened = guarded(file.drive, mayCancel, [&] {
    const DosResult<int> result = dosOpen();
    error = result.error;
    if (result.ok()) file.handle = result.value;
    return result.ok();
  });
  if (opened) return true;
  // The open can succeed and still count as failed when a critical error is left recorded. Closing
  // goes straight to DOS, since checkedClose() would arm again and wipe the code that the next
  // test and the callers read.
  if (file.isOpen()) (void)dos_.close(file.handle);
  file.handle = -1;
  if (state_.boxesOn && state_.code == 0 && error == DosError::TooManyOpenFiles) fatalError_(kTooManyFilesOpen);
  return false;
}

bool CheckedFileAccess::transfer(CheckedFile& file, std::size_t count, bool mayCancel,
                                 const std::function<DosResult<std::size_t>()>& move, bool writing) {
  if (!hasFile(file)) return false;
  // A write of zero bytes would truncate the file at its current position, so an empty transfer
  // never reaches DOS.
  if (count == 0) return true;
  bool shortWithoutError = false;
  const bool moved = guarded(file.drive, mayCancel, [&] {
    const DosResult<std::size_t> result = move();
    // DOS reports no error for a short count, as when 100 of 128 bytes move. For a read this is
    // the end of the file, and only a write goes on to report a full disk.
    shortWithoutError = result.ok() && result.value < count;
    return result.ok() && result.value == count;
  });
  if (writing && shortWithoutError && state_.code == 0) {
    state_.diskFull = true;
    reportProblem(problems_, "Disk is Full.");
  }
  return moved;
}

bool CheckedFileAccess::checkedRead(CheckedFile& file, std::span<std::uint8_t> buffer, bool mayCancel) {
  return transfer(
      file, buffer.size(), mayCancel, [&] { return dos_.read(file.handle, buffer); }, false);
}

bool CheckedFileAccess::checkedWrite(CheckedFile& file, std::span<const std::uint8_t> data, bool mayCancel) {
  return transfer(
      file, data.size(), mayCancel, [&] { return dos_.write(file.handle, data); }, true);
}

bool CheckedFileAccess::checkedReadLarge(CheckedFile& file, std::span<std::uint8_t> buffer, bool mayCancel) {
  // Needed although checkedRead() tests too: an empty buffer skips the loop, and an unopened file
  // would pass unnoticed.
  if (!hasFile(file)) return false;
  // 150,000 bytes go as 64,000, 64,000 and 22,000. When a piece fails, the earlier ones have
  // already been read and the file position has moved.
  for (std::size_t done = 0; done < buffer.size(); done += kLargePiece)
    if (!checkedRead(file, buffer.subspan(done, std::min(kLargePiece, buffer.size() - done)), mayCancel)) return false;
  return true;
}

bool CheckedFileAccess::checkedWriteLarge(CheckedFile& file, std::span<const std::uint8_t> data, bool mayCancel) {
  if (!hasFile(file)) return false;
  // A failure part way leaves the earlier pieces in the file; nothing is undone here.
  for (std::size_t done = 0; done < data.size(); done += kLargePiece)
    if (!checkedWrite(file, data.subspan(done, std::min(kLargePiece, data.size() - done)), mayCancel)) return false;
  return true;
}

bool CheckedFileAccess::checkedSeek(CheckedFile& file, std::int32_t offset, SeekOrigin origin, bool mayCancel,
                                    std::uint32_t* position) {
  if (!hasFile(file)) return false;
  return guarded(file.drive, mayCancel, [&] {
    const DosResult<std::uint32_t> result = dos_.seek(file.handle, offset, origin);
    // `position` keeps its old value when DOS refuses the seek.
    if (result.ok() && position) *position = result.value;
    return result.ok();
  });
}

bool CheckedFileAccess::checkedClose(CheckedFile& file) {
  if (!hasFile(file)) return false;
  // The handle is given up before the call, so the file counts as closed even if closing fails,
  // and the same handle cannot be closed twice through `file`.
  const int handle = std::exchange(file.handle, -1);
  return guarded(file.drive, false, [&] { return dos_.close(handle).ok(); });
}

bool CheckedFileAccess::checkedTruncate(CheckedFile& file, bool mayCancel) {
  if (!hasFile(file)) return false;
  return guarded(file.drive, mayCancel, [&] { return dos_.truncate(file.handle).ok(); });
}

bool CheckedFileAccess::checkedRemove(std::string_view path, bool mayCancel) {
  return guarded(driveOfPath(path), mayCancel, [&] { return dos_.remove(path).ok(); });
}

bool CheckedFileAccess::checkedRename(std::string_view from, std::string_view to, bool mayCancel) {
  // Recovery is armed for the drive of `from` alone; `to` plays no part in it.
  return guarded(driveOfPath(from), mayCancel, [&] { return dos_.rename(from, to).ok(); });
}

bool CheckedFileAccess::checkedReplace(std::string_view from, std::string_view to, bool mayCancel) {
  return guarded(driveOfPath(from), mayCancel, [&] { return dos_.replace(from, to).ok(); });
}

bool CheckedFileAccess::quietly(std::string_view path, const std::function<bool()>& operation) {
  // The former setting is put back rather than true, so that one quiet operation can run inside
  // another.
  const bool boxesWereOn = std::exchange(state_.boxesOn, false);
  const bool done = guarded(driveOfPath(path), false, operation);
  state_.boxesOn = boxesWereOn;
  return done;
}

bool CheckedFileAccess::removeQuietly(std::string_view path) {
  return quietly(path, [&] { return dos_.remove(path).ok(); });
}

bool CheckedFileAccess::fileExists(std::string_view path) {
  // Kept outside the operation so that the handle is still closed below when the open worked but
  // guarded() failed.
  int handle = -1;
  const bool opened = quietly(path, [&] {
    const DosResult<int> result = dos_.open(path, OpenMode::Read);
    if (result.ok()) handle = result.value;
    return result.ok();
  });
  if (handle >= 0) (void)dos_.close(handle);
  return opened;
}

bool CheckedFileAccess::nameInUse(std::string_view path) {
  return quietly(path, [&] {
    const DosResult<std::uint8_t> found = dos_.attributes(path);
    // A refusal for lack of access still shows that something has the name. Nothing is opened, so
    // there is no handle to free.
    return found.ok() || found.error == DosError::AccessDenied;
  });
}

std::int64_t CheckedFileAccess::checkedFreeSpace(std::string_view path) {
  std::int64_t bytes = -1;
  const bool known = guarded(driveOfPath(path), true, [&] {
    const DosResult<std::uint64_t> result = dos_.freeSpace(driveOfPath(path));
    if (result.ok()) bytes = static_cast<std::int64_t>(result.value);
    return result.ok();
  });
  // `bytes` may already be filled in when a critical error is left recorded, so the result of
  // guarded() decides.
  return known ? bytes : -1;
}

std::optional<DirEntry> CheckedFileAccess::checkedFindFile(std::string_view pattern, std::uint8_t attributes,
                                                           FindState& state) {
  std::optional<DirEntry> found;
  const bool ok = guarded(driveOfPath(pattern), true, [&] {
    DosResult<DirEntry> result = dos_.findFirst(pattern, attributes, state);
    if (result.ok()) found = std::move(result.value);
    return result.ok();
  });
  return ok ? found : std::nullopt;
}

// Does not arm the recovery, so the code in state_ is still that of the operation before.
std::optional<DirEntry> CheckedFileAccess::checkedFindNext(FindState& state) {
  // The matches were gathered by the first search: no disk access here.
  DosResult<DirEntry> result = dos_.findNext(state);
  if (!result.ok()) return std::nullopt;
  return std::move(result.value);
}

}  // namespace kestril
