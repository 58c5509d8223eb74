// Status boxes: they nest, close newest first, and tell when the user stops the work.
#include "shell/framework/status_box.h"

#include <gtest/gtest.h>

#include "shell/framework/button_sets.h"
#include "tests/shell/shell_fixture.h"

namespace kestril::test {
namespace {

using StatusBoxTest = ShellTest;

// Opens status boxes over the desktop, closes them and polls for the user's wish to stop. Open
// boxes are kept in the ring's message state, and closeStatusBox takes the newest one off, giving
// back the screen beneath. userStopped looks at one waiting event at a time, so the second test
// puts back a single event before each poll.
TEST_F(StatusBoxTest, StatusBoxesNestAndCloseNewestFirst) {
  const std::string before = row(12);
  openStatusBox(*ring, buttonset::None, "Printing", {"Page 1"});
  openStatusBoxAt(*ring, 3, "Copying", {"File KESTRIL.KCH"}, 1000, 660);
  EXPECT_TRUE(screenShows(" Printing "));
  EXPECT_TRUE(screenShows(" Copying "));
  // The first box has no buttons, so this Cancel belongs to the second.
  EXPECT_TRUE(screenShows("Cancel"));
  EXPECT_EQ(ring->messages().statusBoxes.size(), 2u);
  closeStatusBox(*ring);
  EXPECT_FALSE(screenShows(" Copying "));
  EXPECT_TRUE(screenShows(" Printing "));
  closeStatusBox(*ring);
  EXPECT_FALSE(screenShows(" Printing "));
  EXPECT_EQ(row(12), before);
  closeStatusBox(*ring);  // none left: nothing happens
  EXPECT_TRUE(ring->messages().statusBoxes.empty());
}

TEST_F(StatusBoxTest, EscSpaceOrAButtonPressStopTheWorkAndNothingElseDoes) {
  openStatusBox(*ring, 3, "Printing", {"Page 1"});
  EXPECT_FALSE(userStopped(*ring)) << "no event";
  const struct {
    Event event;
    bool stops;
  } cases[] = {
      {Event::key('x'), false},         {Event::key(keys::Enter), false}, {Event::mouse(150, 110), false},
      {Event::key(keys::Esc), true},    {Event::key(keys::Space), true},  {Event::commandEvent(-2814), true},
      {Event::mouse(3550, 2900), true},  // on the box's Cancel button: 3500..4400 x 2860..3080
  };
  for (const auto& c : cases) {
    desktop->putBackEvent(c.event);
    EXPECT_EQ(userStopped(*ring), c.stops) << "event kind " << int(c.event.kind) << " code " << c.event.code;
    // Events that do not stop the work are taken as well; an 'x' left behind would be read by the
    // next case.
    EXPECT_FALSE(userStopped(*ring)) << "the event was taken";
  }
  // Neither the command nor the click on Cancel may leave the button drawn as pressed.
  EXPECT_FALSE(ring->messages().statusBoxes.back()->form->field(0).control.pressedLook);
  EXPECT_TRUE(screenShows("Cancel"));
}

}  // namespace
}  // namespace kestril::test
