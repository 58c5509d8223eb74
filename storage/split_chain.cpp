// A split transaction's chain of detail records: two lines to a record,
// written from the last lines backwards so that the chain starts with
// lines 1 and 2.
#include <algorithm>

#include "storage/open_account.h"
#include "storage/problem_report.h"

namespace kestril {

std::optional<RecordNumber> OpenAccount::writeSplitLines(std::span<const SplitLine> lines) {
  RecordNumber previous = 0;
  std::size_t remaining = lines.size();
  while (remaining > 0) {
    SplitDetailRecord record;
    record.nextRecord = previous;
    if (remaining % 2 == 1) {
      record.first = lines[remaining - 1];
      remaining -= 1;
    } else {
      record.first = lines[remaining - 2];
      record.second = lines[remaining - 1];
      remaining -= 2;
    }
    record.recordNumber = data_.allocateRecord();
    if (record.recordNumber == 0) return std::nullopt;
    cache_.forget(record.recordNumber);
    if (!data_.writeRecords(record.recordNumber, 1, encodeSplitDetail(record))) return std::nullopt;
    previous = record.recordNumber;
  }
  return previous;
}

std::optional<std::vector<SplitDetailRecord>> OpenAccount::readSplitRecords(RecordNumber first, std::size_t count) {
  std::vector<SplitDetailRecord> records;
  std::vector<RecordNumber> read;
  // A chain longer than a split's lines, or one that links back into
  // itself, would be read without end or yield lines twice.
  const bool tooLong = count > kMostSplitLines;
  for (RecordNumber next = first; records.size() < splitRecordCount(count);) {
    if (tooLong || next == 0 || std::find(read.begin(), read.end(), next) != read.end()) {
      problems().internalError(kGeneralRoutine, kSplitChainShort);
      return std::nullopt;
    }
    read.push_back(next);
    const int slot = cache_.getRecords(next, 1, RecordKind::SplitDetail);
    if (slot < 0) return std::nullopt;
    records.push_back(decodeSplitDetail(cache_.slot(static_cast<std::size_t>(slot))));
    next = records.back().nextRecord;
  }
  return records;
}

std::optional<std::vector<SplitLine>> OpenAccount::readSplitLines(RecordNumber first, std::size_t count) {
  const std::optional<std::vector<SplitDetailRecord>> records = readSplitRecords(first, count);
  if (!records) return std::nullopt;
  std::vector<SplitLine> lines;
  for (const SplitDetailRecord& record : *records) {
    lines.push_back(record.first);
    if (lines.size() < count) lines.push_back(*record.second);
  }
  return lines;
}

std::vector<RecordNumber> OpenAccount::splitChainRecords(RecordNumber first, std::size_t count) {
  std::vector<RecordNumber> records;
  RecordNumber next = first;
  for (std::size_t lines = 0; lines < count && next != 0; lines += kSplitLinesPerRecord) {
    // A link back into the chain ends it: freeing a record twice would
    // loop the free list and give the record to two owners.
    if (std::find(records.begin(), records.end(), next) != records.end()) {
      problems().internalError(kGeneralRoutine, kSplitChainShort);
      break;
    }
    const int slot = cache_.getRecords(next, 1, RecordKind::SplitDetail);
    if (slot < 0) break;
    records.push_back(next);
    next = decodeSplitDetail(cache_.slot(static_cast<std::size_t>(slot))).nextRecord;
  }
  return records;
}

bool OpenAccount::releaseSplitChain(RecordNumber first, std::size_t count) {
  bool released = true;
  for (const RecordNumber link : splitChainRecords(first, count)) {
    cache_.forget(link);
    released = data_.releaseRecord(link) && released;
  }
  return released;
}

}  // namespace kestril
