// Exports an account whose data file is the input, in every format, as
// kestril-export reads it: without writing anything, the index rebuilt in
// memory when the speedup file does not fit the input. Damage may end an
// export, the same way in every format, but never anything worse.
#include <optional>
#include <ostream>

#include "tests/fuzz/fuzz_account.h"
#include "tools/export/account_export.h"

namespace kestril::fuzz {

const std::string_view kInputPath = "C:\\DATA\\FUZZ.KCH";

void runInput(FuzzMachine& machine, std::span<const std::uint8_t>) {
  FuzzAccount::instance(machine).restoreAllBut(kInputPath);
  std::string error;
  const auto account = ReadOnlyAccount::open(machine.tool().dos(), kAccountBase, error);
  if (!account) return;
  std::ostream nowhere(nullptr);
  std::optional<bool> exported;
  for (const ExportFormat& format : exportFormats()) {
    const bool done = exportAccount(*account, {.format = format, .accountName = "FUZZ"}, nowhere);
    require(!exported || *exported == done);
    exported = done;
  }
}

}  // namespace kestril::fuzz
