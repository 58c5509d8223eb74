/*
 * Converts the position read off a sample into a paper feed.
 */
#include "checks/check_alignment.h"

namespace kestril {

int highestPosition(CheckStyle style) { return style == CheckStyle::Regular ? 43 : 86; }

AlignmentFeed alignmentFeed(int position, CheckStyle style) {
  const int even = position % 2 == 0 ? position : position + 1;
  if (even <= kAlignedPosition) return {.emptyLines = (kAlignedPosition - even) / 2};
  // Regular check at 29: even is 30, so 21 - 2 = 19.
  return {.emptyLines = linesPerCheck(style) - (even - kAlignedPosition) / 2, .passesForm = true};
}

}  // namespace kestril
