/*
 * Maps a transaction record to its fixed byte layout and back, field by field. Neither direction
 * checks or derives anything: flags, split count and kind are carried as given, so whoever fills
 * the record must keep them consistent.
 */
#include "storage/transaction_record.h"

namespace kestril {

using namespace transactionfield;

RecordBytes encodeTransaction(const TransactionRecord& record) {
  // Starts zeroed, so bytes no field covers are stored as zero.
  RecordBytes bytes{};
  bytes[kFlags] = record.flags;
  putI32(bytes, kAmount, record.amount);
  putU16(bytes, kDate, record.date);
  putText(bytes, kCheckNumber, kCheckNumberWidth, record.checkNumber);
  putText(bytes, kPayee, kPayeeWidth, record.payee);
  putText(bytes, kMemo, kMemoWidth, record.memo);
  putU16(bytes, kSplitCount, record.splitCount);
  putU16(bytes, kFirstSplitRecord, record.firstSplitRecord);
  putU16(bytes, kAddressRecord, record.addressRecord);
  putU16(bytes, recordfield::kNextFree, record.nextFree);
  bytes[recordfield::kKind] = static_cast<std::uint8_t>(record.kind);
  putU16(bytes, recordfield::kOwnNumber, record.recordNumber);
  return bytes;
}

// Soundness and kind are the caller's to check first. Texts come back at full width: a check
// number encoded from "101" returns as "101" and two blanks, so the records differ under ==.
TransactionRecord decodeTransaction(std::span<const std::uint8_t> bytes) {
  return TransactionRecord{
      .flags = bytes[kFlags],
      .amount = getI32(bytes, kAmount),
      .date = getU16(bytes, kDate),
      .checkNumber = getText(bytes, kCheckNumber, kCheckNumberWidth),
      .payee = getText(bytes, kPayee, kPayeeWidth),
      .memo = getText(bytes, kMemo, kMemoWidth),
      .splitCount = getU16(bytes, kSplitCount),
      .firstSplitRecord = getU16(bytes, kFirstSplitRecord),
      .addressRecord = getU16(bytes, kAddressRecord),
      .nextFree = getU16(bytes, recordfield::kNextFree),
      .kind = recordKindOf(bytes),
      .recordNumber = ownNumberOf(bytes),
  };
}

}  // namespace kestril
