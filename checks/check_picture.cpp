/*
 * Draws the fixed parts of the check and its scroll bar, and turns a click on the bar into a
 * number of checks to step. Painter shifts client positions by the window's inner origin before
 * drawing. The bar reads scrollRange and scrollValue from the session, so they have to be worked
 * out before the picture is drawn. Drawing and clicking share scrollBarRows, which keeps the rows
 * drawn and the rows clicked in agreement.
 */
#include "checks/check_picture.h"

#include <array>
#include <string>
#include <string_view>

#include "checks/check_form.h"
#include "shell/framework/draw_text.h"

namespace kestril {

namespace {

using namespace checkpicture;

constexpr char kVerticalLine = '\xB3';
constexpr char kArrowUp = '\x1E', kArrowDown = '\x1F', kTrack = '\xB0', kThumb = '\xDB';

struct Label {
  int x, y;
  std::string_view text;
};
// The last label is five blanks where kSplitMarker goes: it wipes an old "SPLIT", and so must be
// drawn before the marker.
constexpr std::array<Label, 8> kLabels = {{{4900, 330, "DATE"},
                                           {400, 715, "PAY TO THE"},
                                           {400, 935, "ORDER OF"},
                                           {5600, 880, "$"},
                                           {6350, 1210, "DOLLARS"},
                                           {400, 1980, "ADDRESS"},
                                           {400, 2750, "MEMO"},
                                           {4100, 2750, "     "}}};
constexpr Label kMessageLabel = {4600, 1540, "MSG:"};
constexpr Label kSplitMarker = {4100, 2750, "SPLIT"};

// The lines the fields stand on: (x, y) and length.
struct Line {
  int x, y, length;
};
constexpr std::array<Line, 5> kLines = {
    {{5400, 550, 800}, {1450, 1100, 4000}, {5850, 1100, 1200}, {400, 1430, 5900}, {900, 2970, 3100}}};
constexpr std::array<int, 2> kAddressRulesX = {1150, 4400};
constexpr int kAddressRulesY = 1540, kAddressRulesLength = 1100;

// 3190 / 220 + 1 gives 15 rows: an arrow at each end and 13 of track.
int scrollBarRows() { return kScrollBarHeight / kUnitsPerRow + 1; }

class Painter {
 public:
  Painter(WriteChecksSession& s, Window& window) : s_(s), desktop_(s.context.desktop), origin_(window.inner) {}

  void paint(const Form& form) {
    // The right border ends at 7550, clear of the scroll bar at 7700.
    const int right = kClientWidth - 250, bottom = kClientHeight - 50;
    desktop_.drawFrame(at({50, 50, right - 50, bottom - 50}), /*thin=*/true);
    for (const Label& label : kLabels) text(label);
    if (messageFieldShown(form)) text(kMessageLabel, attr::Highlight);
    if (s_.split.descriptor.lineCount != 0) text(kSplitMarker, attr::Highlight);
    // A line lies along the bottom of the text line above it.
    for (const Line& line : kLines)
      desktop_.setUnderline(at({line.x, line.y - kUnitsPerRow, line.length, kUnitsPerRow}), true);
    // From 1540 in steps of 220 this draws five rows, the last at 2420.
    for (int x : kAddressRulesX)
      for (int y = kAddressRulesY; y < kAddressRulesY + kAddressRulesLength; y += kUnitsPerRow)
        text({x, y, std::string_view(&kVerticalLine, 1)});
    scrollBar();
  }

 private:
  Rect at(const Rect& r) const { return {origin_.x + r.x, origin_.y + r.y, r.width, r.height}; }

  void text(const Label& label, std::uint8_t colour = attr::Normal) {
    drawTextAt(desktop_, origin_.x + label.x, origin_.y + label.y, label.text, colour);
  }

  void scrollBar() {
    const int rows = scrollBarRows();
    const int track = rows - 2;
    const std::size_t range = s_.scrollRange;
    // Scaled to track - 1 so that a value equal to the range lands on the last track row: with 13
    // track rows, 10 of 10 gives 12 and 5 of 10 gives 6. An empty range would divide by zero and
    // puts the thumb at the top.
    const int thumb = range == 0 ? 0 : static_cast<int>(s_.scrollValue * static_cast<std::size_t>(track - 1) / range);
    for (int row = 0; row < rows; ++row) {
      char c = row == 0 ? kArrowUp : row == rows - 1 ? kArrowDown : row - 1 == thumb ? kThumb : kTrack;
      text({kScrollBarX, row * kUnitsPerRow, std::string_view(&c, 1)});
    }
  }

  WriteChecksSession& s_;
  Desktop& desktop_;
  Rect origin_;
};

}  // namespace

void drawCheckPicture(WriteChecksSession& s, Window& window) { Painter(s, window).paint(*window.form); }

// Reverses the thumb's scaling. With range 10 and value 4, a click on row 7 aims at 6 * 10 / 12 =
// 5 and returns +1. The arrows answer one step even when the range is 0.
int scrollBarSteps(const WriteChecksSession& s, int row) {
  const int rows = scrollBarRows();
  if (row <= 0) return -1;
  if (row >= rows - 1) return +1;
  const int track = rows - 2;
  const std::size_t range = s.scrollRange;
  const auto target = range == 0 ? 0
                                 : static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row - 1) * range /
                                                               static_cast<std::size_t>(track - 1));
  return static_cast<int>(target - static_cast<std::ptrdiff_t>(s.scrollValue));
}

}  // namespace kestril
