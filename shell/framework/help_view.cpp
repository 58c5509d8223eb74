// The "Kestril Help" window: a help screen's lines, a page at a time.
#include <algorithm>
#include <string>

#include "shell/framework/field_table.h"
#include "shell/framework/form_focus.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_source.h"
#include "shell/framework/help_window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

namespace {

constexpr int kButtonColumns = 9;
constexpr int kButtonGap = 2;
// Three buttons, the two gaps between them and one gap at either side: 27 + 8 = 35 columns.
constexpr int kMinimumColumns = 3 * kButtonColumns + 4 * kButtonGap;
// The values are the buttons' places in the form and in the table of updateButtons(), so the order
// of the specs in open() must match.
enum HelpButton { NextButton = 0, PrevButton = 1, CancelButton = 2 };

// The character a grave accent shows as.
constexpr char kGraveShownAs = 0x1A;

// Holds the lines and the scroll position of one help window. The window's draw and event
// functions capture this object, so the window has to be closed before the object goes. A key goes
// through apply(), which works out a new top line, to moveTo(), which redraws and has
// updateButtons() adjust the buttons.
class HelpView {
 public:
  // At least one visible line, or Next and Prev would move by nothing; at least 35 columns, so
  // that the buttons fit.
  HelpView(WindowRing& ring, std::vector<HelpLine> lines, int visibleLines, int width)
      : ring_(ring),
        lines_(std::move(lines)),
        visible_(std::max(1, visibleLines)),
        columns_(std::max(width, kMinimumColumns)) {}

  void open();
  void close() { (void)ring_.closeWindow(&window_); }
  // Moves for a key of the window; false for any other key.
  bool apply(keys::KeyCode key);
  int top() const { return top_; }

 private:
  // 25 lines with 10 visible give 15; a text that fits gives 0 and cannot scroll.
  int lastTop() const { return std::max(0, static_cast<int>(lines_.size()) - visible_); }
  // The cells of the text lines. The client area's first column shares its
  // cell with the frame, so the text starts one column in.
  Rect textArea() const {
    return {columnToUnits(unitsToColumn(window_->inner.x) + 1), rowToUnits(unitsToRow(window_->inner.y)),
            columnToUnits(columns_), rowToUnits(visible_)};
  }
  void moveTo(int top);
  void drawRow(int row);
  void updateButtons();

  WindowRing& ring_;
  std::vector<HelpLine> lines_;
  int visible_;
  int columns_;
  int top_ = 0;
  // Filled in by createWindow through the owner pointer; textArea() and updateButtons() need it
  // set.
  Window* window_ = nullptr;
};

void HelpView::open() {
  // The text, a blank row, the buttons and a row that their cells reach into.
  const int rows = visible_ + 3;
  // Centres the buttons: of 60 columns 29 are spare, so they start at columns 15, 26 and 37.
  const int firstButton = 1 + (columns_ - 3 * kButtonColumns - 2 * kButtonGap) / 2;
  auto button = [&](int index, const char* label, std::uint16_t answer, keys::KeyCode key) {
    return FieldSpec{
        .kind = ControlKind::PushButton,
        .rect = cellRect(firstButton + index * (kButtonColumns + kButtonGap), visible_ + 1, kButtonColumns),
        .text = label,
        .answer = answer,
        .hotKey = key};
  };
  const std::vector<FieldSpec> buttons{button(NextButton, "Next", 0, keys::alt('N')),
                                       button(PrevButton, "Prev", 0, keys::alt('P')),
                                       button(CancelButton, "Cancel", kAnswerCancel, 0)};
  const Rect rect =
      cellRect((kScreenColumns - columns_) / 2 - 1, std::max(1, (kScreenRows - rows) / 2), columns_ + 1, rows);
  // Created hidden, so that the button states and the focus are settled before the window is first
  // shown.
  ring_.createWindow({.owner = &window_,
                      .rect = rect,
                      .title = "Kestril Help",
                      .flags = windowflag::SaveScreen,
                      .showNow = false,
                      .draw =
                          [this](Window&) {
                            for (int row = 0; row < visible_; ++row) drawRow(row);
                          },
                      .events =
                          [this](Window&, Event& e) {
                            return e.kind == EventKind::Key && apply(e.code) ? EventAnswer::Consumed
                                                                             : EventAnswer::PassOn;
                          },
                      .form = buildForm(buttons)});
  updateButtons();
  // A text that fits has both paging buttons disabled, so the focus starts on Cancel.
  setFocus(*window_->form, lastTop() > 0 ? NextButton : CancelButton);
  ring_.showWindow(*window_);
}

bool HelpView::apply(keys::KeyCode key) {
  int top = top_;
  if (key == keys::alt('N')) {
    top += visible_;
  } else if (key == keys::alt('P')) {
    top -= visible_;
  } else if (key == keys::Down) {
    top += 1;
  } else if (key == keys::Up) {
    top -= 1;
  } else if (key == keys::CtrlHome) {
    top = 0;
  } else if (key == keys::CtrlEnd) {
    top = lastTop();
  } else {
    return false;
  }
  // With 25 lines and 10 visible, Next goes from 0 to 10 and then to 15, not 20, so the last page
  // stays full. A key that moves nothing still counts as handled.
  moveTo(std::clamp(top, 0, lastTop()));
  return true;
}

// A move of less than half a page scrolls and draws only the lines that
// came into view; a larger one draws every line.
void HelpView::moveTo(int top) {
  const int delta = top - top_;
  if (delta == 0) return;
  // Set before any drawing, since drawRow() picks its line by top_.
  top_ = top;
  Desktop& desktop = ring_.desktop();
  if (2 * std::abs(delta) < visible_) {
    desktop.scrollArea(textArea(), delta);
    // With 10 rows, a move of 4 down draws rows 6 to 9 and a move of 4 up draws rows 0 to 3; a
    // move of 5 takes the other branch.
    const int first = delta > 0 ? visible_ - delta : 0;
    for (int row = first; row < first + std::abs(delta); ++row) drawRow(row);
  } else {
    for (int row = 0; row < visible_; ++row) drawRow(row);
  }
  updateButtons();
}

void HelpView::drawRow(int row) {
  Desktop& desktop = ring_.desktop();
  const Rect area = textArea();
  const int y = area.y + rowToUnits(row);
  // Cleared first, so a shorter line leaves nothing of a longer one and a row past the last line
  // ends up blank.
  desktop.fillRect({area.x, y, area.width, kUnitsPerRow});
  const std::size_t index = static_cast<std::size_t>(top_ + row);
  if (index >= lines_.size()) return;
  std::string text = lines_[index].text;
  std::replace(text.begin(), text.end(), '`', kGraveShownAs);
  int column = lines_[index].indent;
  if (!text.empty() && text[0] == '^') {
    // The caret goes before the measuring: "|Writing Checks|" shows 14 columns and so starts at
    // column 23 of 60. The indent is replaced.
    text.erase(0, 1);
    column = std::max(0, (columns_ - shownLength(text)) / 2);
  }
  const std::uint8_t before = desktop.textAttribute();
  std::uint8_t font = attr::Normal;
  desktop.moveTo(area.x + columnToUnits(column), y);
  std::size_t start = 0;
  // Draws the pieces between the bars and swaps the font at each bar: "a|b" is a normal "a" and an
  // emphasised "b". The font starts as Normal for each row, so an unclosed bar does not reach into
  // the next line. A bar at the very end leaves an empty last piece, which start <= size lets
  // through.
  for (std::size_t bar = text.find('|'); start <= text.size(); bar = text.find('|', start)) {
    desktop.setTextAttribute(font);
    desktop.drawString(std::string_view(text).substr(start, bar == std::string::npos ? bar : bar - start));
    if (bar == std::string::npos) break;
    font = font == attr::Normal ? attr::Emphasis : attr::Normal;
    start = bar + 1;
  }
  desktop.setTextAttribute(before);
}

void HelpView::updateButtons() {
  Form& form = *window_->form;
  const bool enabled[] = {top_<lastTop(), top_> 0};
  for (int button : {NextButton, PrevButton}) {
    Control& control = form.field(button).control;
    // Changes bit 0 alone and keeps the control's other state bits.
    control.state = static_cast<std::uint8_t>((control.state & ~1) | (enabled[button] ? 1 : 0));
  }
  // Taken before the focus can move, because drawFocusChange() is given the field that had it.
  const int previous = form.current;
  // When Next reaches the last page it disables itself; the focus then goes to Cancel, which is
  // not switched off here.
  if (form.hasCurrent() && !form.currentField().control.enabled()) setFocus(form, CancelButton);
  // open() calls this while the window is still hidden, when there is nothing to redraw.
  if (!window_->shown()) return;
  drawFocusChange(ring_, *window_, previous);
  for (int button : {NextButton, PrevButton}) ring_.drawField(*window_, button);
}

}  // namespace

void runHelpWindow(WindowRing& ring, std::vector<HelpLine> lines, int visibleLines, int width) {
  HelpView view(ring, std::move(lines), visibleLines, width);
  view.open();
  for (;;) {
    const Event ending = runDialog(ring);
    // A key that ended the dialog but is known to apply() moves the text, and the dialog runs
    // again on the same window; any other ending closes it.
    if (ending.kind != EventKind::Key || !view.apply(ending.code)) break;
  }
  view.close();
}

}  // namespace kestril
