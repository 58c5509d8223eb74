// The scrolling list control: geometry, keys, clicks and scrolling.
#include "shell/framework/list_control.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "shell/framework/form_run.h"
#include "tests/shell/shell_fixture.h"

namespace kestril::test {
namespace {

// The control covers rows 5..14 from column 10: the heading on row 5,
// eight visible lines on rows 6..13 from column 11.
constexpr Rect kListRect{1000, 1100, 4000, 2200};
// Rectangles count 100 units to a column and 220 to a row, so a top of 1100 puts the heading on
// row 5 and the first line on row 6.
constexpr int kFirstRow = 6;
constexpr int kTextColumn = 11;

std::string itemName(int index) {
  char text[16];
  std::snprintf(text, sizeof text, "Item %02d", index);
  return text;
}

// Holds one list of 30 lines drawn directly on the desktop, without a form. The list stores no
// texts but asks formatLine for each line by index. A test that fills names must set lineCount to
// match, because the index is used on the vector unchecked.
class ListTest : public ShellTest {
 protected:
  ListTest() {
    list.rect = kListRect;
    list.heading = "Accounts";
    list.lineCount = 30;
    list.formatLine = [this](int index, std::string& text) { text = names.empty() ? itemName(index) : names[index]; };
  }
  void draw() { drawList(*desktop, list, false); }
  // Queues one key and runs the list until it answers. A key that moves nothing gives no answer,
  // and the list then waits for the next event, so such a key needs another one queued behind it.
  ListResult press(keys::KeyCode key) {
    backend->pushKey(key);
    return runList(*desktop, list);
  }
  // Seven characters are the full length of a text such as "Item 00".
  std::string shownLine(int visibleRow) const { return row(kFirstRow + visibleRow).substr(kTextColumn, 7); }

  ListControl list;
  std::vector<std::string> names;
};

TEST_F(ListTest, Geometry) {
  // Of the ten rows, the heading and the bottom frame row take two, which leaves 8.
  EXPECT_EQ(visibleLineCount(list), 8);
  // A height of 400 is less than two rows of 220, and the count is then 0 and not negative.
  list.rect.height = 400;
  EXPECT_EQ(visibleLineCount(list), 0);
  const struct {
    std::string heading;
    int column, length;
  } cases[] = {{"Accounts", 16, 8}, {std::string(36, 'h'), 2, 36}, {std::string(37, 'h'), 0, 36}, {"", 20, 0}};
  // In 40 columns a heading of 8 starts at (40 - 8) / 2 = 16 and one of 36 at 2. From 37 on it is
  // cut to 36 characters and starts at column 0.
  for (const auto& c : cases) {
    list.heading = c.heading;
    const HeadingPlacement place = placeHeading(list);
    EXPECT_EQ(place.column, c.column) << c.heading.size();
    EXPECT_EQ(place.length, c.length) << c.heading.size();
  }
}

TEST_F(ListTest, DrawingShowsTheHeadingAndTheVisibleLinesWithTheCurrentHighlighted) {
  list.currentLine = 2;
  draw();
  // Column 26 is the control's column 10 plus the heading's offset of 16.
  EXPECT_EQ(row(5).substr(26, 8), "Accounts");
  for (int r = 0; r < 8; ++r) EXPECT_EQ(shownLine(r), itemName(r));
  EXPECT_EQ(attributesAt(kTextColumn, kFirstRow + 2), attr::Highlight);
  EXPECT_EQ(attributesAt(kTextColumn, kFirstRow + 1), attr::Normal);
  EXPECT_NE(row(14)[10], ' ') << "the frame's bottom row stays";
}

TEST_F(ListTest, PageDownFromTheFirstLineScrollsLineEightIntoTheLastRow) {
  draw();
  EXPECT_EQ(press(keys::PgDn).answer, ListAnswer::Moved);
  EXPECT_EQ(list.currentLine, 8);
  EXPECT_EQ(list.topLine, 1);
  for (int r = 0; r < 8; ++r) EXPECT_EQ(shownLine(r), itemName(r + 1)) << "row " << r;
  EXPECT_EQ(attributesAt(kTextColumn, kFirstRow + 7), attr::Highlight);
  EXPECT_EQ(attributesAt(kTextColumn, kFirstRow), attr::Normal);
  EXPECT_NE(row(14)[10], ' ') << "scrolling keeps the frame";
}

TEST_F(ListTest, MovesAreClippedAndScrollBothWays) {
  draw();
  EXPECT_EQ(press(keys::CtrlEnd).answer, ListAnswer::Moved);
  EXPECT_EQ(list.currentLine, 29);
  // With 29 in the last of the eight rows, the top line is 29 - 7 = 22.
  EXPECT_EQ(list.topLine, 22);
  EXPECT_EQ(shownLine(0), itemName(22));
  EXPECT_EQ(shownLine(7), itemName(29));
  EXPECT_EQ(press(keys::PgUp).answer, ListAnswer::Moved);
  // 29 - 8 = 21 is one above the top line, so the list scrolls back by one and shows it in the
  // first row.
  EXPECT_EQ(list.currentLine, 21);
  EXPECT_EQ(list.topLine, 21);
  EXPECT_EQ(shownLine(0), itemName(21));
  EXPECT_EQ(shownLine(1), itemName(22));
  EXPECT_EQ(press(keys::CtrlHome).answer, ListAnswer::Moved);
  EXPECT_EQ(list.topLine, 0);
  for (int r = 0; r < 8; ++r) EXPECT_EQ(shownLine(r), itemName(r));
  backend->pushKey(keys::PgUp);  // at line 0 nothing moves: the list runs on
  EXPECT_EQ(press(keys::Down).answer, ListAnswer::Moved);
  EXPECT_EQ(list.currentLine, 1);
}

TEST_F(ListTest, UpOnTheFirstAndDownOnTheLastLineArePassedOn) {
  draw();
  const ListResult up = press(keys::Up);
  EXPECT_EQ(up.answer, ListAnswer::PassedOn);
  EXPECT_EQ(up.passedOn, Event::key(keys::Up));
  // Sets the state that Ctrl+End would leave, so that Down has no further line to move to.
  list.currentLine = 29;
  list.topLine = 22;
  EXPECT_EQ(press(keys::Down).passedOn, Event::key(keys::Down));
  EXPECT_EQ(press(keys::Tab).passedOn, Event::key(keys::Tab));
  EXPECT_EQ(press(keys::Esc).passedOn, Event::key(keys::Esc));
}

TEST_F(ListTest, TheHeadingIsHighlightedOnlyWhileTheListRuns) {
  draw();
  (void)press(keys::Tab);
  // The recorded screen dates from while the list was waiting for its key. The check after it
  // reads the screen once the list has returned and removed the highlight.
  EXPECT_EQ(backend->waitedScreens.back().at(26, 5).attributes, attr::Highlight);
  EXPECT_EQ(attributesAt(26, 5), attr::Normal);
}

TEST_F(ListTest, LettersFindTheNextLineStartingWithThemOrTheLastLine) {
  // The blanks before banana and the case of the typed letter do not count in the search.
  names = {"Apple", "Avocado", "  banana", "Cherry", "Apricot"};
  list.lineCount = static_cast<int>(names.size());
  draw();
  const struct {
    keys::KeyCode key;
    int line;
  } steps[] = {{'a', 1}, {'a', 0}, {'B', 2}, {'c', 3}, {'a', 4}, {'z', 4}, {'b', 2}, {'z', 4}};
  for (const auto& step : steps) {
    backend->pushKey(step.key);
    if (list.currentLine == step.line) continue;  // no move: the list waits for the next key
    EXPECT_EQ(runList(*desktop, list).answer, ListAnswer::Moved) << char(step.key);
    EXPECT_EQ(list.currentLine, step.line) << char(step.key);
  }
}

TEST_F(ListTest, ALetterNoLineStartsWithMovesToTheLastLine) {
  draw();
  EXPECT_EQ(press('q').answer, ListAnswer::Moved);
  EXPECT_EQ(list.currentLine, 29);
}

TEST_F(ListTest, SpaceChoosesTheCurrentLine) {
  draw();
  EXPECT_EQ(press(keys::Space).answer, ListAnswer::Chosen);
  EXPECT_EQ(list.currentLine, 0);
}

TEST_F(ListTest, AClickMakesItsLineCurrentAndADoubleClickChoosesIt) {
  draw();
  backend->pushClick(20, kFirstRow + 3);
  EXPECT_EQ(runList(*desktop, list).answer, ListAnswer::Moved);
  EXPECT_EQ(list.currentLine, 3);
  backend->pushClick(20, kFirstRow + 5, true);
  EXPECT_EQ(runList(*desktop, list).answer, ListAnswer::Chosen);
  EXPECT_EQ(list.currentLine, 5);
  // The control is 40 columns wide and ends at column 49, so a click at column 60 is handed back
  // to the caller.
  backend->pushClick(60, 10);
  const ListResult outside = runList(*desktop, list);
  EXPECT_EQ(outside.answer, ListAnswer::PassedOn);
  ASSERT_TRUE(outside.passedOn);
  EXPECT_EQ(outside.passedOn->kind, EventKind::Mouse);
}

TEST_F(ListTest, AWindowEventEndsTheListWithoutBeingPassedOn) {
  draw();
  backend->events.push_back(Event{EventKind::Window, 0, 0, 0, 0, 0});
  const ListResult result = runList(*desktop, list);
  EXPECT_EQ(result.answer, ListAnswer::PassedOn);
  // The answer is PassedOn but no event comes with it, so a caller must test passedOn before using
  // it.
  EXPECT_FALSE(result.passedOn);
}

TEST_F(ListTest, InAFormAMovedLineRunsTheHandlerAndAChosenLineCompletesWithEnter) {
  int moves = 0;
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::Program,
       .rect = cellRect(1, 0, 40, 10),
       .text = "Accounts",
       .lineCount = 30,
       .formatLine = [](int index, std::string& text) { text = itemName(index); },
       .keyHandler = [&](Form&, Field&, Event&) { return ++moves > 0; }},
  };
  openDialog(table);
  backend->pushKey(keys::Down);
  backend->pushKey(keys::Space);
  // Down moves the line and runs the handler, whose true result keeps the field running. Space
  // then chooses the line, which the field reports as an Enter key without calling the handler
  // again, so moves stays at 1.
  EXPECT_EQ(runField(*ring, *dialog), Event::key(keys::Enter));
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(dialog->form->field(0).list->currentLine, 1);
  // The list takes its rectangle from the field's control, and the two must agree for drawing and
  // clicks to match.
  EXPECT_EQ(dialog->form->field(0).list->rect, dialog->form->field(0).control.rect);
}

}  // namespace
}  // namespace kestril::test
