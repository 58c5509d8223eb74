// The two free lists of the account data file: single records (reused for
// transactions and split detail records) and pairs (for address blocks).
// The lists are hints: a head that does not lead to a Free record is
// dropped and new records are appended.
#include <algorithm>

#include "storage/account_data_file.h"

namespace kestril {

namespace {

RecordBytes freeRecord(RecordNumber number, RecordNumber next) {
  RecordBytes bytes{};
  putU16(bytes, recordfield::kNextFree, next);
  bytes[recordfield::kKind] = static_cast<std::uint8_t>(RecordKind::Free);
  putU16(bytes, recordfield::kOwnNumber, number);
  return bytes;
}

}  // namespace

bool AccountDataFile::isFree(RecordNumber number, RecordBytes& record) {
  return readRecords(number, 1, record) && isSoundRecord(record, number) && recordKindOf(record) == RecordKind::Free;
}

RecordNumber AccountDataFile::allocateRecord() {
  const RecordNumber head = header_.freeRecordHead;
  if (head != 0 && head <= recordCount_) {
    RecordBytes record{};
    if (isFree(head, record)) {
      header_.freeRecordHead = getU16(record, recordfield::kNextFree);
      return head;
    }
  }
  header_.freeRecordHead = 0;
  if (recordCount_ >= kLastRecordNumber) {
    reportProblem(files_.problems(), kAccountFull);
    return 0;
  }
  return static_cast<RecordNumber>(++recordCount_);
}

RecordNumber AccountDataFile::allocatePair() {
  const RecordNumber head = header_.freePairHead;
  if (head != 0 && head < recordCount_) {
    RecordBytes first{}, second{};
    if (isFree(head, first) && isFree(static_cast<RecordNumber>(head + 1), second)) {
      header_.freePairHead = getU16(first, recordfield::kNextFree);
      return head;
    }
    header_.freePairHead = 0;
  }
  if (recordCount_ + 2 > kLastRecordNumber) {
    reportProblem(files_.problems(), kAccountFull);
    return 0;
  }
  recordCount_ += 2;
  return static_cast<RecordNumber>(recordCount_ - 1);
}

bool AccountDataFile::releaseRecord(RecordNumber number) {
  if (!writeRecords(number, 1, freeRecord(number, header_.freeRecordHead))) return false;
  header_.freeRecordHead = number;
  return true;
}

bool AccountDataFile::releasePair(RecordNumber first) {
  std::array<std::uint8_t, 2 * kRecordSize> pair{};
  const RecordBytes head = freeRecord(first, header_.freePairHead);
  const RecordBytes tail = freeRecord(static_cast<RecordNumber>(first + 1), 0);
  std::copy(head.begin(), head.end(), pair.begin());
  std::copy(tail.begin(), tail.end(), pair.begin() + kRecordSize);
  if (!writeRecords(first, 2, pair)) return false;
  header_.freePairHead = first;
  return true;
}

AccountDataFile::Allocation AccountDataFile::allocationState() const {
  return {header_.freeRecordHead, header_.freePairHead, recordCount_};
}

void AccountDataFile::restoreAllocation(const Allocation& saved) {
  header_.freeRecordHead = saved.freeRecordHead;
  header_.freePairHead = saved.freePairHead;
  // Records already written stay counted: they are never appended over.
  recordCount_ = std::max(saved.recordCount, recordsInFile_);
}

}  // namespace kestril
