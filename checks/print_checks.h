#pragma once
// Print Checks: the account's checks to print, dated up to a day, printed
// on continuous check forms, with a sample check and the alignment of the
// forms on request; then the question which check printed wrongly, and
// the checks before it numbered in the register with their address blocks
// freed. The account's next check number always names the next blank
// form.
#include "checks/write_checks_context.h"

namespace kestril {

// True when checks were printed and the run ended normally.
[[nodiscard]] bool print_checks(WriteChecksContext& context);

}  // namespace kestril
