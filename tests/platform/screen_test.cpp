/*
 * Checks the 80 by 25 cell buffer by writing to it and reading back row texts or single cells.
 * Text, fills and restores that reach past an edge must lose just the part outside, without
 * wrapping to another row. Saving keeps the full size of the asked area, so that the same
 * rectangle can be given to the restore.
 */
#include "platform/machine/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace kestril {
namespace {

std::string row(const ScreenBuffer& screen, int r) { return screen.rowText(r); }

TEST(ScreenBuffer, StartsBlankAndGivesRowsOf80Bytes) {
  const ScreenBuffer screen;
  EXPECT_EQ(row(screen, 0), std::string(80, ' '));
  EXPECT_EQ(screen.at(79, 24), Cell{});
}

TEST(ScreenBuffer, PutWritesTextWithItsAttributes) {
  ScreenBuffer screen;
  screen.put(3, 2, "Ab\xFE", attr::Emphasis | attr::Highlight, kWholeScreen);
  EXPECT_EQ(row(screen, 2).substr(0, 7), "   Ab\xFE ");
  EXPECT_EQ(screen.at(5, 2), (Cell{0xFE, attr::Emphasis | attr::Highlight}));
  EXPECT_EQ(screen.at(6, 2), Cell{});
}

TEST(ScreenBuffer, PutClipsToTheClipAndTheScreen) {
  ScreenBuffer screen;
  // The clip covers columns 10 to 13. Text starting in column 8 loses its first two characters
  // there, which leaves "2345".
  screen.put(8, 1, "0123456789", attr::Normal, CellRect{10, 0, 4, 5});
  EXPECT_EQ(row(screen, 1).substr(8, 8), "  2345  ");
  screen.put(-2, 3, "xyABC", attr::Normal, kWholeScreen);
  // Columns 77 to 79 take "LMN"; the rest would fall in columns 80 and 81.
  screen.put(77, 3, "LMNOP", attr::Normal, kWholeScreen);
  EXPECT_EQ(row(screen, 3), "ABC" + std::string(74, ' ') + "LMN");
  screen.put(0, 25, "gone", attr::Normal, CellRect{0, 0, 80, 30});
  // This clip is four rows high and ends with row 3, so row 4 stays blank although it is on the
  // screen.
  screen.put(0, 4, "gone", attr::Normal, CellRect{0, 0, 80, 4});
  EXPECT_EQ(row(screen, 4), std::string(80, ' '));
}

TEST(ScreenBuffer, FillStopsAtTheScreenEdge) {
  ScreenBuffer screen;
  screen.fill(CellRect{78, 23, 5, 5}, Cell{0xB0, attr::Dimmed});
  EXPECT_EQ(row(screen, 23), std::string(78, ' ') + "\xB0\xB0");
  EXPECT_EQ(row(screen, 24), std::string(78, ' ') + "\xB0\xB0");
  EXPECT_EQ(screen.at(79, 24).attributes, attr::Dimmed);
  EXPECT_EQ(row(screen, 22), std::string(80, ' '));
}

TEST(ScreenBuffer, RestorePutsBackWhatSaveTook) {
  ScreenBuffer screen;
  screen.put(0, 10, "under the window", attr::Emphasis, kWholeScreen);
  const ScreenBuffer before = screen;
  const CellRect area{2, 9, 10, 3};
  const auto saved = screen.save(area);
  ASSERT_EQ(saved.size(), 30u);
  screen.fill(area, Cell{0xDB, attr::Highlight});
  screen.restore(area, saved);
  for (int r = 0; r < kScreenRows; ++r) EXPECT_EQ(row(screen, r), row(before, r)) << "row " << r;
  EXPECT_EQ(screen.at(2, 10), before.at(2, 10));
}

TEST(ScreenBuffer, SaveAndRestoreOfAnAreaPartlyOffTheScreen) {
  ScreenBuffer screen;
  screen.fill(kWholeScreen, Cell{'#', attr::Normal});
  const CellRect area{78, 23, 4, 4};
  const auto saved = screen.save(area);
  ASSERT_EQ(saved.size(), 16u);
  EXPECT_EQ(saved[0], (Cell{'#', attr::Normal}));
  // Cells are saved row by row, so index 2 is the third column of the first row, 78 + 2.
  EXPECT_EQ(saved[2], Cell{});  // column 80 is off the screen
  screen.clear();
  screen.restore(area, saved);
  EXPECT_EQ(row(screen, 24), std::string(78, ' ') + "##");
  EXPECT_EQ(row(screen, 22), std::string(80, ' '));
}

}  // namespace
}  // namespace kestril
