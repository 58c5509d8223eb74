/*
 * Puts a record's shared bytes into their on-disk form, in the caller's own buffer.
 */
#include "storage/record_bytes.h"

namespace kestril {

void prepareForDisk(std::span<std::uint8_t> record, RecordNumber number) {
  putU16(record, recordfield::kOwnNumber, number);
  putU16(record, recordfield::kUseStamp, 0);
  // 0x81 becomes 0x01.
  record[recordfield::kKind] &= static_cast<std::uint8_t>(~kBusyKindBit);
}

}  // namespace kestril
