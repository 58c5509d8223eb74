#pragma once
// The "Print Register" dialog: the range of dates, the title and the two
// check boxes of the listing.
#include <optional>

#include "common/packed_date.h"
#include "reports/print_register.h"
#include "shell/framework/window_ring.h"

namespace kestril {

struct ListingRange {
  PackedDate from = 0;
  PackedDate to = 0;
};

// Shows the dialog with the dates from January 1 of `lastDate`'s year to
// `lastDate` and the title and boxes of `choices`; a to date before the
// from date says "Invalid Range" and the dialog stays. On OK the title and
// boxes go into `choices` and the range is the answer; Esc gives nothing.
[[nodiscard]] std::optional<ListingRange> ask_print_register(WindowRing& windows, const PackedDate& today,
                                                             PackedDate lastDate, PrintRegisterChoices& choices);

}  // namespace kestril
