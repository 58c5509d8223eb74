/*
 * Keeps the open account's data file: reads and writes its records, maintains the header and
 * checks that the right disk is in the drive. Two handles share the path: hold_ stays open to deny
 * writing to others, while file_ is closed and reopened as needed. Record access goes through
 * verifyDataDisk, which at intervals compares the stamp on disk with header_.changeStamp, so the
 * two must stay equal. The stamp is renewed at the first write after open and again when the
 * header is committed.
 */
#include "storage/account_data_file.h"

#include <algorithm>

#include "platform/machine/bios.h"
#include "storage/change_clock.h"
#include "storage/critical_error.h"

namespace kestril {

namespace {

constexpr std::string_view kDataFileExtension = ".KCH";

}  // namespace

bool isRemovableDataDrive(char letter, int floppyCount) {
  const int position = std::toupper(static_cast<unsigned char>(letter)) - 'A';
  // A single floppy drive also answers to B, so with floppyCount 1 both A and B are removable and
  // C is not.
  return position < floppyCount || (position == 1 && floppyCount == 1);
}

AccountDataFile::AccountDataFile(CheckedFileAccess& files, Bios& bios, ChangeClock& clock)
    : files_(files), bios_(bios), clock_(clock) {}

AccountDataFile::~AccountDataFile() { release(); }

std::string AccountDataFile::companionPath(std::string_view lastTwo) const {
  return path_.substr(0, path_.size() - lastTwo.size()) + std::string(lastTwo);
}

bool AccountDataFile::open(std::string_view basePath, bool removableMode) {
  closeFile();
  const std::string path = std::string(basePath) + std::string(kDataFileExtension);
  // Opening the same path again keeps the hold, so the account is not given up in between.
  if (path != path_) release();
  path_ = path;
  if (!hold_.isOpen() && !hold()) return false;
  removable_ = removableMode;
  commitCount_ = 0;
  writesSinceCommit_ = 0;
  stampRenewed_ = false;
  lastDiskCheck_ = bios_.timerTicks();
  if (!files_.checkedOpen(path_, file_, true)) {
    release();
    return false;
  }
  std::uint32_t size = 0;
  RecordBytes bytes{};
  const bool read = files_.checkedSeek(file_, 0, SeekOrigin::End, true, &size) && size >= kRecordSize &&
                    files_.checkedSeek(file_, 0, SeekOrigin::Start, true) && files_.checkedRead(file_, bytes, true);
  if (!read || decodeAccountHeader(bytes).magic != kAccountMagic) {
    release();
    reportProblem(files_.problems(), kNotAnAccount);
    return false;
  }
  header_ = decodeAccountHeader(bytes);
  // The header is record 0 and is not counted, and a partial record at the end is dropped: ten and
  // a half records give 9.
  recordCount_ = std::min<std::uint32_t>(size / kRecordSize - 1, kLastRecordNumber);
  recordsInFile_ = recordCount_;
  return true;
}

bool AccountDataFile::hold() {
  const SharedOpen held = files_.checkedOpenShared(path_, OpenMode::ReadWrite, ShareMode::DenyWrite, hold_, true);
  if (held == SharedOpen::InUse)
    files_.problems().tell({kProblemTitle, {std::string(kAccountInUse), std::string(kAccountInUseHint)}});
  return held == SharedOpen::Opened;
}

void AccountDataFile::closeFile() {
  if (file_.isOpen()) (void)files_.checkedClose(file_);
}

void AccountDataFile::release() {
  closeFile();
  if (hold_.isOpen()) (void)files_.checkedClose(hold_);
}

bool AccountDataFile::reopen() {
  closeFile();
  return files_.checkedOpen(path_, file_, true);
}

bool AccountDataFile::seekRecord(std::uint32_t number) {
  return files_.checkedSeek(file_, static_cast<std::int32_t>(number * kRecordSize), SeekOrigin::Start, true);
}

bool AccountDataFile::readRecords(RecordNumber first, std::size_t count, std::span<std::uint8_t> buffer) {
  // The seek must follow verifyDataDisk, which may reopen the file and so lose the position.
  return verifyDataDisk() && seekRecord(first) &&
         files_.checkedReadLarge(file_, buffer.first(count * kRecordSize), true);
}

bool AccountDataFile::writeRecords(RecordNumber first, std::size_t count, std::span<const std::uint8_t> buffer) {
  // The first write after opening puts a new stamp on disk before a record changes, so files saved
  // under the old stamp no longer match.
  if (!verifyDataDisk() || (!stampRenewed_ && !writeNewStamp())) return false;
  const std::uint32_t last = first + static_cast<std::uint32_t>(count) - 1;
  if (!seekRecord(first) || !files_.checkedWriteLarge(file_, buffer.first(count * kRecordSize), true)) {
    // Takes back records that never reached the file: with 40 in the file, a failed write of 41 to
    // 43 returns recordCount_ to 40.
    if (last > recordsInFile_) recordCount_ = recordsInFile_;
    return false;
  }
  recordsInFile_ = std::max(recordsInFile_, last);
  ++writesSinceCommit_;
  return true;
}

bool AccountDataFile::writeHeaderBytes() {
  return seekRecord(0) && files_.checkedWrite(file_, encodeAccountHeader(header_), true);
}

void AccountDataFile::stampChanged() {
  if (stampChanged_) stampChanged_();
}

bool AccountDataFile::writeNewStamp() {
  const ChangeStamp old = header_.changeStamp;
  header_.changeStamp = clock_.next(bios_.timerTicks());
  if (!writeHeaderBytes()) {
    // The old stamp returns, or later disk checks would look for one that was not written.
    header_.changeStamp = old;
    return false;
  }
  stampRenewed_ = true;
  stampChanged();
  return true;
}

bool AccountDataFile::commitHeader() {
  if (!*commitsOn_ || writesSinceCommit_ == 0) return true;
  // On a fixed disk only each kCommitInterval-th call goes on; a removable disk passes each time
  // and leaves commitCount_ alone.
  if (!removable_ && ++commitCount_ % kCommitInterval != 0) return true;
  if (!verifyDataDisk()) return false;
  const ChangeStamp old = header_.changeStamp;
  header_.changeStamp = clock_.next(bios_.timerTicks());
  bool written = writeHeaderBytes();
  const bool writeProtected =
      !written && files_.criticalState().code == storedCriticalCode(CriticalCode::WriteProtected);
  // Closing makes DOS write out its buffers and the directory entry.
  if (file_.isOpen() && !files_.checkedClose(file_)) written = false;
  if (!written) {
    header_.changeStamp = old;
    if (!writeProtected) {
      reportProblem(files_.problems(), kDiskProblem);
      return false;
    }
    stampChanged();
    if (!removable_) (void)reopen();
    return false;
  }
  writesSinceCommit_ = 0;
  stampChanged();
  // On a removable disk the file stays closed, and the next verifyDataDisk reopens it and checks
  // the stamp.
  return removable_ || reopen();
}

bool AccountDataFile::writeHeaderAndClose() {
  if (!verifyDataDisk()) return false;
  const ChangeStamp old = header_.changeStamp;
  header_.changeStamp = clock_.next(bios_.timerTicks());
  bool written = writeHeaderBytes();
  if (file_.isOpen() && !files_.checkedClose(file_)) written = false;
  if (!written) {
    header_.changeStamp = old;
    return false;
  }
  writesSinceCommit_ = 0;
  stampChanged();
  return true;
}

bool AccountDataFile::rewriteHeader() { return verifyDataDisk() && writeHeaderBytes(); }

bool AccountDataFile::stampOnDiskMatches() {
  // A fresh open reads the disk that is in the drive now; the stamp is the file's first 4 bytes.
  if (!reopen()) return false;
  std::array<std::uint8_t, 4> stamp{};
  return files_.checkedRead(file_, stamp, true) && getU32(stamp, 0) == header_.changeStamp;
}

// Makes the difference in verifyDataDisk at least kDiskCheckTicks, which fails its less-than test.
void AccountDataFile::checkDiskNextTime() { lastDiskCheck_ = bios_.timerTicks() - kDiskCheckTicks; }

bool AccountDataFile::verifyDataDisk() {
  const std::uint32_t now = bios_.timerTicks();
  if (file_.isOpen()) {
    if (!removable_ && commitCount_ < kCommitInterval) {
      lastDiskCheck_ = now;
      return true;
    }
    commitCount_ = 0;
    // Each access in time restarts the interval, so the stamp is read again only after a pause.
    if (now - lastDiskCheck_ < kDiskCheckTicks) {
      lastDiskCheck_ = now;
      return true;
    }
  }
  commitCount_ = 0;
  bool asked = false;
  while (!stampOnDiskMatches()) {
    closeFile();
    asked = true;
    if (!files_.problems().ask({"", {std::string(kInsertDataDisk)}})) return false;
  }
  lastDiskCheck_ = now;
  if (asked) {
    files_.problems().diskChanged();
  }
  return true;
}

}  // namespace kestril
