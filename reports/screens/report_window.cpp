/*
 * Shows a finished report in a scrolling window and answers its keys and mouse. The window's
 * callbacks share a ReportWindowState, which makes a short-lived ReportView for each drawing or
 * measurement; the scroll position lasts between events because it is kept in ShownReport.
 * Scrolling limits the new position, stores it and redraws. A failed read during drawing only sets
 * a flag, and abandon_if_unreadable acts on it once the drawing is over.
 */
#include "reports/screens/report_window.h"

#include <algorithm>
#include <string>

#include "reports/grid_text.h"
#include "shell/framework/draw_text.h"
#include "shell/framework/help_numbers.h"
#include "storage/recovery.h"

namespace kestril {

namespace {

// Title rows take client rows 0 to 4, headings 5 to 7, and the body starts at 8; the single row
// below the body holds the sideways scroll bar.
constexpr int kTitleRows = 5;
constexpr int kHeadingRows = 3;
constexpr int kBodyTop = kTitleRows + kHeadingRows;
constexpr int kScrollRow = kBodyTop + kReportBodyRows;
constexpr int kClientRows = kScrollRow + 1;
constexpr int kScrollBarColumn = kReportWindowColumns;
// Below the menu bar, the client area at column 1 and row 3 as the register's.
constexpr Rect kWindowRect = {38, 332, columnToUnits(kReportWindowColumns + 1), rowToUnits(kClientRows)};
// Reports of up to 74 columns are centred and do not scroll sideways; from 75 on they start at the
// left edge and do.
constexpr int kNarrowReport = 75;

constexpr char kArrowUp = '\x1E', kArrowDown = '\x1F', kArrowLeft = '\x11', kArrowRight = '\x10';
constexpr char kTrack = '\xB0', kThumb = '\xDB';

class ReportView {
 public:
  ReportView(ShownReport& shown, Window& window, Desktop& desktop)
      : shown_(shown), grid_(*shown.report.grid), window_(window), desktop_(desktop), text_(grid_, shown.source) {}

  void draw() {
    desktop_.fillRect(window_.inner);
    try {
      for (int row = 0; row < kTitleRows; ++row) title_row(static_cast<std::size_t>(row));
      for (int row = 0; row < kHeadingRows; ++row)
        grid_row(kTitleRows + row, gridrow::kFirstHeading + static_cast<std::size_t>(row));
      for (int row = 0; row < kReportBodyRows; ++row) {
        const std::size_t gridRow = gridrow::kBody + shown_.topRow + static_cast<std::size_t>(row);
        // A short report, or its end, leaves the remaining rows as fillRect cleared them.
        if (gridRow < grid_.row_count()) grid_row(kBodyTop + row, gridRow);
      }
    } catch (const ReferenceUnreadable&) {
      // The exception stops here so that it does not leave through the window's draw callback. The
      // rest of the rows stay blank, and the flag tells the code that caused the drawing to close
      // the window.
      shown_.unreadable = true;
    }
    scroll_bars();
  }

  [[nodiscard]] std::size_t body_rows() const {
    // The counts are unsigned: without the test, a grid with no body rows could wrap to a huge
    // number.
    return grid_.row_count() > gridrow::kBody ? grid_.row_count() - gridrow::kBody : 0;
  }
  // Serves both as the index of the first scrolling column and as the number of fixed ones.
  [[nodiscard]] std::size_t first_scrolled() const { return shown_.report.fixedFirstColumn ? 1 : 0; }
  [[nodiscard]] bool scrolls_sideways() const { return grid_.total_width() >= kNarrowReport; }
  // The last left column worth scrolling to (counted from the first that
  // scrolls): from it, the columns to the end fill the window's width.
  [[nodiscard]] std::size_t last_left() const {
    // Works back from the last column while the next one to the left still fits. With a room of 60
    // and scrolling widths of 20, 25, 25 and 30, it starts at 30, takes 25 to reach 55, and stops
    // as another 25 would make 80: the result is 2. The last column counts even when it is wider
    // than the room. REQUIRES: at least one column that scrolls.
    const int room =
        kReportWindowColumns - (first_scrolled() == 1 ? std::min(grid_.width(0), kReportWindowColumns) : 0);
    std::size_t left = grid_.column_count() - first_scrolled() - 1;
    int used = grid_.width(first_scrolled() + left);
    while (left > 0 && used + grid_.width(first_scrolled() + left - 1) <= room)
      used += grid_.width(first_scrolled() + --left);
    return left;
  }

 private:
  void put(int column, int row, std::string_view text) {
    drawTextAt(desktop_, window_.inner.x + columnToUnits(column), window_.inner.y + rowToUnits(row), text);
  }

  // The title and date lines centred in the window, the account and the
  // date from its left; a narrow report's block as the grid lays it out.
  void title_row(std::size_t row) {
    if (!scrolls_sideways()) return grid_row(static_cast<int>(row), row);
    const std::string text = text_.row_text(row);
    // The row's text is laid out for the full report width, so its outer spaces are stripped
    // before it is centred again in the narrower window. A row of nothing but spaces draws
    // nothing.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return;
    const std::string shown = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const bool centred = row == gridrow::kTitle || row == gridrow::kDateLine;
    const int column = centred ? std::max(0, (kReportWindowColumns - static_cast<int>(shown.size())) / 2) : 0;
    put(column, static_cast<int>(row), shown.substr(0, static_cast<std::size_t>(kReportWindowColumns - column)));
  }

  // The fixed column, then the scrolled ones from the left column shown.
  void grid_row(int screenRow, std::size_t row) {
    const std::string text = text_.row_text(row);
    if (!scrolls_sideways()) return put(report_window_offset(grid_.total_width()), screenRow, text);
    int column = 0;
    if (first_scrolled() == 1) {
      const int fixed = std::min(grid_.width(0), kReportWindowColumns);
      put(0, screenRow, text.substr(0, static_cast<std::size_t>(fixed)));
      column = fixed;
    }
    // leftColumn does not count the fixed column, so that is added back to get a grid column; the
    // result is held to the last one there is.
    const std::size_t left = std::min(first_scrolled() + shown_.leftColumn, grid_.column_count() - 1);
    const auto start = static_cast<std::size_t>(grid_.column_start(left));
    // A row's text may end before the left column shown. The test leaves such a row blank, where
    // substr would throw for a start beyond the end.
    if (start < text.size())
      put(column, screenRow, text.substr(start, static_cast<std::size_t>(kReportWindowColumns - column)));
  }

  void scroll_bars() {
    const std::size_t rows = body_rows();
    const int track = kReportBodyRows - 2;
    // Scales the top row to the track between the two arrows: with a track of 12 cells and 45
    // rows, a topRow of 20 gives 20 * 11 / 44 = 5. One row or none would divide by zero or wrap,
    // so the thumb then stays at 0.
    const int thumb =
        rows <= 1 ? 0 : static_cast<int>(shown_.topRow * static_cast<std::size_t>(track - 1) / (rows - 1));
    for (int line = 0; line < kReportBodyRows; ++line) {
      const char c = line == 0                     ? kArrowUp
                     : line == kReportBodyRows - 1 ? kArrowDown
                                                   : (line - 1 == thumb ? kThumb : kTrack);
      put(kScrollBarColumn, kBodyTop + line, std::string(1, c));
    }
    if (!scrolls_sideways()) return;
    const std::size_t columns = grid_.column_count() - first_scrolled();
    const int width = kReportWindowColumns - 2;
    const int at =
        columns <= 1 ? 0 : static_cast<int>(shown_.leftColumn * static_cast<std::size_t>(width - 1) / (columns - 1));
    std::string bar(static_cast<std::size_t>(width), kTrack);
    bar[static_cast<std::size_t>(at)] = kThumb;
    put(0, kScrollRow, std::string(1, kArrowLeft) + bar + std::string(1, kArrowRight));
  }

  ShownReport& shown_;
  const ReportGrid& grid_;
  Window& window_;
  Desktop& desktop_;
  GridText text_;
};

struct ReportWindowState {
  ReportServices services;
  std::shared_ptr<ShownReport> shown;

  ReportView view(Window& window) { return ReportView(*shown, window, services.windows.desktop()); }

  void redraw(Window& window) {
    view(window).draw();
    services.windows.desktop().redrawScreen();
    abandon_if_unreadable();
  }

  // A transaction a cell names cannot be read: the window closes and the
  // command is abandoned.
  void abandon_if_unreadable() {
    // The window is closed before the throw, so the abandoned command leaves no report window
    // behind. The callers hold this state through a shared pointer of their own, so it outlives
    // the window's callbacks.
    if (!shown->unreadable) return;
    (void)services.windows.closeWindow(&services.state.display);
    throw CommandAbort{};
  }

  void scroll_rows(Window& window, std::ptrdiff_t by) {
    const std::size_t rows = view(window).body_rows();
    // The furthest top row still fills the body: with 50 rows and 14 shown it is 36, so a page
    // down from 30 aims at 44 and stops at 36. The sum is signed so that a move above the first
    // row becomes negative and is held at 0.
    const std::size_t last = rows > static_cast<std::size_t>(kReportBodyRows) ? rows - kReportBodyRows : 0;
    const std::ptrdiff_t target = static_cast<std::ptrdiff_t>(shown->topRow) + by;
    const std::size_t top =
        static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(target, 0, static_cast<std::ptrdiff_t>(last)));
    if (top == shown->topRow) return;
    shown->topRow = top;
    redraw(window);
  }

  void scroll_columns(Window& window, std::ptrdiff_t by) {
    const ReportView v = view(window);
    if (!v.scrolls_sideways()) return;
    const std::ptrdiff_t target = static_cast<std::ptrdiff_t>(shown->leftColumn) + by;
    // last_left is counted without the fixed column, as leftColumn is, so the two compare
    // directly.
    const auto left =
        static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(target, 0, static_cast<std::ptrdiff_t>(v.last_left())));
    if (left == shown->leftColumn) return;
    shown->leftColumn = left;
    redraw(window);
  }

  EventAnswer click(Window& window, const Event& event) {
    const int column = unitsToColumn(event.x - window.inner.x);
    const int row = unitsToRow(event.y - window.inner.y);
    // The end cells move by one row. A click between them moves a page, up or down by the half of
    // the bar it falls in, wherever the thumb is. The sideways bar works the same way in steps of
    // four columns.
    if (column == kScrollBarColumn && row >= kBodyTop && row < kScrollRow) {
      const int line = row - kBodyTop;
      if (line == 0)
        scroll_rows(window, -1);
      else if (line == kReportBodyRows - 1)
        scroll_rows(window, +1);
      else
        scroll_rows(window, line < kReportBodyRows / 2 ? -kReportBodyRows : kReportBodyRows);
    } else if (row == kScrollRow && column >= 0 && column < kReportWindowColumns) {
      if (column == 0)
        scroll_columns(window, -1);
      else if (column == kReportWindowColumns - 1)
        scroll_columns(window, +1);
      else
        scroll_columns(window, column < kReportWindowColumns / 2 ? -4 : 4);
    }
    return EventAnswer::Consumed;
  }

  EventAnswer on_event(Window& window, Event& event) {
    if (event.kind == EventKind::Mouse) return click(window, event);
    if (event.kind != EventKind::Key) return EventAnswer::PassOn;
    // One more than all the body rows, so it overshoots from any position and scroll_rows cuts it
    // to the first or last top row. Home and End use the column count in the same way.
    const auto huge = static_cast<std::ptrdiff_t>(view(window).body_rows()) + 1;
    switch (event.code) {
      case keys::Up: scroll_rows(window, -1); break;
      case keys::Down: scroll_rows(window, +1); break;
      case keys::PgUp: scroll_rows(window, -kReportBodyRows); break;
      case keys::PgDn: scroll_rows(window, kReportBodyRows); break;
      case keys::CtrlHome: scroll_rows(window, -huge); break;
      case keys::CtrlEnd: scroll_rows(window, huge); break;
      case keys::Left: scroll_columns(window, -1); break;
      case keys::Right: scroll_columns(window, +1); break;
      case keys::Home: scroll_columns(window, -static_cast<std::ptrdiff_t>(shown->report.grid->column_count())); break;
      case keys::End: scroll_columns(window, static_cast<std::ptrdiff_t>(shown->report.grid->column_count())); break;
      case keys::Esc: (void)services.windows.closeWindow(&services.state.display); break;
      default: return EventAnswer::PassOn;
    }
    return EventAnswer::Consumed;
  }
};

}  // namespace

int report_window_offset(int totalWidth) {
  return totalWidth < kNarrowReport ? (kReportWindowColumns - totalWidth) / 2 : 0;
}

void open_report_window(ReportServices services, std::shared_ptr<ShownReport> report) {
  auto state = std::make_shared<ReportWindowState>(ReportWindowState{services, std::move(report)});
  // Set apart from the window's own state because printing takes the report from here.
  services.state.shown = state->shown;
  services.windows.createWindow(
      {.owner = &services.state.display,
       .rect = kWindowRect,
       .title = state->shown->report.title,
       .draw = [state](Window& window) { state->view(window).draw(); },
       .close =
           [state](Window&, int) {
             // The report's memory goes back once nothing holds it.
             if (state->services.state.shown == state->shown) state->services.state.shown.reset();
             return true;
           },
       // The handler may close its own window: the state stays while it runs.
       .events = [state](Window& window, Event& event) { return std::shared_ptr(state)->on_event(window, event); },
       .helpNumber = help::kReportWindow});
  // If the window was drawn while it was being created and a read failed, the flag is acted on
  // here, outside the draw callback.
  state->abandon_if_unreadable();
}

}  // namespace kestril
