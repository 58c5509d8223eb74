// Opens an account whose data file is the input. Its stamp does not match
// the speedup file's (unless the fuzzer finds it), so the index is rebuilt
// from the input's records after the "Missing Speedup File" box; then the
// register is read and changed.
#include "tests/fuzz/fuzz_account.h"

namespace kestril::fuzz {

const std::string_view kInputPath = "C:\\DATA\\FUZZ.KCH";

void runInput(FuzzMachine& machine, std::span<const std::uint8_t>) {
  FuzzAccount& account = FuzzAccount::instance(machine);
  account.restoreAllBut(kInputPath);
  account.openAndUse();
}

}  // namespace kestril::fuzz
