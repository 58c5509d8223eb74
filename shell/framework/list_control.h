#pragma once
// The program's scrolling list control: a heading on the top row of its
// rectangle and lines of 220 units below it, one of them current. Forms
// hold it in a field of ControlKind::Program; the program draws and runs it.
#include <functional>
#include <optional>
#include <string>

#include "platform/desktop/desktop.h"
#include "platform/machine/event.h"
#include "platform/machine/geometry.h"

namespace kestril {

// Writes the text of line `index` into the buffer.
using LineFormatter = std::function<void(int index, std::string& text)>;

struct ListControl {
  Rect rect;            // screen units once its form is prepared
  int topLine = 0;      // the first visible line
  int currentLine = 0;  // -1 while the heading has the focus
  std::string heading;
  int lineCount = 0;
  LineFormatter formatLine;
  // Characters that go to the form as keys rather than choosing a line
  // (the space bar) or moving to one (type-ahead).
  std::string formCharacters;
};

// The first visible line lies 330 units below the top and 100 right of the
// left edge of the control.
inline constexpr int kListLinesTop = 330;
inline constexpr int kListLinesLeft = 100;

int visibleLineCount(const ListControl& list);  // floor((height - 440) / 220), at least 0
// The column (from the control's left edge) where the heading starts, and
// how much of it is shown.
struct HeadingPlacement {
  int column = 0;
  int length = 0;
};
HeadingPlacement placeHeading(const ListControl& list);

void drawList(Desktop& desktop, const ListControl& list, bool headingHighlighted);

enum class ListAnswer : int {
  // The event is the form's: Tab, Shift+Tab, Enter, Esc, Alt keys and the
  // list's form characters, Up on the first line and Down on the last,
  // clicks outside the control and events other than keys and clicks. With no event: a window event ended
  // the run.
  PassedOn = 0,
  Chosen = 7,  // the space bar or a double click chose the current line
  Moved = 8,   // the current line moved
};

struct ListResult {
  ListAnswer answer = ListAnswer::PassedOn;
  std::optional<Event> passedOn;
};

// Lets the list take events from the desktop until one moves or chooses the
// current line or is passed on. The heading is highlighted while it runs
// and drawn normal again when an event is passed on.
ListResult runList(Desktop& desktop, ListControl& list);

// Makes `line` current (clipped to the lines), scrolling it into view.
// False when the current line stays where it was.
bool moveCurrentLine(Desktop& desktop, ListControl& list, int line);

}  // namespace kestril
