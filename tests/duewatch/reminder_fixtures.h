#pragma once
// K.CNF and K.DIR fixtures for the reminder's tests, written byte by byte
// from the file layouts.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/packed_date.h"

namespace kestril::duewatch::test {

inline void putWord(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// K.CNF: version word at 0, the data directory NUL-terminated from 9, the
// days in advance at 64; `size` bytes in all (966 for a whole file).
inline std::vector<std::uint8_t> settingsFile(std::string_view dataDirectory, std::int16_t remindDays,
                                              std::uint16_t version = 2359, std::size_t size = 966) {
  std::vector<std::uint8_t> bytes(std::max<std::size_t>(size, 66), 0);
  putWord(bytes, 0, version);
  for (std::size_t i = 0; i < dataDirectory.size(); ++i) bytes[9 + i] = static_cast<std::uint8_t>(dataDirectory[i]);
  putWord(bytes, 64, static_cast<std::uint16_t>(remindDays));
  bytes.resize(size);
  return bytes;
}

struct DirectoryEntry {
  std::string name;  // up to 8 characters
  PackedDate nextCheck = 0;
  PackedDate nextGroup = 0;
};

// K.DIR: 36 bytes per entry: the name blank padded to 8, 20 blanks of
// description, size in K at 28, file date at 30, next check at 32, next
// group at 34.
inline std::vector<std::uint8_t> directoryFile(const std::vector<DirectoryEntry>& entries) {
  std::vector<std::uint8_t> bytes;
  for (const auto& entry : entries) {
    std::vector<std::uint8_t> record(36, ' ');
    for (std::size_t i = 0; i < entry.name.size() && i < 8; ++i) record[i] = static_cast<std::uint8_t>(entry.name[i]);
    putWord(record, 28, 1);
    putWord(record, 30, make_packed_date(2026, 11, 2));
    putWord(record, 32, entry.nextCheck);
    putWord(record, 34, entry.nextGroup);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

inline std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace kestril::duewatch::test
