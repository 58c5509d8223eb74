#pragma once
// The transaction records of a data file as its bytes lie on disk, read
// without the storage code's index or cache.
#include <cstdint>
#include <string_view>
#include <vector>

#include "storage/record_bytes.h"
#include "storage/transaction_record.h"

namespace kestril::test {

// The transaction records of the file's bytes, in file order (the header
// record and the records of other kinds left out).
inline std::vector<TransactionRecord> transactionRecordsIn(std::string_view dataFile) {
  std::vector<TransactionRecord> records;
  for (std::size_t offset = kRecordSize; offset + kRecordSize <= dataFile.size(); offset += kRecordSize) {
    const TransactionRecord decoded =
        decodeTransaction({reinterpret_cast<const std::uint8_t*>(dataFile.data() + offset), kRecordSize});
    if (decoded.kind == RecordKind::Transaction) records.push_back(decoded);
  }
  return records;
}

// The amounts of those records, summed.
inline WideAmount transactionAmountsIn(std::string_view dataFile) {
  WideAmount sum;
  for (const TransactionRecord& record : transactionRecordsIn(dataFile)) sum += record.amount;
  return sum;
}

}  // namespace kestril::test
