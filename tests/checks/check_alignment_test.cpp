/*
 * Checks how many empty lines bring a check form into place from the position number read off it.
 * Two positions make one line, rounded down, and positions above 26 feed on into the next form.
 */
#include "checks/check_alignment.h"

#include <gtest/gtest.h>

namespace kestril {
namespace {

struct FeedCase {
  CheckStyle style;
  int position;
  int emptyLines;
  bool passesForm;
};

TEST(AlignmentFeed, LinesFedForThePositionPointedTo) {
  // Position 19 is 7 short of 26 and feeds 3 lines. Position 43 lies 42 beyond position 1 and
  // feeds the same 12, but passes a form.
  const FeedCase cases[] = {
      {CheckStyle::Regular, 26, 0, false}, {CheckStyle::Regular, 25, 0, false}, {CheckStyle::Regular, 20, 3, false},
      {CheckStyle::Regular, 19, 3, false}, {CheckStyle::Regular, 1, 12, false}, {CheckStyle::Regular, 27, 20, true},
      {CheckStyle::Regular, 28, 20, true}, {CheckStyle::Regular, 30, 19, true}, {CheckStyle::Regular, 43, 12, true},
      {CheckStyle::Voucher, 26, 0, false}, {CheckStyle::Voucher, 2, 12, false}, {CheckStyle::Voucher, 30, 40, true},
      {CheckStyle::Voucher, 86, 12, true},
  };
  for (const FeedCase& c : cases) {
    const AlignmentFeed feed = alignmentFeed(c.position, c.style);
    EXPECT_EQ(feed.emptyLines, c.emptyLines) << c.position;
    EXPECT_EQ(feed.passesForm, c.passesForm) << c.position;
  }
}

TEST(AlignmentFeed, PositionNumbersOfEachForm) {
  EXPECT_EQ(highestPosition(CheckStyle::Regular), 43);
  EXPECT_EQ(highestPosition(CheckStyle::Voucher), 86);
  EXPECT_EQ(kAlignedPosition, 26);
}

}  // namespace
}  // namespace kestril
