#pragma once
// A dialog of one full date field: "Go to Date" and "Transaction Group
// Date".
#include <optional>
#include <string_view>

#include "common/packed_date.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/window_ring.h"

namespace kestril {

struct DateDialog {
  std::string_view title;
  std::string_view label;
  int helpNumber = 0;
};

inline constexpr DateDialog kGoToDateDialog{"Go to Date", "Date to find:", help::kGoToDate};

// Runs the dialog opened with `initial`; the date confirmed with Enter, or
// nothing for Esc. REQUIRES: `today` outlives the call.
[[nodiscard]] std::optional<PackedDate> run_date_dialog(WindowRing& ring, const PackedDate& today, PackedDate initial,
                                                        const DateDialog& dialog);

}  // namespace kestril
