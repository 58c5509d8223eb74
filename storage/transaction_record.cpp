#include "storage/transaction_record.h"

#include "common/characters.h"

namespace kestril {

using namespace transactionfield;

RecordBytes encodeTransaction(const TransactionRecord& record) {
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

std::uint32_t checkNumberValue(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  std::uint32_t value = 0;
  for (; i < text.size() && is_decimal_digit(text[i]); ++i) {
    if (value > (UINT32_MAX - 9) / 10) break;
    value = value * 10 + static_cast<std::uint32_t>(text[i] - '0');
  }
  return value;
}

TransactionFlags rebuiltFlags(TransactionFlags flags, Amount amount, std::string_view checkNumber) {
  const auto kind = static_cast<TransactionFlags>(derive_transaction_kind(amount, checkNumber));
  return static_cast<TransactionFlags>((flags & kKeptFlagBits) | kind);
}

}  // namespace kestril
