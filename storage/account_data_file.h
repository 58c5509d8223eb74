#pragma once
// The account data file (".KCH"): an array of 96-byte records, record 0
// the header, records 1 .. N the data. Records are never removed; freed
// ones are reused through two free lists. Every file operation goes
// through the checked file access, so a failure has been reported to the
// user by the time an operation here answers false.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "storage/account_header.h"
#include "storage/checked_file.h"
#include "storage/record_bytes.h"

namespace kestril {

class Bios;
class ChangeClock;

inline constexpr std::string_view kNotAnAccount = "Not a valid Kestril account.";
inline constexpr std::string_view kDiskProblem = "Disk problem.  Switch to backup data disk.";
inline constexpr std::string_view kInsertDataDisk = "Please insert your current Data Disk.";
// Shown when another program has the account open.
inline constexpr std::string_view kAccountInUse = "This account is in use by another program.";
inline constexpr std::string_view kAccountInUseHint = "Close it there, then open it here again.";
// Shown when no record number is left for a new record.
inline constexpr std::string_view kAccountFull = "This account has no room for more records.";

// On fixed disks the header is written at every fifth completed change.
inline constexpr int kCommitInterval = 5;
// A full data-disk check is skipped when the last one is this recent.
inline constexpr std::uint32_t kDiskCheckTicks = 50;

// True when a data directory on drive `letter` is on a floppy disk: its
// position (A = 0) is below the floppy count, or it is B with one floppy.
[[nodiscard]] bool isRemovableDataDrive(char letter, int floppyCount);

class AccountDataFile {
 public:
  AccountDataFile(CheckedFileAccess& files, Bios& bios, ChangeClock& clock);
  ~AccountDataFile();  // releases the account without writing
  AccountDataFile(const AccountDataFile&) = delete;
  AccountDataFile& operator=(const AccountDataFile&) = delete;

  // Opens `basePath` + ".KCH" for reading and writing, reads the header and
  // checks the magic: a short file or a wrong magic shows "Not a valid
  // Kestril account.". N comes from the file size (a partial record at
  // the end is ignored). In removable data disk mode every access is
  // preceded by a full data-disk check and every change commits at once.
  // First the account is held: a handle of its own on the data file that
  // denies every other handle writing, kept until release() (also while
  // the file is closed between accesses), so that no other program can
  // write the account while it is open here. When another program holds
  // it, a box says the account is in use. A hold of the same file is kept
  // from an earlier open; on failure nothing stays open.
  [[nodiscard]] bool open(std::string_view basePath, bool removableMode);
  // Closes the file (if open) without writing anything; the account stays
  // held.
  void closeFile();
  // Closes the file and gives up the hold.
  void release();
  [[nodiscard]] bool isFileOpen() const { return file_.isOpen(); }

  [[nodiscard]] std::uint32_t recordCount() const { return recordCount_; }
  [[nodiscard]] AccountHeader& header() { return header_; }
  [[nodiscard]] const std::string& path() const { return path_; }
  // The companion file's path: the data file's path with its last two
  // characters replaced ("ix" for the speedup file, "ml" for the list).
  [[nodiscard]] std::string companionPath(std::string_view lastTwo) const;
  [[nodiscard]] bool removableMode() const { return removable_; }

  // Reads `count` consecutive records from `first` into `buffer` with
  // one large read. REQUIRES: buffer.size() >= count * kRecordSize.
  [[nodiscard]] bool readRecords(RecordNumber first, std::size_t count, std::span<std::uint8_t> buffer);
  // The matching write. The caller has prepared each record for disk
  // (prepareForDisk). The first write after opening renews the header's
  // stamp on disk first, so that a speedup file saved earlier can never
  // pass for current once the records have changed. A failed append
  // takes back the record numbers it was to fill.
  [[nodiscard]] bool writeRecords(RecordNumber first, std::size_t count, std::span<const std::uint8_t> buffer);

  // Free lists. The allocators answer 0 after a failure (reported).
  [[nodiscard]] RecordNumber allocateRecord();
  [[nodiscard]] RecordNumber allocatePair();
  // Writes record `number` (or the pair from it) as Free and pushes it.
  [[nodiscard]] bool releaseRecord(RecordNumber number);
  [[nodiscard]] bool releasePair(RecordNumber first);
  // The free-list heads and N, to be put back when a change is abandoned.
  struct Allocation {
    RecordNumber freeRecordHead = 0, freePairHead = 0;
    std::uint32_t recordCount = 0;
  };
  [[nodiscard]] Allocation allocationState() const;
  void restoreAllocation(const Allocation& saved);

  // Called after every completed change: writes the header with a new
  // stamp when the commit policy says so (every fifth call on fixed disks,
  // every call in removable mode, never while suspended or when nothing
  // was written since the last commit). A failure keeps the old stamp and
  // shows "Disk problem.  Switch to backup data disk." unless a write-
  // protected disk was already reported.
  [[nodiscard]] bool commitHeader();
  // Writes the header now with a new stamp, and closes the file.
  [[nodiscard]] bool writeHeaderAndClose();
  // Writes the header as it is, keeping the stamp (after a rebuild).
  [[nodiscard]] bool rewriteHeader();
  // The switch of the commit policy: the settings block's flag, cleared
  // while reconciliation and check printing make bulk updates and set again
  // afterwards, at start and by a recovery. Until a switch is given,
  // commits are on.
  void useCommitSwitch(const bool& headerCommitsOn) { commitsOn_ = &headerCommitsOn; }
  // Called whenever the header got a new stamp on disk: the speedup
  // index no longer matches it.
  void setStampChangedHook(std::function<void()> hook) { stampChanged_ = std::move(hook); }
  // The speedup file was just saved against the current stamp: the next
  // write of a record renews the stamp on disk first.
  void requireNewStamp() { stampRenewed_ = false; }
  [[nodiscard]] bool writesPending() const { return writesSinceCommit_ > 0; }
  [[nodiscard]] int commitCount() const { return commitCount_; }

  // Makes sure the disk in the drive holds this account (compares the
  // stamp on disk with the one in memory after five commits, or always in
  // removable mode, at most every 50 timer steps); asks "Please insert
  // your current Data Disk." until it does or the user cancels (false).
  // Leaves the file open.
  [[nodiscard]] bool verifyDataDisk();
  // Makes the next check a full one however recent the last was (the user
  // may have changed disks meanwhile).
  void checkDiskNextTime();

  CheckedFileAccess& files() { return files_; }

 private:
  [[nodiscard]] bool hold();
  [[nodiscard]] bool seekRecord(std::uint32_t number);
  [[nodiscard]] bool writeHeaderBytes();
  [[nodiscard]] bool reopen();
  [[nodiscard]] bool stampOnDiskMatches();
  [[nodiscard]] bool writeNewStamp();
  [[nodiscard]] bool isFree(RecordNumber number, RecordBytes& record);
  void stampChanged();

  CheckedFileAccess& files_;
  Bios& bios_;
  ChangeClock& clock_;
  CheckedFile file_;
  CheckedFile hold_;  // denies other handles writing while the account is open
  std::string path_;
  AccountHeader header_;
  std::uint32_t recordCount_ = 0;  // N
  std::uint32_t recordsInFile_ = 0;
  bool removable_ = false;
  static constexpr bool kCommitsOn = true;
  const bool* commitsOn_ = &kCommitsOn;
  bool stampRenewed_ = false;  // the header on disk got a stamp of this session
  int commitCount_ = 0;
  int writesSinceCommit_ = 0;
  std::uint32_t lastDiskCheck_ = 0;
  std::function<void()> stampChanged_;
};

}  // namespace kestril
