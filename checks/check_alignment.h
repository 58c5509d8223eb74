#pragma once
// Aligning check forms: the user reads the position number that a sample
// check's pointer line points to on the form's margin scale (steps of half
// a line), and the paper is fed to bring the next form to position 26.
#include "checks/check_layout.h"

namespace kestril {

// Where the pointer line of a correctly aligned sample points.
inline constexpr int kAlignedPosition = 26;

// The highest position number of a form: 43 for regular checks, 86 for
// voucher checks (the lowest is 1).
[[nodiscard]] int highestPosition(CheckStyle style);

struct AlignmentFeed {
  int emptyLines = 0;
  bool passesForm = false;  // the feed moves past a whole form, which is used up
};

// The feed for a sample whose pointer line pointed to `position`: an odd
// number counts as the next even one; up to 26, (26 - p) / 2 lines; above
// it, the lines of a check less (p - 26) / 2, which passes a form.
// REQUIRES: 1 <= position <= highestPosition(style).
[[nodiscard]] AlignmentFeed alignmentFeed(int position, CheckStyle style);

}  // namespace kestril
