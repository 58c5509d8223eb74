/*
 * Paints the register window directly on the desktop, using a RowPainter made for each call from
 * the session and the window's client origin. Rows show consecutive positions from the session's
 * `top`: 0 is the beginning marker, 1 to count are recorded transactions, count + 1 is the new
 * line and count + 2 the end marker. Recorded rows combine the account's index with a record read
 * from disk, and the new line comes from the engine. For the current row only the frame, split
 * marker and balance are painted, because the form draws its fields.
 */
#include "register/register_rows.h"

#include <string>

#include "common/amount_fixed.h"
#include "common/date_text.h"
#include "register/reconcile_mode.h"
#include "register/register_balances.h"
#include "register/register_layout.h"
#include "shell/framework/draw_text.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

using namespace registerlayout;

// Code page 437 characters of the screen.
constexpr char kRule = '\xC4', kLine = '\xB3', kDoubleLine = '\xBA';
constexpr char kRuleDown = '\xC2', kRuleUp = '\xC1';
constexpr char kUpperHalf = '\xDF', kLowerHalf = '\xDC';
constexpr char kArrowUp = '\x1E', kArrowDown = '\x1F', kTrack = '\xB0', kThumb = '\xDB';

constexpr std::uint8_t kPostdatedColour = attr::Postdated;
constexpr std::uint8_t kWarningColour = attr::Warning;
constexpr std::uint8_t kHighlightColour = attr::Highlight;

// Both have five characters, so writing the blanks fully erases an earlier "SPLIT".
constexpr std::string_view kSplitMarker = "SPLIT", kNoSplitMarker = "     ";

constexpr std::string_view kErrorReadingDisk = "Error reading disk.";

// What one row shows.
struct RowTexts {
  PackedDate date = 0;
  std::string number, payee, memo;
  Amount amount = 0;
  char cleared = ' ';
  bool split = false;
  // Set for recorded transactions only; the new line keeps false whatever its date.
  bool postdated = false;
};

// Copies the client origin when constructed, so a painter must not be kept while the window could
// move.
class RowPainter {
 public:
  RowPainter(RegisterSession& session, Window& window)
      : s_(session), desktop_(session.context.desktop), left_(window.inner.x), top_(window.inner.y) {}

  void heading() {
    for (const Heading& heading : kHeadings) text(heading.x, lineY(kHeadingLine), heading.text);
    // The crossings branch down above the rows and up below them, to meet the column lines in
    // between.
    rule(kFirstRowLine - 1, kRuleDown);
    rule(ruleBelowRowsLine(s_.rows), kRuleUp);
  }

  void rows() {
    for (int row = 0; row < s_.rows; ++row) drawRow(row, s_.top + static_cast<std::size_t>(row));
    scrollBar();
  }

  void balanceLine() {
    const int y = lineY(registerlayout::balanceLine(s_.rows));
    // Erased first because the current balance may be absent, and its old text would otherwise
    // remain.
    desktop_.fillRect({left_, top_ + y, kClientWidth, kUnitsPerRow});
    const std::optional<WideAmount> current = s_.engine.current_balance();
    if (current) balance(kCurrentBalanceX, y, kCurrentBalanceLabel, *current);
    balance(kEndingBalanceX, y, kEndingBalanceLabel, s_.engine.ending_balance());
  }

  // The current row's marker follows the line's split, as the split editor
  // or a restored line left it.
  void currentSplitMarker() { splitMarker(rowY(s_.row), lineIsSplit()); }

 private:
  void text(int x, int y, std::string_view value, std::uint8_t colour = attr::Normal) {
    drawTextAt(desktop_, left_ + x, top_ + y, value, colour);
  }

  // A balance too long for its characters shows as format_amount_fixed
  // fits it (commas dropped, then overflow marks), never cut short.
  void balance(int x, int y, std::string_view label, WideAmount value) {
    text(x, y, std::string(label) + format_amount_fixed(value, -kBalanceWidth));
  }

  void rule(int line, char crossing) {
    const int y = lineY(line);
    text(0, y, std::string(kRowsWidth / kUnitsPerColumn, kRule));
    for (int x : kColumnLines) text(x, y, std::string(1, crossing));
  }

  void drawRow(int row, std::size_t position) {
    const int y = rowY(row);
    desktop_.fillRect({left_, top_ + y, kRowsWidth, kLinesPerRow * kUnitsPerRow});
    // The rule under a row reaches over the last column line.
    desktop_.setUnderline({left_, top_ + y, kRowsWidth + kUnitsPerColumn, kLinesPerRow * kUnitsPerRow}, false);
    const bool current = row == s_.row;
    for (int line = 0; line < kLinesPerRow; ++line)
      for (int x : kColumnLines) text(x, y + lineY(line), std::string(1, current ? kDoubleLine : kLine));
    const std::size_t count = s_.engine.count();
    // With 10 transactions, positions 1 to 10 are recorded, 11 is the new line, 12 is END, and
    // anything beyond shows only the column lines. BEGINNING goes on the row's second line and END
    // on the first, so each lies next to the transactions.
    if (position == 0) return marker(y + lineY(1), kUpperHalf, "BEGINNING");
    if (position == count + 2) return marker(y, kLowerHalf, "END");
    if (position > count + 2) return;
    // Needed for the current row too: its postdated flag decides the underline and the balance
    // colour, even though its texts are not drawn here.
    RowTexts texts = rowTexts(position);
    // The current row's split is the line's, as the split editor left it.
    if (current) texts.split = lineIsSplit();
    // The rule under the row's second line; its texts, and the current
    // row's fields, keep it.
    const bool lastBeforePostdated = !texts.postdated && position < count &&
                                     isPostdated(s_.engine.account().index(), position + 1, s_.context.today);
    // If position 7 is the first postdated one, row 6 gets the rule. The test for position < count
    // keeps the lookup of position + 1 inside the index.
    if (lastBeforePostdated)
      desktop_.setUnderline({left_, top_ + y + lineY(1), kRowsWidth + kUnitsPerColumn, kUnitsPerRow}, true);
    if (!current) drawTexts(y, texts);
    splitMarker(y, texts.split);
    // The new line is not in the index yet, so it has no running balance. For the others, a
    // negative balance takes the warning colour even when postdated.
    if (position > count) return;
    const Amount balance = s_.engine.account().index().balanceThrough(position);
    text(kBalanceX, y, format_amount_fixed(balance, kAmountColumns),
         balance < 0 ? kWarningColour : (texts.postdated ? kPostdatedColour : attr::Normal));
  }

  bool lineIsSplit() const { return s_.line.split.descriptor.lineCount != 0; }

  // "SPLIT" on the memo line of the row at `y`, or blanks where it was.
  void splitMarker(int y, bool split) {
    text(kNumX, y + lineY(1), split ? kSplitMarker : kNoSplitMarker, split ? kHighlightColour : attr::Normal);
  }

  void drawTexts(int y, const RowTexts& t) {
    const std::uint8_t colour = t.postdated ? kPostdatedColour : attr::Normal;
    text(kDateX, y, month_day_printed_text(t.date), colour);
    text(kNumX, y, fitText(t.number, 5), colour);
    text(kPayeeX, y, fitText(t.payee, kTextColumns), colour);
    // The sign picks the column, and a zero amount leaves both empty. Widening before the negation
    // keeps the most negative Amount from overflowing.
    if (t.amount < 0) text(kPaymentX, y, format_amount_fixed(-WideAmount(t.amount), kAmountColumns), colour);
    text(kClearedX, y, std::string(1, t.cleared), colour);
    if (t.amount > 0) text(kDepositX, y, format_amount_fixed(t.amount, kAmountColumns), colour);
    text(kDateX, y + lineY(1), " " + full_year_text(t.date), colour);
    text(kPayeeX, y + lineY(1), fitText(t.memo, kTextColumns), colour);
  }

  // Expects a position of at least 1; drawRow has already dealt with 0. Date, amount, mark and
  // split flag come from the index, so when the record can't be read the row still shows them,
  // with number, payee and memo empty.
  RowTexts rowTexts(std::size_t position) {
    if (position > s_.engine.count()) return newLineTexts();
    const IndexEntry& entry = s_.engine.account().index().entryAt(position);
    RowTexts t{.date = entry.entryDate,
               .amount = entry.entryAmount,
               .cleared = cleared_status_mark(cleared_status_of(entry.recordFlags())),
               .split = (entry.entryFlags & kSplitFlag) != 0,
               .postdated = entry.entryDate > s_.context.today};
    const std::optional<TransactionRecord> record = s_.engine.account().readTransaction(position);
    if (!record) {
      // The box's own redraw may meet the same row again: one box at a time.
      if (!s_.readErrorShowing) {
        s_.readErrorShowing = true;
        problemBox(s_.context.windows, kErrorReadingDisk);
        s_.readErrorShowing = false;
      }
      return t;
    }
    t.number = record->checkNumber;
    t.payee = record->payee;
    t.memo = record->memo;
    return t;
  }

  RowTexts newLineTexts() {
    const RegisterEngine::NewLineView view = s_.engine.newLineView();
    return {.date = view.values.date,
            .number = view.number,
            .payee = view.payee,
            .memo = view.memo,
            .amount = view.values.amount,
            .cleared = view.cleared,
            .split = view.values.split.descriptor.lineCount != 0};
  }

  void marker(int y, char block, std::string_view word) {
    text(0, y, std::string(kRowsWidth / kUnitsPerColumn, block));
    // Halving before multiplying by the column width keeps the word on whole cells.
    const int middle = kPayeeX + (kTextColumns - static_cast<int>(word.size())) / 2 * kUnitsPerColumn;
    text(middle, y, word);
  }

  void scrollBar() {
    const int lines = s_.rows * kLinesPerRow;
    const std::size_t range = s_.engine.count() + 1;
    const int track = lines - 2;
    const int thumb =
        range <= 1 ? 0 : static_cast<int>((s_.current() - 1) * static_cast<std::size_t>(track - 1) / (range - 1));
    for (int line = 0; line < lines; ++line) {
      char c = line == 0 ? kArrowUp : line == lines - 1 ? kArrowDown : (line - 1 == thumb ? kThumb : kTrack);
      text(kScrollBarX, rowY(0) + lineY(line), std::string(1, c));
    }
  }

  RegisterSession& s_;
  Desktop& desktop_;
  int left_, top_;
};

}  // namespace

void drawRegisterScreen(RegisterSession& session, Window& window) {
  RowPainter painter(session, window);
  painter.heading();
  painter.rows();
  painter.balanceLine();
  drawReconcileSummary(session, window);
}

void drawRegisterRows(RegisterSession& session, Window& window) { RowPainter(session, window).rows(); }

void drawBalanceLine(RegisterSession& session, Window& window) { RowPainter(session, window).balanceLine(); }

// Rewrites just the marker's five cells, which spares the record reads of a full redraw.
void drawSplitMarker(RegisterSession& session, Window& window) { RowPainter(session, window).currentSplitMarker(); }

}  // namespace kestril
