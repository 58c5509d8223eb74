#pragma once
// The DOS services of the machine. Paths are DOS paths ("C:\KESTRIL\K.CNF",
// "K.DIR", "..\DATA"), case-insensitive 8.3 names resolved inside the
// drive's folder only: no path can reach outside it. Every file access of
// every program goes through here, so the fault plan can reach it.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/dos_types.h"
#include "platform/machine/fault_plan.h"

namespace kestril {

class Machine;

// State of a find-first/find-next search.
struct FindState {
  std::vector<DirEntry> matches;
  std::size_t next = 0;
};

class Dos {
 public:
  explicit Dos(Machine& machine);
  ~Dos();
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  // The critical-error handler (interrupt 24h). It may throw to unwind the
  // failed operation; Dos stays consistent when it does. Without a handler
  // a critical error fails the operation with FailedByHandler.
  using CriticalErrorHandler = std::function<CriticalAction(const CriticalError&)>;
  CriticalErrorHandler setCriticalErrorHandler(CriticalErrorHandler handler);  // returns the old one

  int majorVersion() const;
  int minorVersion() const;

  // Drives: 0 = A: (also for currentDirectory). Selecting a drive that does
  // not exist leaves the current one.
  int currentDrive() const;
  void selectDrive(int drive);
  int lastDrive() const;  // the number of drive letters DOS knows
  bool driveExists(int drive) const;
  DosResult<std::string> currentDirectory(int drive) const;  // "KESTRIL\DATA", no drive, no leading "\"
  DosStatus changeDirectory(std::string_view path);
  DosStatus makeDirectory(std::string_view path);
  DosStatus removeDirectory(std::string_view path);

  // Handles 0-4 are the standard devices; files get 5 and up, at most the
  // profile's FILES limit in all. The devices "CON", "NUL", "PRN" and
  // "LPT1".."LPT3" can be opened by name.
  // `share` keeps other handles of the file, in this program or in another
  // one running on the same profile, from using it in the ways it denies
  // for as long as the handle is open (it goes when the program ends in any
  // way); an open that such a handle refuses, or that would deny a use some
  // handle has, fails with SharingViolation. Compatibility-mode opens, and
  // creating, removing and renaming, are refused what other programs deny;
  // they are not held back by the program's own handles.
  DosResult<int> open(std::string_view path, OpenMode mode, ShareMode share = ShareMode::Compatibility);
  DosResult<int> create(std::string_view path, std::uint8_t attributes = 0);  // truncates
  DosResult<std::size_t> read(int handle, std::span<std::uint8_t> buffer);
  // A short count without an error means the disk is full.
  DosResult<std::size_t> write(int handle, std::span<const std::uint8_t> data);
  DosResult<std::uint32_t> seek(int handle, std::int32_t offset, SeekOrigin origin);
  DosStatus close(int handle);
  DosStatus truncate(int handle);                              // a write of zero bytes: the file ends at the position
  DosResult<DeviceInformation> deviceInformation(int handle);  // IOCTL function 4400h
  // The open file's date and time of last change (function 5700h).
  DosResult<FileStamp> fileStamp(int handle);
  // Gives the open file its date and time (function 5701h): it keeps them
  // when it is closed, instead of the machine's clock.
  DosStatus setFileStamp(int handle, FileStamp stamp);
  DosStatus remove(std::string_view path);
  // As DOS: fails with AccessDenied when `to` exists.
  DosStatus rename(std::string_view from, std::string_view to);
  // Renames the file `from` to `to`, replacing a file `to` (not read-only)
  // in one step: `to` names either the old file or the new one at every
  // moment, a power cut included.
  DosStatus replace(std::string_view from, std::string_view to);
  DosResult<std::uint8_t> attributes(std::string_view path);
  DosStatus setAttributes(std::string_view path, std::uint8_t attributes);
  int openFileCount() const;  // handles in use, the standard ones included

  // Wildcards '*' and '?' in the last element; attributes as DOS: normal
  // files always, plus hidden, system and directories when asked.
  DosResult<DirEntry> findFirst(std::string_view pattern, std::uint8_t attributes, FindState& state);
  DosResult<DirEntry> findNext(FindState& state);

  DosResult<std::uint64_t> freeSpace(int drive);   // bytes; 0 = current drive, 1 = A: (as DOS)
  DosResult<std::uint64_t> totalSpace(int drive);  // the drive's or disk's capacity; drives as freeSpace
  DosResult<std::string> volumeLabel(int drive);   // 0 = A:
  // Labels the disk (floppy) or drive; up to 11 characters, kept in the profile.
  DosStatus setVolumeLabel(int drive, std::string_view label);  // 0 = A:
  // Another disk is in floppy drive `letter` now: its space is counted
  // afresh and its current directory is the root.
  void diskChanged(char letter);

  DosDate date() const;
  DosTime time() const;
  bool setDate(const DosDate& date);  // false for a date DOS cannot hold

  // The host file a DOS path names, resolved like open() would; empty when
  // the path is invalid or leaves its drive. For the machine's own use
  // (starting programs), never for program data.
  std::string hostPath(std::string_view path) const;

  // Full DOS path of a path: "C:\KESTRIL\K.CNF", upper case.
  DosResult<std::string> fullPath(std::string_view path) const;

  FaultPlan& faults();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kestril
