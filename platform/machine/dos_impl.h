#pragma once
// The state behind Dos, shared by the files that implement it.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/dos.h"
#include "platform/machine/dos_paths.h"
#include "platform/machine/profile.h"

namespace kestril {

// How an operation uses its drive; it decides which faults apply.
enum class Access : std::uint8_t {
  Look,    // finds or opens entries
  Read,    // reads file data
  Change,  // writes, creates, removes, renames
};

struct OpenFile {
  enum class Kind : std::uint8_t { File, Console, Null, Printer };
  Kind kind = Kind::File;
  int fd = -1;     // File: the host descriptor
  char drive = 0;  // File: its drive letter
  OpenMode mode = OpenMode::ReadWrite;
  std::uint64_t position = 0;
  int printerPort = 0;                         // Printer: 0 = LPT1
  bool changed = false;                        // File: created or written; stamped at close
  ShareMode share = ShareMode::Compatibility;  // File: what it denies other handles
  std::optional<FileStamp> givenStamp;         // File: set by setFileStamp, kept at close
};

// A DOS path with the host entry it names.
struct Located {
  dospath::DosPath dos;
  dospath::HostEntry host;
};

struct Dos::Impl {
  explicit Impl(Machine& machine);

  Machine& machine;
  MachineProfile& profile;
  CriticalErrorHandler handler;
  FaultPlan faults;
  char currentDrive = 'C';
  std::map<char, std::string> directories;       // current directory per drive, "KESTRIL\DATA"
  std::vector<std::optional<OpenFile>> handles;  // by handle number; FILES entries
  std::map<char, std::uint64_t> usedBytes;       // bytes used per drive, counted once

  std::string directoryOf(char drive) const;
  const DriveProfile* drive(char letter) const;
  // 0 = A: ...; nullopt when no such drive.
  std::optional<char> letterOf(int driveNumber) const;

  // Parses `path`; InvalidDrive when its drive does not exist.
  DosResult<dospath::DosPath> parse(std::string_view path, bool wildcardLast = false) const;
  // Parses `path`, runs the critical-error protocol for its drive and
  // finds its host entry.
  DosResult<Located> locate(std::string_view path, Access access);
  DosResult<dospath::HostEntry> lookup(const dospath::DosPath& path) const;
  // The same without touching the drive's faults (for the machine's own use).
  DosResult<Located> locateQuietly(std::string_view path) const;

  // Faults (dos_faults.cpp). guard runs the critical-error protocol: while
  // the drive has a fault for `access`, the handler is asked; Retry looks
  // again, anything else fails the operation with FailedByHandler.
  DosStatus guard(char drive, Access access);
  // guard for one write of file data: also counts it for the write-fault plan.
  DosStatus guardFileWrite(char drive);
  // Sends one byte to the printer port, through the critical-error
  // protocol while the printer is not ready or does not take it.
  DosStatus printByte(int port, std::uint8_t byte);
  // Every change of a file passes here first: it throws PowerCut when the
  // plan's cut has come.
  void passPowerCut();

  // Rename (dos_directory.cpp); with `replacing`, an existing file `to`
  // that is not read-only is replaced.
  DosStatus moveEntry(std::string_view from, std::string_view to, bool replacing);

  // Space (dos_drives.cpp).
  std::uint64_t capacity(char drive) const;
  bool writeProtected(char drive) const;
  std::uint64_t freeBytes(char drive);
  void grew(char drive, std::uint64_t bytes);
  void shrank(char drive, std::uint64_t bytes);
  // Free bytes, or with `total` the capacity, of a drive numbered as DOS's
  // space functions number it (0 = the current drive, 1 = A:).
  DosResult<std::uint64_t> space(int driveNumber, bool total);

  // Sharing (dos_sharing.cpp). Gives a handle about to be opened on the
  // host descriptor `fd` its share mode, placing its locks on `fd`:
  // SharingViolation when another handle of the file denies what `mode`
  // uses, or uses what `share` denies. An open in compatibility mode is
  // not held back by this program's own handles of the file.
  DosStatus share(int fd, OpenMode mode, ShareMode share) const;
  // Whether the host file may be replaced, removed or renamed: as an open
  // for writing in compatibility mode.
  DosStatus mayChange(const std::filesystem::path& path) const;

  // Handles (dos_files.cpp).
  std::optional<int> freeHandle() const;
  OpenFile* file(int handle);
  DosResult<int> openDevice(const std::string& device);
  // Stamps a changed file with the machine's date and time (dos_clock.cpp).
  void stamp(const OpenFile& file) const;

 private:
  // The descriptor through which a compatibility-mode open on `fd` looks
  // at the file's locks: the first of this program's own handles with a
  // share mode on the same file, whose locks it then does not see; else
  // `fd` itself.
  int sharingView(int fd) const;
  std::optional<CriticalCode> faultFor(char drive, Access access) const;
  DosStatus ask(const CriticalError& error, const std::function<std::optional<CriticalCode>()>& fault);
};

}  // namespace kestril
