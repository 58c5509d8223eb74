/*
 * Draws a scrolling list and runs it inside a form. runList waits for events and hands each to the
 * key or click handler, which returns a result for the caller or nothing, in which case the wait
 * goes on. Both handlers move through moveCurrentLine, which changes currentLine and, by way of
 * scrollLines, topLine, redrawing just the rows affected. runList itself draws no more than the
 * heading, so drawList has to come first.
 */
#include "shell/framework/list_control.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "shell/framework/draw_text.h"

namespace kestril {

namespace {

constexpr int kSpareHeadingColumns = 4;

int widthInColumns(const ListControl& list) { return list.rect.width / kUnitsPerColumn; }

// Lines are drawn on whole text rows: line `topLine + k` on row firstLineRow + k.
int firstLineRow(const ListControl& list) { return unitsToRow(list.rect.y + kListLinesTop); }

Rect linesArea(const ListControl& list) {
  return {list.rect.x + kListLinesLeft, rowToUnits(firstLineRow(list)), list.rect.width - 2 * kListLinesLeft,
          visibleLineCount(list) * kUnitsPerRow};
}

void drawHeading(Desktop& desktop, const ListControl& list, bool highlighted) {
  const HeadingPlacement place = placeHeading(list);
  drawTextAt(desktop, list.rect.x + columnToUnits(place.column), list.rect.y,
             std::string_view(list.heading).substr(0, static_cast<std::size_t>(place.length)),
             highlighted ? attr::Highlight : attr::Normal);
}

// Draws visible row `row` with the line it shows now.
void drawRow(Desktop& desktop, const ListControl& list, int row) {
  const int line = list.topLine + row;
  std::string text;
  // A row past the last line keeps the empty text and is still drawn, as is any row of a list
  // without formatLine.
  if (line >= 0 && line < list.lineCount && list.formatLine) list.formatLine(line, text);
  drawTextAt(desktop, list.rect.x + kListLinesLeft, list.rect.y + kListLinesTop + row * kUnitsPerRow,
             fitText(text, widthInColumns(list) - 2), line == list.currentLine ? attr::Highlight : attr::Normal);
}

void drawLineIfVisible(Desktop& desktop, const ListControl& list, int line) {
  const int row = line - list.topLine;
  if (line >= 0 && row >= 0 && row < visibleLineCount(list)) drawRow(desktop, list, row);
}

// Scrolls the lines by `lines` (> 0: the contents move up) and draws the
// lines that came into view.
void scrollLines(Desktop& desktop, ListControl& list, int lines) {
  const int visible = visibleLineCount(list);
  // Moved before the drawing, because drawRow() works out its line from topLine.
  list.topLine += lines;
  if (std::abs(lines) >= visible) {
    for (int row = 0; row < visible; ++row) drawRow(desktop, list, row);
    return;
  }
  desktop.scrollArea(linesArea(list), lines);
  // With 10 visible rows, 3 draws rows 7 to 9 and -3 draws rows 0 to 2.
  const int first = lines > 0 ? visible - lines : 0;
  for (int row = first; row < first + std::abs(lines); ++row) drawRow(desktop, list, row);
}

// toupper is undefined for negative values, which a char above 127 can have, hence the unsigned
// step.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

char firstCharacter(const ListControl& list, int line) {
  std::string text;
  if (list.formatLine) list.formatLine(line, text);
  const auto first = text.find_first_not_of(' ');
  // A blank line gives 0, which matches none of the characters 33 to 127 that start a search.
  return first == std::string::npos ? '\0' : upper(text[first]);
}

// Tries the next line first, so repeating a letter steps through neighbours, then searches from
// the top. With Auto, Bank, Bills, Car and Bank current, "b" goes to Bills and a second "b" back
// to Bank. A letter without a match goes to the last line. An empty list gives -1, which
// moveCurrentLine refuses.
int lineForCharacter(const ListControl& list, char wanted) {
  const int next = list.currentLine + 1;
  if (next < list.lineCount && firstCharacter(list, next) == wanted) return next;
  for (int line = 0; line < list.lineCount; ++line)
    if (firstCharacter(list, line) == wanted) return line;
  return list.lineCount - 1;
}

// The line under a click inside the lines area, or nullopt.
std::optional<int> lineAt(const ListControl& list, const Event& click) {
  const int x = click.x - list.rect.x;
  if (x < kListLinesLeft + 1 || x > list.rect.width - kListLinesLeft - 1) return std::nullopt;
  const int row = unitsToRow(click.y) - firstLineRow(list);
  if (click.y < list.rect.y || row < 0 || row >= visibleLineCount(list)) return std::nullopt;
  // This can lie past the last line when the list is short; handleClick checks it against
  // lineCount.
  return list.topLine + row;
}

ListResult passOn(const Event& event) { return {ListAnswer::PassedOn, event}; }

std::optional<ListResult> moved(Desktop& desktop, ListControl& list, int line) {
  if (!moveCurrentLine(desktop, list, line)) return std::nullopt;
  return ListResult{ListAnswer::Moved, std::nullopt};
}

std::optional<ListResult> handleKey(Desktop& desktop, ListControl& list, const Event& event) {
  const int current = list.currentLine;
  const int last = list.lineCount - 1;
  // Comes before the switch, so a character the form claims never searches the list or chooses a
  // line. The range check keeps larger key codes from being cut down to a matching char.
  if (event.code > 0 && event.code < 128 &&
      list.formCharacters.find(static_cast<char>(event.code)) != std::string::npos)
    return passOn(event);
  switch (event.code) {
    // Up on the first line, like Down on the last, is passed on so that the form can act on it.
    case keys::Up: return current <= 0 ? std::optional(passOn(event)) : moved(desktop, list, current - 1);
    case keys::Down: return current >= last ? std::optional(passOn(event)) : moved(desktop, list, current + 1);
    case keys::PgUp: return moved(desktop, list, current - visibleLineCount(list));
    case keys::PgDn: return moved(desktop, list, current + visibleLineCount(list));
    case keys::CtrlHome: return moved(desktop, list, 0);
    case keys::CtrlEnd: return moved(desktop, list, last);
    case keys::Tab:
    case keys::ShiftTab:
    case keys::Enter:
    case keys::Esc: return passOn(event);
    case keys::Space:
      // currentLine can be negative when no line is current; there is nothing to choose then.
      if (current < 0) return std::nullopt;
      return ListResult{ListAnswer::Chosen, std::nullopt};
    default: break;
  }
  // The form's own keys: its buttons' hot keys.
  if (keys::isAlt(event.code)) return passOn(event);
  if (event.code >= 33 && event.code <= 127)
    return moved(desktop, list, lineForCharacter(list, upper(static_cast<char>(event.code))));
  return std::nullopt;
}

std::optional<ListResult> handleClick(Desktop& desktop, ListControl& list, const Event& event) {
  if (!list.rect.contains(event.x, event.y)) return passOn(event);
  const std::optional<int> line = lineAt(list, event);
  if (!line || *line >= list.lineCount) return std::nullopt;
  // The move comes before the double-click test, so Chosen refers to the clicked line, also when
  // it was already current.
  const bool changed = moveCurrentLine(desktop, list, *line);
  if (event.isDoubleClick()) return ListResult{ListAnswer::Chosen, std::nullopt};
  if (!changed) return std::nullopt;
  return ListResult{ListAnswer::Moved, std::nullopt};
}

std::optional<ListResult> handleEvent(Desktop& desktop, ListControl& list, const Event& event) {
  switch (event.kind) {
    case EventKind::Key: return handleKey(desktop, list, event);
    case EventKind::Mouse: return handleClick(desktop, list, event);
    // The caller gets no event with this answer, so it must not read one from each PassedOn
    // result.
    case EventKind::Window: return ListResult{ListAnswer::PassedOn, std::nullopt};
    default: return passOn(event);
  }
}

}  // namespace

int visibleLineCount(const ListControl& list) {
  // Two rows go to the top and bottom edges: a list 12 rows high shows 10 lines, one of 2 rows or
  // fewer shows none.
  return std::max(0, (list.rect.height - 2 * kUnitsPerRow) / kUnitsPerRow);
}

HeadingPlacement placeHeading(const ListControl& list) {
  const int columns = widthInColumns(list);
  const int length = static_cast<int>(list.heading.size());
  // In 20 columns a heading of 16 still fits and starts at column 2, but one of 17 is cut to 16
  // and starts at column 0. In fewer than 4 columns nothing of it is left.
  if (columns - length < kSpareHeadingColumns) return {0, std::clamp(columns - kSpareHeadingColumns, 0, length)};
  return {(columns - length) / 2, length};
}

void drawList(Desktop& desktop, const ListControl& list, bool headingHighlighted) {
  desktop.drawFrame(list.rect, true);
  drawHeading(desktop, list, headingHighlighted);
  for (int row = 0; row < visibleLineCount(list); ++row) drawRow(desktop, list, row);
}

bool moveCurrentLine(Desktop& desktop, ListControl& list, int line) {
  if (list.lineCount <= 0) return false;
  line = std::clamp(line, 0, list.lineCount - 1);
  if (line == list.currentLine) return false;
  const int old = list.currentLine;
  // Set before the old line is redrawn, since drawRow() highlights whichever line is current. The
  // old line has to lose its highlight before the scroll, which would otherwise carry it along.
  list.currentLine = line;
  drawLineIfVisible(desktop, list, old);
  const int visible = visibleLineCount(list);
  if (line < list.topLine)
    scrollLines(desktop, list, line - list.topLine);
  else if (visible > 0 && line > list.topLine + visible - 1)
    scrollLines(desktop, list, line - (list.topLine + visible - 1));
  // Needed even after a scroll, and the sole drawing of the new line when nothing scrolled.
  drawLineIfVisible(desktop, list, line);
  return true;
}

ListResult runList(Desktop& desktop, ListControl& list) {
  drawHeading(desktop, list, true);
  for (;;) {
    if (std::optional<ListResult> result = handleEvent(desktop, list, desktop.waitEvent())) {
      // The heading loses its highlight only when the event leaves the list; after Moved or Chosen
      // it stays lit.
      if (result->answer == ListAnswer::PassedOn) drawHeading(desktop, list, false);
      return *result;
    }
  }
}

}  // namespace kestril
