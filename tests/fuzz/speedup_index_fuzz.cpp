// Opens an account whose speedup file is the input. Most inputs are given
// the data file's stamp, so that their entries are loaded, validated and
// matched against the preloaded records instead of being rebuilt; then the
// register is read and changed.
#include <vector>

#include "storage/record_bytes.h"
#include "tests/fuzz/fuzz_account.h"

namespace kestril::fuzz {

const std::string_view kInputPath = "C:\\DATA\\FUZZ.KIX";

namespace {

// Inputs whose fifth byte is odd keep their own stamp.
constexpr std::size_t kKeepStampByte = 4;

}  // namespace

void runInput(FuzzMachine& machine, std::span<const std::uint8_t> input) {
  FuzzAccount& account = FuzzAccount::instance(machine);
  account.restoreAllBut(kInputPath);
  if (input.size() > kKeepStampByte && input[kKeepStampByte] % 2 == 0) {
    std::vector<std::uint8_t> stamped(input.begin(), input.end());
    putU32(stamped, 0, account.stamp());
    machine.writeInput(kInputPath, stamped);
  }
  account.openAndUse();
}

}  // namespace kestril::fuzz
