#pragma once
// The dialogs of a check print run: "Print Checks" (the check-through
// date, the starting number and the kind of forms), "Sample Check" (the
// position number the pointer line points to) and "Did checks print OK?"
// (the first check that printed wrongly).
#include <cstdint>
#include <optional>

#include "checks/check_layout.h"
#include "checks/check_numbers.h"
#include "common/packed_date.h"
#include "shell/framework/window_ring.h"

namespace kestril {

struct PrintChecksChoice {
  enum class Action : std::uint8_t { Print, Sample, Cancel };
  Action action = Action::Cancel;
  PackedDate throughDate = 0;
  std::int32_t startingNumber = kFallbackStartingNumber;
  CheckStyle style = CheckStyle::Regular;
};

// The dialog opened on `throughDate`, the account's next check number and
// its check style. REQUIRES: `today` outlives the call.
[[nodiscard]] PrintChecksChoice runPrintChecksDialog(WindowRing& ring, const PackedDate& today, PackedDate throughDate,
                                                     std::int32_t nextNumber, CheckStyle style);

// The position number typed; nothing for Cancel or for OK with no number.
[[nodiscard]] std::optional<int> runSampleCheckDialog(WindowRing& ring, CheckStyle style);

// How many of the run's checks printed correctly.
[[nodiscard]] std::size_t runChecksPrintedDialog(WindowRing& ring, const PrintedChecks& run);

}  // namespace kestril
