/*
 * Converts an index entry to its stored bytes and back; the flag byte passes through unmasked, so
 * its bookkeeping bits survive both ways.
 */
#include "storage/index_entry.h"

#include "storage/record_bytes.h"

namespace kestril {

IndexEntryBytes encodeIndexEntry(const IndexEntry& entry) {
  IndexEntryBytes bytes{};
  putIndexEntry(bytes, entry);
  return bytes;
}

IndexEntry decodeIndexEntry(std::span<const std::uint8_t> bytes) {
  return IndexEntry{getU16(bytes, indexfield::kRecord), getI32(bytes, indexfield::kAmount),
                    getU16(bytes, indexfield::kDate), bytes[indexfield::kFlags]};
}

}  // namespace kestril
