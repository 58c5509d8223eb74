#pragma once
// The transactions of an account data file read straight from its bytes,
// apart from the storage code: 96-byte records after the header record,
// the kind in byte 91; a transaction's amount at 1, date at 5, memo at
// 52, split count at 83 and first split record at 85; a split record's
// two lines at 0 and 36 (amount at 1, memo at 5) and its next record at 85.
#include <cstdint>
#include <string>
#include <vector>

namespace kestril::test {

struct DiskLine {
  std::int32_t amount = 0;
  std::string memo;
};

struct DiskTransaction {
  std::uint16_t date = 0;
  std::int32_t amount = 0;
  std::string memo;
  std::vector<DiskLine> lines;
};

inline std::int32_t diskI32(const std::string& bytes, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint8_t>(bytes[at]) |
                                   static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
                                   static_cast<std::uint8_t>(bytes[at + 2]) << 16 |
                                   static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24);
}
inline std::uint16_t diskU16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1])
                                                                               << 8);
}

// Every transaction of the file, in file order.
inline std::vector<DiskTransaction> diskTransactions(const std::string& file) {
  constexpr std::size_t kRecord = 96;
  std::vector<DiskTransaction> transactions;
  const std::size_t records = file.size() / kRecord;
  for (std::size_t number = 1; number < records; ++number) {
    const std::size_t at = number * kRecord;
    if (file[at + 91] != 1) continue;
    DiskTransaction t{.date = diskU16(file, at + 5), .amount = diskI32(file, at + 1), .memo = file.substr(at + 52, 31)};
    std::size_t next = diskU16(file, at + 85);
    for (std::size_t count = diskU16(file, at + 83); t.lines.size() < count && next != 0;) {
      const std::size_t split = next * kRecord;
      for (std::size_t half = 0; half < 2 && t.lines.size() < count; ++half)
        t.lines.push_back({diskI32(file, split + half * 36 + 1), file.substr(split + half * 36 + 5, 31)});
      next = diskU16(file, split + 85);
    }
    transactions.push_back(std::move(t));
  }
  return transactions;
}

}  // namespace kestril::test
