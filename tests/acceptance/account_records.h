#pragma once
// The transaction records of an account data file as the tests compare
// them with the screen: read straight from the file's bytes.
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
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    if (byte(kKind) != 1) continue;
    std::string payee = bytes.substr(at + kPayee, kPayeeWidth);
    payee.erase(payee.find_last_not_of(' ') + 1);
    const std::uint32_t amount =
        byte(kAmount) | byte(kAmount + 1) << 8 | byte(kAmount + 2) << 16 | byte(kAmount + 3) << 24;
    found.push_back({payee, static_cast<std::int32_t>(amount)});
  }
  return found;
}

}  // namespace kestril::test
