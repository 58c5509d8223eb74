// Opens the input as an account data file and reads every record through
// the record layouts, then asks the free lists for records.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "storage/account_data_file.h"
#include "storage/address_block.h"
#include "storage/change_clock.h"
#include "storage/split_detail.h"
#include "storage/transaction_record.h"
#include "tests/fuzz/fuzz_machine.h"

namespace kestril::fuzz {

const std::string_view kInputPath = "C:\\DATA\\FUZZ.KCH";

namespace {

constexpr std::string_view kBasePath = "C:\\DATA\\FUZZ";
// Records read at a time.
constexpr std::size_t kChunk = 64;

void decodeRecord(std::span<const std::uint8_t> record) {
  switch (recordKindOf(record)) {
    case RecordKind::Transaction: {
      const TransactionRecord transaction = decodeTransaction(record);
      (void)checkNumberValue(transaction.checkNumber);
      (void)rebuiltFlags(transaction.flags, transaction.amount, transaction.checkNumber);
      break;
    }
    case RecordKind::SplitDetail:
      (void)decodeSplitDetail(record);
      break;
    default:
      break;
  }
}

void readEveryRecord(AccountDataFile& data) {
  std::vector<std::uint8_t> buffer(kChunk * kRecordSize);
  for (std::uint32_t first = 1; first <= data.recordCount(); first += kChunk) {
    const std::size_t count = std::min<std::size_t>(kChunk, data.recordCount() - first + 1);
    if (!data.readRecords(static_cast<RecordNumber>(first), count, buffer)) return;
    for (std::size_t i = 0; i < count; ++i) decodeRecord(std::span(buffer).subspan(i * kRecordSize, kRecordSize));
    // Address blocks are record pairs.
    for (std::size_t i = 0; i + 1 < count; ++i)
      if (recordKindOf(std::span(buffer).subspan(i * kRecordSize, kRecordSize)) == RecordKind::AddressBlock)
        (void)decodeAddressBlock(std::span(buffer).subspan(i * kRecordSize, 2 * kRecordSize));
  }
}

}  // namespace

void runInput(FuzzMachine& machine) {
  ChangeClock clock(0, 0);
  AccountDataFile account(machine.files(), machine.tool().bios(), clock);
  if (!account.open(kBasePath, false)) return;
  readEveryRecord(account);
  const AccountDataFile::Allocation before = account.allocationState();
  const RecordNumber single = account.allocateRecord();
  const RecordNumber pair = account.allocatePair();
  require(single <= account.recordCount() && (pair == 0 || pair + 1u <= account.recordCount()));
  account.restoreAllocation(before);
  account.closeFile();
}

}  // namespace kestril::fuzz
