// Window geometry and the life cycle of windows in the ring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/framework/draw_text.h"
#include "shell/framework/window_geometry.h"
#include "tests/shell/shell_fixture.h"

namespace kestril::test {
namespace {

// Checks the rectangle arithmetic behind windows first, then what the ring does with real ones.
// windowFrame turns a given rectangle into an inner one for the contents and an outer one for the
// frame. The ring draws windows from back to front, keeps the front one active, and clears the
// owner's pointer when a window closes. A close handler can refuse, which leaves its window in
// place. The ring tests tell windows apart by the marks their draw handlers write on the screen.
TEST(WindowGeometry, RectanglesOfTitledAndUntitledWindows) {
  const Rect given{1000, 1100, 4000, 1100};
  // A title moves the contents 62 right and 328 down and makes the outer size 136 wider and 409
  // taller: 4000 becomes 4136, 1100 becomes 1509. The wide left edge adds 100 on the left only, so
  // the right edge stays at 5136. A thin frame reaches 12 left and 27 up.
  const struct {
    const char* name;
    bool titled;
    std::uint8_t flags;
    Rect inner, outer;
  } cases[] = {
      {"titled", true, 0, {1062, 1428, 4000, 1100}, {1000, 1100, 4136, 1509}},
      {"titled, wide left edge", true, windowflag::WideLeftEdge, {1062, 1428, 4000, 1100}, {900, 1100, 4236, 1509}},
      {"untitled, framed", false, windowflag::ThinFrame, given, {988, 1073, 4024, 1154}},
      {"untitled, no frame", false, 0, given, given},
  };
  for (const auto& c : cases) {
    const WindowFrame frame = windowFrame(given, c.titled, c.flags, 0);
    EXPECT_EQ(frame.inner, c.inner) << c.name;
    EXPECT_EQ(frame.outer, c.outer) << c.name;
    EXPECT_EQ(frame.extraHeight, 0) << c.name;
  }
}

TEST(WindowGeometry, TheOuterRectangleIsKeptOnTheScreen) {
  const WindowFrame right = windowFrame({7000, 5000, 2000, 1000}, true, 0, 0);
  // The screen is 8000 x 5500 units. The frame is 2136 wide, so from 7000 it would end at 9136; it
  // is moved left to 5864, and up to 4091.
  EXPECT_EQ(right.outer, (Rect{8000 - 2136, 5500 - 1409, 2136, 1409}));
  // The contents move along with the frame, so the offsets of a titled window still hold.
  EXPECT_EQ(right.inner.x - right.outer.x, 62);
  EXPECT_EQ(right.inner.y - right.outer.y, 328);
  const WindowFrame left = windowFrame({-300, 100, 2000, 1000}, false, windowflag::ThinFrame, 0);
  // Unmoved, the frame would start at -312, which is 12 left of the given -300.
  EXPECT_EQ(left.outer.x, 0);
  EXPECT_EQ(left.inner.x, 12);
}

TEST(WindowGeometry, FieldsReachingLowerMakeTheWindowTaller) {
  const WindowFrame frame = windowFrame({1000, 1100, 4000, 1100}, true, 0, 1540);
  // The fields end at 1540 and the given height is 1100, so 440 is added to the inner and outer
  // heights alike.
  EXPECT_EQ(frame.extraHeight, 440);
  EXPECT_EQ(frame.inner.height, 1540);
  EXPECT_EQ(frame.outer.height, 1509 + 440);
}

TEST(WindowGeometry, GivenRectForGivesBackTheOuterRectangle) {
  // Lies wholly on the screen, so windowFrame does not move it and the round trip is exact. With a
  // title the given width is 2400 - 136 = 2264.
  const Rect outer{2800, 2200, 2400, 1100};
  EXPECT_EQ(windowFrame(givenRectFor(outer, true), true, 0, 0).outer, outer);
  EXPECT_EQ(windowFrame(givenRectFor(outer, false), false, windowflag::ThinFrame, 0).outer, outer);
}

class WindowRingTest : public ShellTest {
 protected:
  // A titled window whose draw handler writes `mark` on its first line.
  Window* open(Window** slot, const std::string& title, const std::string& mark, Rect rect, std::uint8_t flags = 0,
               CloseHandler close = {}, int help = -1) {
    return ring->createWindow(
        {.owner = slot,
         .rect = rect,
         .title = title,
         .flags = flags,
         .draw = [this, mark](Window& w) { drawTextAt(*desktop, w.inner.x + 100, w.inner.y, mark); },
         .close = std::move(close),
         .helpNumber = help});
  }
  Window* a = nullptr;
  Window* b = nullptr;
  Window* c = nullptr;
};

TEST_F(WindowRingTest, ShowingDrawsTheFrameTheCentredTitleAndTheContents) {
  // The frame is 42 columns wide and " Accounts " takes 10, so the title starts (42 - 10) / 2 = 16
  // columns in, at column 26.
  open(&a, "Accounts", "first line", {1000, 1100, 4000, 1100});
  // Outer rectangle 1000..5136 x 1100..2609: columns 10..51, rows 5..11.
  EXPECT_EQ(row(5).substr(26, 10), " Accounts ");
  EXPECT_NE(row(5)[10], ' ');
  EXPECT_NE(row(11)[51], ' ');
  // The mark is drawn at x 1062 + 100 = 1162 and y 1428; at 100 units a column and 220 a row that
  // is column 11, row 6.
  EXPECT_EQ(row(6).substr(11, 10), "first line");
  EXPECT_TRUE(ring->isActive(*a));
}

// A window that saves the screen under it is a dialog; the others are
// screens of their own. Their contents lie on them.
TEST_F(WindowRingTest, WindowsAndDialogsAreSurfacesOfTheirOwn) {
  open(&a, "Screen", "text", {1000, 1100, 4000, 1100});
  open(&b, "Dialog", "text", {1000, 3300, 4000, 660}, windowflag::SaveScreen);
  const ScreenBuffer& screen = desktop->screen();
  EXPECT_EQ(screen.at(11, 6).surface, Surface::Window);
  // An empty cell inside the window, to show that the surface does not depend on text being there.
  EXPECT_EQ(screen.at(40, 8).surface, Surface::Window);
  // The dialog's contents start at y 3300 + 328 = 3628, which is row 16.
  EXPECT_EQ(screen.at(11, 16).surface, Surface::Dialog);
  EXPECT_EQ(screen.at(11, 16).ch, 't');
}

TEST_F(WindowRingTest, TheScreenUnderASavingWindowComesBackWhenItCloses) {
  // Row 7 from column 20 on, inside the box opened below, which covers rows 5 to 11.
  drawTextAt(*desktop, 2000, 7 * 220, "BEHIND THE WINDOW");
  const std::string before = row(7);
  open(&a, "Box", "inside", {1000, 1100, 4000, 1100}, windowflag::SaveScreen);
  EXPECT_EQ(row(7).find("BEHIND"), std::string::npos);
  EXPECT_TRUE(ring->closeWindow(&a));
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(row(7), before);
}

TEST_F(WindowRingTest, ClosingAWindowWithoutSavedScreenRedrawsTheOnesBehind) {
  open(&a, "Back", "AAAA", {1000, 1100, 4000, 1100});
  open(&b, "Front", "BBBB", {1000, 1100, 4000, 1100});
  EXPECT_FALSE(screenShows("AAAA"));
  EXPECT_TRUE(ring->closeWindow(&b));
  // Nothing was saved under the front window, so this text is back only because the rear window's
  // draw handler ran again.
  EXPECT_TRUE(screenShows("AAAA"));
  EXPECT_FALSE(screenShows("Front"));
  EXPECT_TRUE(ring->isActive(*a));
}

TEST_F(WindowRingTest, ARefusingCloseHandlerKeepsItsWindow) {
  int askedWith = -1;
  open(&a, "Keep", "kept", {1000, 1100, 4000, 1100}, 0, [&](Window&, int argument) {
    askedWith = argument;
    return false;
  });
  EXPECT_FALSE(ring->closeWindow(&a));
  // closeWindow hands the handler 1, while closeAllWindows passes on its own argument.
  EXPECT_EQ(askedWith, 1);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(ring->isActive(*a));
}

TEST_F(WindowRingTest, CloseAllWindowsStopsAtTheFirstRefusal) {
  int askedWith = -1;
  open(&a, "Refuses", "AAAA", {1000, 1100, 4000, 1100}, 0, [&](Window&, int argument) {
    askedWith = argument;
    return false;
  });
  open(&b, "Agrees", "BBBB", {1500, 2000, 4000, 1100});
  open(&c, "Front", "CCCC", {2000, 3000, 4000, 1100});
  // Closing goes from the front to the back: the two windows in front are gone before the rear one
  // is asked, and its refusal does not bring them back.
  EXPECT_FALSE(ring->closeAllWindows(7));
  EXPECT_EQ(askedWith, 7);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(c, nullptr);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(ring->isActive(*a));
  // The root window is active when no other is shown, but it is not counted here.
  EXPECT_EQ(ring->shownWindows().size(), 1u);
  EXPECT_TRUE(screenShows("AAAA"));
  EXPECT_FALSE(screenShows("CCCC"));
}

TEST_F(WindowRingTest, CloseAllWindowsLeavesTheBareDesktop) {
  open(&a, "One", "AAAA", {1000, 1100, 4000, 1100});
  open(&b, "Two", "BBBB", {1500, 2000, 4000, 1100});
  EXPECT_TRUE(ring->closeAllWindows(0));
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(&ring->activeWindow(), &ring->root());
  for (int r = 1; r < kScreenRows; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << "row " << r;
}

TEST_F(WindowRingTest, TheActiveWindowsHelpNumberIsTheCurrentOne) {
  open(&a, "A", "", {1000, 1100, 4000, 1100}, 0, {}, 5);
  open(&b, "B", "", {1500, 2000, 4000, 1100}, 0, {}, 7);
  EXPECT_EQ(ring->currentHelpNumber(), 7);
  ring->activateWindow(*a);
  EXPECT_EQ(ring->currentHelpNumber(), 5);
  // The list runs from back to front, so activating a window moves it to the end.
  EXPECT_EQ(ring->shownWindows(), (std::vector<Window*>{b, a}));
  EXPECT_TRUE(ring->closeWindow(&a));
  EXPECT_EQ(ring->currentHelpNumber(), 7);
  EXPECT_TRUE(ring->closeWindow(&b));
  // Only the root is left, and it has no help number.
  EXPECT_EQ(ring->currentHelpNumber(), -1);
}

TEST_F(WindowRingTest, AWindowNotShownWaitsOutsideTheRing) {
  ring->createWindow({.owner = &a, .rect = {1000, 1100, 4000, 1100}, .title = "Later", .showNow = false});
  // The owner's pointer is set at creation, even though the window is not yet in the ring.
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->shown());
  EXPECT_EQ(&ring->activeWindow(), &ring->root());
  EXPECT_FALSE(screenShows("Later"));
  ring->showWindow(*a);
  EXPECT_TRUE(ring->isActive(*a));
  EXPECT_TRUE(screenShows(" Later "));
}

TEST_F(WindowRingTest, RedrawAllWindowsDrawsFromTheBackToTheFront) {
  std::vector<std::string> order;
  for (Window** slot : {&a, &b}) {
    // The draw handler captures the name by copy, because this local is gone when the handler runs
    // again later.
    const std::string name = slot == &a ? "a" : "b";
    ring->createWindow(
        {.owner = slot, .rect = {1000, 1100, 4000, 1100}, .title = name, .draw = [&order, name](Window&) {
           order.push_back(name);
         }});
  }
  // Creating the windows has already drawn them; those entries must not count as part of the
  // redraw.
  order.clear();
  ring->redrawAllWindows();
  // Both windows have the same rectangle, so the front one must be drawn last to stay visible.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST_F(WindowRingTest, PreparedControlsGetScreenPositionsAndCommandCodes) {
  const std::vector<FieldSpec> table = {labelSpec(cellRect(1, 0, 6), "Name:"), editSpec(cellRect(8, 0, 8)),
                                        buttonSpec(cellRect(2, 4, 8), "OK", kAnswerOk)};
  Window* window = openDialog(table, {1000, 1100, 4000, 660});
  ASSERT_TRUE(window->formPrepared);
  for (int i = 0; i < 3; ++i) {
    // Codes count up from -2814 by field index: -2814, -2813, -2812. The control handle has the
    // same value.
    EXPECT_EQ(window->form->field(i).control.command, i - 2814);
    EXPECT_EQ(window->form->field(i).controlHandle, i - 2814);
  }
  // Cell (2, 4) is 2 * 100 right of and 4 * 220 below the inner corner at 1062, 1428.
  EXPECT_EQ(window->form->field(2).control.rect, (Rect{1062 + 200, 1428 + 880, 800, 220}));
  // The button's row ends at 880 + 220 = 1100, below the given 660.
  EXPECT_EQ(window->extraHeight, 1100 - 660) << "the button row reaches below the given height";
  EXPECT_TRUE(screenShows("Name:"));
  EXPECT_TRUE(screenShows("<OK>"));
}

}  // namespace
}  // namespace kestril::test
