#pragma once
// The checked file access: every file operation of the main program goes
// through here. Each operation arms the disk-error recovery for its drive,
// performs the DOS call and fails (false) after any problem: a critical
// error the user did not retry, an error DOS reported, or fewer bytes moved
// than asked. By the time a caller sees false the user has been told,
// through the ProblemReport the access was made with.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/machine/dos.h"
#include "storage/problem_report.h"
#include "storage/recovery.h"

namespace kestril {

class Bios;

// The handle of a file opened through the checked access.
struct CheckedFile {
  int drive = 0;    // of its path: 1 = A:, 0 = the current drive
  int handle = -1;  // the DOS handle; -1 when not open
  bool isOpen() const { return handle >= 0; }
};

// What the critical-error handler and the checked operations share.
struct CriticalErrorState {
  int code = 0;              // 0 = none, else the critical-error code + 1
  int drive = 0;             // of the current operation
  bool printerMode = false;  // the current operation is a printer operation
  bool mayCancel = false;    // its critical-error box may offer Cancel
  bool boxesOn = true;       // off while probing for files
  bool diskFull = false;     // the last write came up short without a critical error
};

// How an open with a share mode ended.
enum class SharedOpen : std::uint8_t {
  Opened,
  InUse,   // another handle of the file refused it (nothing was shown)
  Failed,  // any other failure, reported as for checkedOpen
};

// The fatal error of an open that found no handle free.
inline constexpr std::string_view kTooManyFilesOpen = "Too many files open.  Please increase FILES= in CONFIG.SYS.";

// Internal error 100: an operation was given a file that is not open.
inline constexpr int kNoFileGiven = 100;

class CheckedFileAccess {
 public:
  // Without a BIOS there are no single-floppy disk prompts.
  CheckedFileAccess(Dos& dos, ProblemReport& problems, Bios* bios = nullptr);
  ~CheckedFileAccess();
  CheckedFileAccess(const CheckedFileAccess&) = delete;
  CheckedFileAccess& operator=(const CheckedFileAccess&) = delete;

  // Installs the program's critical-error handler with DOS (and puts the
  // previous one back on destruction or uninstall()). Until then a critical
  // error fails the operation without a box.
  void install();
  void uninstall();
  bool installed() const { return installed_; }

  // Called for the fatal errors of file access (too many open files); it
  // must not return. By default it is ProblemReport::fatal.
  using FatalErrorHandler = std::function<void(std::string_view text)>;
  void setFatalErrorHandler(FatalErrorHandler handler) { fatalError_ = std::move(handler); }

  // Arms the disk-error recovery for an operation on `drive` (0 = the
  // current drive, 1 = A:, 255 = the printer); on a one-floppy machine asks
  // for the disk of drive A: or B: when the drive stands for the other one.
  // False when the user cancelled that prompt. After it, a critical error
  // the user does not retry throws DiskErrorRecovery out of the DOS call:
  // the caller catches it where the operation fails (guarded() does both).
  [[nodiscard]] bool armDiskErrorRecovery(int drive, bool mayCancel);

  // Arms for `drive` and runs `operation` (a callable giving bool); false
  // when arming failed, the recovery was used, the operation failed or a
  // critical error is left recorded.
  template <typename Operation>
  [[nodiscard]] bool guarded(int drive, bool mayCancel, Operation&& operation);

  [[nodiscard]] bool checkedOpen(std::string_view path, CheckedFile& file, bool mayCancel);  // read and write
  [[nodiscard]] bool checkedOpenMode(std::string_view path, OpenMode mode, CheckedFile& file, bool mayCancel);
  // The same with a share mode (the others share in compatibility mode).
  // A refusal by another handle of the file is left to the caller to tell.
  [[nodiscard]] SharedOpen checkedOpenShared(std::string_view path, OpenMode mode, ShareMode share, CheckedFile& file,
                                             bool mayCancel);
  [[nodiscard]] bool checkedCreate(std::string_view path, CheckedFile& file, bool mayCancel);
  [[nodiscard]] bool checkedRead(CheckedFile& file, std::span<std::uint8_t> buffer, bool mayCancel);
  [[nodiscard]] bool checkedWrite(CheckedFile& file, std::span<const std::uint8_t> data, bool mayCancel);
  // The same for large transfers, moved in pieces of 64,000 bytes.
  [[nodiscard]] bool checkedReadLarge(CheckedFile& file, std::span<std::uint8_t> buffer, bool mayCancel);
  [[nodiscard]] bool checkedWriteLarge(CheckedFile& file, std::span<const std::uint8_t> data, bool mayCancel);
  // `position` receives the new file position when given.
  [[nodiscard]] bool checkedSeek(CheckedFile& file, std::int32_t offset, SeekOrigin origin, bool mayCancel,
                                 std::uint32_t* position = nullptr);
  // Frees the handle whatever the result.
  bool checkedClose(CheckedFile& file);
  // Truncates the file at its current position (a write of zero bytes).
  [[nodiscard]] bool checkedTruncate(CheckedFile& file, bool mayCancel);
  [[nodiscard]] bool checkedRemove(std::string_view path, bool mayCancel);
  [[nodiscard]] bool checkedRename(std::string_view from, std::string_view to, bool mayCancel);
  // Renames the file `from` over `to` in one step (Dos::replace).
  [[nodiscard]] bool checkedReplace(std::string_view from, std::string_view to, bool mayCancel);
  // Removes without critical-error boxes: for clearing up after a failure
  // the user has been told of already. False when it did not go.
  bool removeQuietly(std::string_view path);

  // guarded() for the drive of `path` with critical-error boxes off: a
  // critical error fails the operation without asking.
  [[nodiscard]] bool quietly(std::string_view path, const std::function<bool()>& operation);

  // Probes without critical-error boxes: true when the file opens read-only.
  [[nodiscard]] bool fileExists(std::string_view path);
  // Probes the same way: true when anything has the name, a file, a
  // directory or a link DOS does not follow, so that no file can be
  // created there until it is removed.
  [[nodiscard]] bool nameInUse(std::string_view path);
  // Bytes free on the drive of `path`; -1 on error.
  std::int64_t checkedFreeSpace(std::string_view path);
  // The first or next match; nothing when there is none or after a critical error.
  std::optional<DirEntry> checkedFindFile(std::string_view pattern, std::uint8_t attributes, FindState& state);
  std::optional<DirEntry> checkedFindNext(FindState& state);

  CriticalErrorState& criticalState() { return state_; }
  ProblemReport& problems() { return problems_; }
  bool diskFull() const { return state_.diskFull; }
  void clearDiskFull() { state_.diskFull = false; }
  Dos& dos() { return dos_; }

 private:
  // Internal error 100 when `file` is not open.
  [[nodiscard]] bool hasFile(const CheckedFile& file);
  // Opens or creates through `dosOpen`; frees the handle on failure.
  [[nodiscard]] bool openHandle(std::string_view path, CheckedFile& file, bool mayCancel,
                                const std::function<DosResult<int>()>& dosOpen);
  [[nodiscard]] bool transfer(CheckedFile& file, std::size_t count, bool mayCancel,
                              const std::function<DosResult<std::size_t>()>& move, bool writing);

  Dos& dos_;
  ProblemReport& problems_;
  Bios* bios_;
  CriticalErrorState state_;
  Dos::CriticalErrorHandler previousHandler_;
  FatalErrorHandler fatalError_;
  bool installed_ = false;
};

template <typename Operation>
bool CheckedFileAccess::guarded(int drive, bool mayCancel, Operation&& operation) {
  if (!armDiskErrorRecovery(drive, mayCancel)) return false;
  try {
    return operation() && state_.code == 0;
  } catch (const DiskErrorRecovery&) {
    return false;
  }
}

}  // namespace kestril
