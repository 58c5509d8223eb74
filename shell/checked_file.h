#pragma once
// The checked file access: every file operation of the main program goes
// through here. Each operation arms the disk-error recovery for its drive,
// performs the DOS call and fails (false) after any problem: a critical
// error the user did not retry, an error DOS reported, or fewer bytes moved
// than asked. By the time a caller sees false the user has been told.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/dos.h"

namespace kestril {

class WindowRing;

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

class CheckedFileAccess {
 public:
  CheckedFileAccess(Dos& dos, WindowRing& windows);

  // Installs the program's critical-error handler with DOS (and puts the
  // previous one back on destruction or uninstall()).
  void install();
  void uninstall();

  // Arms the disk-error recovery for an operation on `drive` (0 = the
  // current drive, 1 = A:, 255 = the printer); on a one-floppy machine asks
  // for the disk of drive A: or B: when the drive stands for the other one.
  // False when the user cancelled that prompt.
  [[nodiscard]] bool armDiskErrorRecovery(int drive, bool mayCancel);

  [[nodiscard]] bool checkedOpen(std::string_view path, CheckedFile& file, bool mayCancel);  // read and write
  [[nodiscard]] bool checkedOpenMode(std::string_view path, OpenMode mode, CheckedFile& file, bool mayCancel);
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

  // Probes without critical-error boxes: true when the file opens read-only.
  bool fileExists(std::string_view path);
  // Bytes free on the drive of `path`; -1 on error.
  std::int64_t checkedFreeSpace(std::string_view path);
  std::optional<DirEntry> checkedFindFile(std::string_view pattern, std::uint8_t attributes, FindState& state);
  std::optional<DirEntry> checkedFindNext(FindState& state);

  CriticalErrorState& criticalState() { return state_; }
  bool diskFull() const { return state_.diskFull; }
  void clearDiskFull() { state_.diskFull = false; }
  Dos& dos() { return dos_; }

 private:
  Dos& dos_;
  WindowRing& windows_;
  CriticalErrorState state_;
  Dos::CriticalErrorHandler previousHandler_;
  bool installed_ = false;
};

}  // namespace kestril
