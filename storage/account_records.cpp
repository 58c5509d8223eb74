// Recording, deleting and reading transactions and address blocks of the
// open account. Records are written at once; the index and the cache
// follow only what reached the disk.
#include <algorithm>

#include "storage/open_account.h"

namespace kestril {

std::optional<TransactionRecord> OpenAccount::readTransaction(std::size_t position) {
  const int slot = cache_.transactionAt(position);
  if (slot < 0) return std::nullopt;
  return decodeTransaction(cache_.slot(static_cast<std::size_t>(slot)));
}

bool OpenAccount::recordNewTransaction(std::size_t position, const TransactionRecord& record) {
  const AccountDataFile::Allocation saved = data_.allocationState();
  const std::size_t slot = cache_.chooseSlot();
  const RecordNumber number = data_.allocateRecord();
  if (number == 0) {
    cache_.discardSlot(slot);
    index_.removeEntry(position);
    return false;
  }
  cache_.forget(number);
  TransactionRecord numbered = record;
  numbered.recordNumber = number;
  cache_.slot(slot) = encodeTransaction(numbered);
  cache_.setBusy(slot);
  IndexEntry& entry = index_.entryAt(position);
  entry.entryRecord = static_cast<std::uint16_t>(slot);
  entry.entryFlags |= kInCacheBit;
  index_.addToBalance(entry.entryAmount);
  if (cache_.writeTransaction(slot, position, record)) return true;
  index_.addToBalance(-WideAmount(index_.entryAt(position).entryAmount));
  index_.removeEntry(position);
  data_.restoreAllocation(saved);
  return false;
}

std::optional<WideAmount> OpenAccount::deleteTransaction(std::size_t position) {
  const int found = cache_.transactionAt(position);
  if (found < 0) return std::nullopt;
  const auto slot = static_cast<std::size_t>(found);
  cache_.setBusy(slot);
  const TransactionRecord transaction = decodeTransaction(cache_.slot(slot));
  const RecordNumber number = ownNumberOf(cache_.slot(slot));
  const std::vector<RecordNumber> chain = splitChainRecords(transaction.firstSplitRecord, transaction.splitCount);
  // The transaction itself is freed first: after a cut at any later point
  // it is gone whole, and what it pointed at is merely not yet reused.
  // A freed transaction keeps its contents and becomes a Free record of the list.
  TransactionRecord freedRecord = transaction;
  freedRecord.kind = RecordKind::Free;
  freedRecord.nextFree = chain.empty() ? data_.header().freeRecordHead : chain.back();
  freedRecord.recordNumber = number;
  RecordBytes freed = encodeTransaction(freedRecord);
  if (!data_.writeRecords(number, 1, freed)) {
    cache_.slot(slot)[recordfield::kKind] = static_cast<std::uint8_t>(RecordKind::Transaction);
    return std::nullopt;
  }
  for (const RecordNumber link : chain) {
    cache_.forget(link);
    (void)data_.releaseRecord(link);
  }
  if (transaction.addressRecord != 0) (void)releaseAddressBlock(transaction.addressRecord);
  const Amount amount = index_.entryAt(position).entryAmount;
  index_.removeEntry(position);
  cache_.discardSlot(slot);
  index_.addToBalance(-WideAmount(amount));
  if (data_.commitHeader()) data_.header().freeRecordHead = number;
  return -WideAmount(amount);
}

bool OpenAccount::readAddressBlock(RecordNumber first, AddressBlock& block) {
  const int slot = cache_.getRecords(first, 2, RecordKind::AddressBlock);
  if (slot < 0) return false;
  block = decodeAddressBlock(cache_.slotBytes(static_cast<std::size_t>(slot), 2));
  return true;
}

RecordNumber OpenAccount::writeAddressBlock(RecordNumber first, const AddressBlock& block) {
  const AccountDataFile::Allocation saved = data_.allocationState();
  std::size_t slot = 0;
  if (first != 0) {
    const int found = cache_.getRecords(first, 2, RecordKind::AddressBlock);
    if (found < 0) return 0;
    slot = static_cast<std::size_t>(found);
  } else {
    slot = cache_.choosePair();
    first = data_.allocatePair();
    if (first == 0) {
      cache_.discardSlot(slot);
      cache_.discardSlot(slot + 1);
      return 0;
    }
    cache_.forget(first);
    cache_.forget(static_cast<RecordNumber>(first + 1));
  }
  const AddressBlockBytes bytes = encodeAddressBlock(block, first);
  const std::span<std::uint8_t> held = cache_.slotBytes(slot, 2);
  std::copy(bytes.begin(), bytes.end(), held.begin());
  if (!data_.writeRecords(first, 2, held)) {
    cache_.discardSlot(slot);
    cache_.discardSlot(slot + 1);
    data_.restoreAllocation(saved);
    return 0;
  }
  cache_.touch(slot);
  cache_.touch(slot + 1);
  return first;
}

bool OpenAccount::releaseAddressBlock(RecordNumber first) {
  // Only what is an address block is freed: a link to anything else is
  // damage (the warning 502), and the records it names stay as they are.
  if (cache_.getRecords(first, 2, RecordKind::AddressBlock) < 0) return false;
  cache_.forget(first);
  cache_.forget(static_cast<RecordNumber>(first + 1));
  return data_.releasePair(first);
}

}  // namespace kestril
