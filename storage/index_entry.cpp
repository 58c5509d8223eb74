#include "storage/index_entry.h"

#include "storage/record_bytes.h"

namespace kestril {

IndexEntryBytes encodeIndexEntry(const IndexEntry& entry) {
  IndexEntryBytes bytes{};
  putU16(bytes, indexfield::kRecord, entry.entryRecord);
  putI32(bytes, indexfield::kAmount, entry.entryAmount);
  putU16(bytes, indexfield::kDate, entry.entryDate);
  bytes[indexfield::kFlags] = entry.entryFlags;
  return bytes;
}

IndexEntry decodeIndexEntry(std::span<const std::uint8_t> bytes) {
  return IndexEntry{getU16(bytes, indexfield::kRecord), getI32(bytes, indexfield::kAmount),
                    getU16(bytes, indexfield::kDate), bytes[indexfield::kFlags]};
}

}  // namespace kestril
