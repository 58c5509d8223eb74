#pragma once
// The transaction records of an account data file as the tests compare
// them with the screen: read straight from the file's bytes, and added to
// it behind the program's back.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace kestril::test {

struct DiskTransaction {
  std::string payee;  // trailing blanks cut
  std::int32_t amount = 0;
};

// Every record of kind 1 (a transaction), in file order.
inline std::vector<DiskTransaction> transactionsOnDisk(const std::filesystem::path& dataFile) {
  constexpr std::size_t kRecord = 96, kAmount = 1, kPayee = 12, kPayeeWidth = 40, kKind = 91;
  const std::string bytes = readFile(dataFile);
  std::vector<DiskTransaction> found;
  for (std::size_t at = kRecord; at + kRecord <= bytes.size(); at += kRecord) {
    const auto byte = [&](std::size_t i) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    if (byte(kKind) != 1) continue;
    std::string payee = bytes.substr(at + kPayee, kPayeeWidth);
    payee.erase(payee.find_last_not_of(' ') + 1);
    const std::uint32_t amount =
        byte(kAmount) | byte(kAmount + 1) << 8 | byte(kAmount + 2) << 16 | byte(kAmount + 3) << 24;
    found.push_back({payee, static_cast<std::int32_t>(amount)});
  }
  return found;
}

// A transaction record without number, memo or links, not cleared and
// neither a check nor a check to print, as the data file lays it out.
inline std::string transactionRecordBytes(std::uint16_t number, std::int32_t amount, const std::string& payee,
                                          std::uint16_t packedDate) {
  std::string record(96, ' ');
  const auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) record[at + i] = static_cast<char>(value >> (8 * i));
  };
  put(0, 0x09, 1);  // the flags
  put(1, static_cast<std::uint32_t>(amount), 4);
  put(5, packedDate, 2);
  record.replace(12, payee.size(), payee);
  put(83, 0, 4);  // split count and chain
  put(87, 0, 4);  // address block and free link
  put(91, 1, 1);  // a transaction
  put(92, 0, 2);
  put(94, number, 2);
  return record;
}

// What the default machine's index budget admits for HOME with a new
// memorized list (256 bytes): with this many records the account takes no
// transaction more. A rebuild there holds more.
inline constexpr std::size_t kMostRecords = 35'029;

// Appends transactions dated `packedDate` to a data file behind the
// program's back, numbered on from its last record.
inline void appendTransactions(const std::filesystem::path& dataFile, const std::vector<DiskTransaction>& added,
                               std::uint16_t packedDate) {
  std::string bytes = readFile(dataFile);
  for (const DiskTransaction& t : added)
    bytes += transactionRecordBytes(static_cast<std::uint16_t>(bytes.size() / 96), t.amount, t.payee, packedDate);
  writeFile(dataFile, bytes);
}

}  // namespace kestril::test
