#pragma once
// A small made account whose files a fuzz target replaces one at a time
// by its input, as the account C:\DATA\FUZZ: the account is opened through the real code
// (rebuilding or loading the index, preloading the cache, checking the
// memorized list), every transaction is read with its split lines and
// address, and one check is recorded and deleted again. The made files are
// written back before every run, so runs do not depend on each other.
#include <string_view>
#include <vector>

#include "tests/fuzz/fuzz_machine.h"

namespace kestril::fuzz {

inline constexpr std::string_view kAccountBase = "C:\\DATA\\FUZZ";

class FuzzAccount {
 public:
  static FuzzAccount& instance(FuzzMachine& machine);

  // Writes the made account's files as those of C:\DATA\FUZZ, all but the
  // one at `input`.
  void restoreAllBut(std::string_view input);
  // The change stamp of the made data file.
  [[nodiscard]] std::uint32_t stamp() const;
  // Opens the account, uses it as the register would, and closes it
  // without writing. A fatal error (shown, then thrown to the program's
  // recovery point) ends the use like any other failure.
  void openAndUse();

 private:
  explicit FuzzAccount(FuzzMachine& machine);

  FuzzMachine& machine_;
  std::vector<std::uint8_t> dataFile_, speedupFile_, listFile_;
};

}  // namespace kestril::fuzz
