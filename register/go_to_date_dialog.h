#pragma once
// "Go to Date": one full date field, "Date to find:".
#include <optional>

#include "common/packed_date.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// Runs the dialog opened with `initial`; the date confirmed with Enter, or
// nothing for Esc. REQUIRES: `today` outlives the call.
[[nodiscard]] std::optional<PackedDate> run_go_to_date_dialog(WindowRing& ring, const PackedDate& today,
                                                              PackedDate initial);

}  // namespace kestril
