// The start-up message box: its answers per flag and its layout.
#include <string>

#include "tests/platform/desktop_fixture.h"

namespace kestril::test {
namespace {

using StartupBox = DesktopTest;

// Each box gets the same three keys, so the answer and the number of events left over show which
// key ended it.
TEST_F(StartupBox, EnterAnswersOkAndEscOnlyWhereTheFlagAllowsIt) {
  struct Case {
    int flag;
    std::uint16_t answerToEsc;  // 0: Esc is ignored and Enter answers
  };
  const Case cases[] = {
      {kStartupBoxEnterOnly, 0},
      {kStartupBoxEscAllowed, kAnswerCancel},
      {kStartupBoxCriticalError, kAnswerCancel},
      {5, 0},
  };
  for (const Case& c : cases) {
    // Where Esc answers, the Enter behind it is still queued and would otherwise reach the next
    // box.
    backend->events.clear();
    backend->pushKey('x');  // ignored by every box
    backend->pushKey(keys::Esc);
    backend->pushKey(keys::Enter);
    const std::uint16_t answer = desktop->startupMessageBox(c.flag, "Title", "Text");
    EXPECT_EQ(answer, c.answerToEsc != 0 ? c.answerToEsc : kAnswerOk) << "flag " << c.flag;
    // One event left means that Esc answered and Enter was not read; none left means the box
    // passed over Esc and took Enter.
    EXPECT_EQ(backend->events.size(), c.answerToEsc != 0 ? 1u : 0u) << "flag " << c.flag;
  }
  backend->events.clear();
  backend->pushKey(keys::Enter);
  EXPECT_EQ(desktop->startupMessageBox(kStartupBoxEscAllowed, "Title", "Text"), kAnswerOk);
}

TEST_F(StartupBox, ShowsTitleAndLinesCentredAndRestoresTheScreen) {
  desktop->moveTo(0, rowToUnits(12));
  // A row of dots gives the box something to cover, so a screen that is not restored shows up at
  // the end.
  desktop->drawString(std::string(80, '.'));
  const ScreenBuffer before = desktop->screen();
  backend->pushKey(keys::Enter);
  (void)desktop->startupMessageBox(kStartupBoxEnterOnly, "P R O B L E M",
                                   "Cannot load Kestril: Too many user-defined\ncomponents.\n\n#\x03"
                                   "Indented");
  // The box is gone when the call returns, so its look is checked on the screen the backend kept
  // while waiting for the key.
  ASSERT_EQ(backend->waitedScreens.size(), 1u);
  const ScreenBuffer& shown = backend->waitedScreens[0];
  std::string all;
  for (int row = 0; row < kScreenRows; ++row) all += shown.rowText(row) + "\n";
  EXPECT_NE(all.find(" P R O B L E M "), std::string::npos) << all;
  EXPECT_NE(all.find("Cannot load Kestril: Too many user-defined"), std::string::npos) << all;
  EXPECT_NE(all.find("components."), std::string::npos) << all;
  EXPECT_NE(all.find("   Indented"), std::string::npos) << all;
  EXPECT_NE(all.find("<OK>"), std::string::npos) << all;
  // The hash and the byte after it were turned into three blanks, so no hash may be left.
  EXPECT_EQ(all.find('#'), std::string::npos) << all;

  // The box is framed with double lines and centred.
  const std::string title = " P R O B L E M ";
  int titleRow = -1;
  for (int row = 0; row < kScreenRows; ++row)
    if (shown.rowText(row).find(title) != std::string::npos) titleRow = row;
  ASSERT_GE(titleRow, 0);
  const std::string top = shown.rowText(titleRow);
  const std::size_t left = top.find('\xC9'), right = top.rfind('\xBB');
  ASSERT_NE(left, std::string::npos);
  ASSERT_NE(right, std::string::npos);
  // Compares the free columns on both sides. Borders at 10 and 68 leave 10 and 11, which passes,
  // as an odd remainder cannot be split evenly. The smaller count is subtracted from the larger
  // because the type is unsigned.
  EXPECT_LE(left > 79 - right ? left - (79 - right) : (79 - right) - left, 1u);

  for (int row = 0; row < kScreenRows; ++row) EXPECT_EQ(desktop->screen().rowText(row), before.rowText(row));
}

TEST(TabEscapes, ControlBytesBecomeBlanksOtherHashesStay) {
  // The byte after the hash gives the number of blanks, here three. The literal is split because a
  // hex escape takes in all hex digits that follow and would swallow the 3 of "3.30".
  EXPECT_EQ(expandTabEscapes("DOS Version:#\x03"
                             "3.30"),
            "DOS Version:   3.30");
  // Split for the same reason: the A of "Account" is a hex digit.
  EXPECT_EQ(expandTabEscapes("#\x04"
                             "Account"),
            "    Account");
  EXPECT_EQ(expandTabEscapes("Check #12"), "Check #12");
  EXPECT_EQ(expandTabEscapes("ends with #"), "ends with #");
}

}  // namespace
}  // namespace kestril::test
