/*
 * Edits a worksheet copy of the split table through one pair of edit fields that moves from line
 * to line. Leaving a field runs its validator, which writes the memo or amount into the worksheet;
 * moving to a line fills the fields from there, and the other rows are painted from it as well.
 * run() repeats the dialog until it ends as accepted, discarded or closed. The edited lines reach
 * the caller only in an accepted outcome, while in total mode the new sums go out through
 * totalChanged during editing.
 */
#include "register/split_editor.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "common/amount_fixed.h"
#include "common/edit_mask.h"
#include "common/padding.h"
#include "register/fields/amount_keys.h"
#include "register/fields/amount_mask.h"
#include "register/fields/field_access.h"
#include "register/fields/field_messages.h"
#include "register/memo_category_check.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/draw_text.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_focus.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"
#include "shell/framework/window_geometry.h"

namespace kestril {

namespace {

constexpr std::array<std::string_view, 4> kLeaving = {"Leaving Split", "Do you want to save these changes to",
                                                      "the split?  Press Cancel to return", "to editing."};

// The fields of the editor's form: the current line's memo and amount.
constexpr int kMemoField = 0;
constexpr int kAmountField = 1;

// The layout, in columns and rows of the client area: the headings, six
// lines, and the buttons below them.
constexpr int kVisibleLines = 6;
constexpr int kFirstLineRow = 1;
constexpr int kButtonRow = kFirstLineRow + kVisibleLines + 1;
constexpr int kClientColumns = 53;
constexpr int kClientRows = kButtonRow + 2;
constexpr int kNumberColumn = 1;
constexpr int kMemoColumn = 5;
constexpr int kMemoColumns = static_cast<int>(splitfield::kMemoWidth);
constexpr int kAmountFieldColumn = 38;  // the mask "##,###,###.##" is 13 wide
constexpr int kAmountColumns = 10;      // 7 dollar characters, ".", 2 cents
// Three columns in from the field, so that the 10-wide texts end where the 13-wide mask does: 41 +
// 10 = 38 + 13.
constexpr int kAmountColumn = kAmountFieldColumn + 3;
constexpr int kAmountTextWidth = 10;
constexpr int kBoxRight = kClientColumns - 1;
constexpr int kLastLine = kSplitLineCount - 1;
// Lines count from 0 here, so the last line that takes typing is 14 and the one after it, 15, is
// kLastLine.
constexpr int kLastTypableLine = kTypedSplitLines - 1;
// The first line shown, at most: the last six lines.
constexpr int kLowestTop = kSplitLineCount - kVisibleLines;
constexpr char kBoxSide = '\xB3';

// Reads an amount as typed. Leading blanks and zeros are cut first, so text made only of them is a
// readable 0 and never reaches the parser; "  0.50" is handed on as ".50". Text that does not
// parse gives 0 with `readable` false, so callers must test the flag before using the value.
int parsedMagnitude(std::string_view text, bool& readable) {
  const std::size_t first = text.find_first_not_of(" 0");
  readable = true;
  if (first == std::string_view::npos) return 0;
  const std::optional<Amount> value = parse_amount_text(text.substr(first));
  readable = value.has_value();
  return value.value_or(0);
}

class SplitEditor {
 public:
  SplitEditor(CategoryContext& categories, const SplitOpening& opening)
      : c_(categories),
        opening_(opening),
        sheet_(opening.table, opening.transactionAmount, opening.sign, opening.totalMode) {}
  // No return of run() closes the window, so it is done here. It must not outlive the editor,
  // because its handlers hold `this`.
  ~SplitEditor() { (void)c_.windows.closeWindow(&window_); }

  SplitOutcome run() {
    open();
    while (window_) {
      const Event ending = runDialog(c_.windows);
      // The window may be gone once the dialog returns, so it is tested again before anything uses
      // it.
      if (!window_ || ending.kind != EventKind::Key) break;
      if (ending.code == keys::Enter) return accept();
      if (ending.code != keys::Esc) continue;
      if (!changed()) break;
      // Cancel falls to the default case, whose break leaves the switch but not the loop, and
      // editing goes on.
      switch (messageBlockBox(c_.windows, kLeaving, buttonset::YesNoCancel)) {
        case kAnswerYes:
          // The focused field may hold text that is not in the worksheet yet. The validators put
          // it there before accept() reads the lines; if one refuses, the dialog runs again.
          if (validateForm(c_.windows, *window_)) return accept();
          break;
        case kAnswerNo: return discard();
        default: break;
      }
    }
    return {.end = SplitOutcome::End::Closed, .transactionAmount = opening_.transactionAmount};
  }

 private:
  Form& form() { return *window_->form; }

  void open() {
    // The first two entries must stay in the order of kMemoField and kAmountField, by which the
    // form's fields are fetched.
    const FieldSpec table[] = {
        {.kind = ControlKind::EditField,
         .rect = cellRect(kMemoColumn, kFirstLineRow, kMemoColumns),
         .width = kMemoColumns,
         .validator = [this](Form& f, Field& memo) { return memoLeft(f, memo); }},
        {.kind = ControlKind::EditField,
         .rect = cellRect(kAmountFieldColumn, kFirstLineRow, static_cast<int>(editmask::kLongAmount.size())),
         .mask = std::string(editmask::kLongAmount),
         .rightAligned = true,
         .validator = [this](Form& f, Field& amount) { return amountLeft(f, amount); },
         .keyHandler = makeAmountDigitHandler(c_.windows)},
        okButton(14, kButtonRow),
        cancelButton(30, kButtonRow),
    };
    c_.windows.createWindow({.owner = &window_,
                             .rect = titledRectAtCell(14, 7, kClientColumns, kClientRows),
                             .title = "Split Transaction",
                             .flags = windowflag::SaveScreen,
                             .draw = [this](Window&) { drawLines(); },
                             .events = [this](Window&, Event& event) { return onEvent(event); },
                             .helpNumber = help::kSplitTransaction,
                             .form = buildForm(table)});
    // Comes after createWindow(), because it places the fields by the window's inner area and
    // fills the window's form.
    goToLine(0, kMemoField);
  }

  // The magnitude the lines show: amounts with the lines' sign are positive.
  Amount shown(Amount amount) const { return opening_.sign < 0 ? -amount : amount; }

  // The memo enters the worksheet only once its category check has passed, so a refused memo
  // leaves the line as it was.
  bool memoLeft(Form& f, Field& memo) {
    if (!memo_category_check(c_, f, memo)) return false;
    sheet_.setMemo(line_, memo.control.text);
    drawLines();
    return true;
  }

  // Hands the typed magnitude to the worksheet, which was given the lines' sign when it was built.
  // An unreadable amount, or one the worksheet refuses, brings the maximum-amount message and
  // changes neither line nor text. An accepted one is written back in the standard format, zero as
  // an empty field.
  bool amountLeft(Form& f, Field& amount) {
    bool readable = true;
    const Amount magnitude = parsedMagnitude(amount.control.text, readable);
    if (!readable || !sheet_.setMagnitude(line_, magnitude)) return refuse(c_.windows, fieldmessage::kMaximumAmount);
    setFieldText(amount, magnitude == 0 ? std::string() : format_amount_text(magnitude, kAmountTextWidth));
    updateCommaSlots(amount);
    redrawField(c_.windows, f, kAmountField);
    // Told only after setMagnitude() has succeeded, so that the form gets the sum with this line's
    // new amount in it.
    if (sheet_.totalMode() && opening_.totalChanged) opening_.totalChanged(sheet_.transactionAmount());
    drawLines();
    return true;
  }

  // The field of the current line that has the focus, left with its check.
  bool leaveCurrentField() {
    if (!form().hasCurrent()) return true;
    Field& field = form().currentField();
    // A field without a validator can be left at any time.
    return !field.validator || field.validator(form(), field);
  }

  // Handles the keys that change the line and passes the others on. From a button, Up and Down are
  // passed on too, while the paging keys go to the memo of the line they reach.
  EventAnswer onEvent(Event& event) {
    if (event.kind != EventKind::Key) return EventAnswer::PassOn;
    const int field = form().current;
    const bool inLine = field == kMemoField || field == kAmountField;
    switch (event.code) {
      case keys::Up: return inLine ? moveTo(line_ - 1, field) : EventAnswer::PassOn;
      case keys::Down: return inLine ? moveTo(std::min(line_ + 1, kLastTypableLine), field) : EventAnswer::PassOn;
      case keys::PgUp: return moveTo(line_ - kVisibleLines, inLine ? field : kMemoField);
      case keys::PgDn: return moveTo(line_ + kVisibleLines, inLine ? field : kMemoField);
      case keys::CtrlHome: return moveTo(0, inLine ? field : kMemoField);
      case keys::CtrlEnd: return moveTo(sheet_.lastTypableLine(), inLine ? field : kMemoField);
      case keys::Tab:
        // Tab changes the line only from the amount field, and Shift+Tab only from the memo.
        // Elsewhere, and at the ends of the typable lines, both keep their usual meaning in the
        // form.
        if (field != kAmountField || line_ == kLastTypableLine || !mayTabOn()) return EventAnswer::PassOn;
        return moveTo(line_ + 1, kMemoField);
      case keys::ShiftTab:
        if (field != kMemoField || line_ == 0) return EventAnswer::PassOn;
        return moveTo(line_ - 1, kAmountField);
      default:
        if (event.code == keys::ctrl('C') && field == kMemoField) {
          recall_category(c_, form(), kMemoField);
          return EventAnswer::Consumed;
        }
        return EventAnswer::PassOn;
    }
  }

  // Tab goes on from a used line, or from one above the remainder.
  bool mayTabOn() const {
    const std::optional<int> remainder = sheet_.remainderLine(line_);
    // With no remainder line, an unused line does not lead on to the next one.
    return sheet_.lineIsUsed(line_) || (remainder && *remainder > line_);
  }

  EventAnswer moveTo(int line, int field) {
    line = std::clamp(line, 0, kLastTypableLine);
    // When the field's check refuses, the line stays current and the key still counts as consumed,
    // so that nothing else acts on it.
    if (line != line_ && !leaveCurrentField()) return EventAnswer::Consumed;
    goToLine(line, field);
    return EventAnswer::Consumed;
  }

  void goToLine(int line, int field) {
    line_ = line;
    if (line_ < top_) top_ = line_;
    // The line below the current one stays in view, so that the remainder
    // it may show can be seen.
    if (line_ > top_ + kVisibleLines - 2) top_ = std::min(line_ - (kVisibleLines - 2), kLowestTop);
    const int y = window_->inner.y + rowToUnits(kFirstLineRow + line_ - top_);
    // Both fields move to the row of the current line, counted from the first line shown, so top_
    // must be settled before this.
    form().field(kMemoField).control.rect.y = form().field(kAmountField).control.rect.y = y;
    const SplitLine& shownLine = sheet_.line(line_);
    setFieldText(form().field(kMemoField), std::string(without_trailing_blanks(shownLine.memo)));
    Field& amount = form().field(kAmountField);
    // For a payment the sign is turned, so a stored -2500 is edited as 2500; zero leaves the field
    // empty.
    const Amount magnitude = shown(shownLine.amount);
    setFieldText(amount, magnitude == 0 ? std::string() : format_amount_text(magnitude, kAmountTextWidth));
    updateCommaSlots(amount);
    // Read before setFocus() changes it, as the focus drawing needs the field that had the focus.
    const int previous = form().current;
    setFocus(form(), field);
    // Clears the rows, the current one included, so the two fields are drawn after it.
    drawLines();
    drawFocusChange(c_.windows, *window_, previous);
    c_.windows.drawField(*window_, kMemoField);
    c_.windows.drawField(*window_, kAmountField);
  }

  void text(int column, int row, std::string_view value) {
    drawTextAt(c_.windows.desktop(), window_->inner.x + columnToUnits(column), window_->inner.y + rowToUnits(row),
               value);
  }

  void drawLines() {
    Desktop& desktop = c_.windows.desktop();
    desktop.fillRect({window_->inner.x, window_->inner.y, window_->inner.width, rowToUnits(kFirstLineRow)});
    text(kMemoColumn, 0, "Memo");
    text(kAmountColumn + 4, 0, "Amount");
    const std::optional<int> remainder = sheet_.remainderLine(line_);
    for (int line = top_; line < top_ + kVisibleLines; ++line) {
      const int row = kFirstLineRow + line - top_;
      desktop.fillRect({window_->inner.x, window_->inner.y + rowToUnits(row), window_->inner.width, kUnitsPerRow});
      char number[16];
      std::snprintf(number, sizeof number, "%2d:", line + 1);
      text(kNumberColumn, row, number);
      if (line == kLastLine) {
        text(kMemoColumn - 1, row, std::string(1, kBoxSide));
        text(kBoxRight, row, std::string(1, kBoxSide));
      }
      // An optional without a value equals no line, so without a remainder this is never taken.
      // The remainder's row shows the amount alone.
      if (remainder == line) {
        text(kAmountColumn, row, format_amount_fixed(WideAmount(shown(sheet_.remainder())), kAmountColumns));
        continue;
      }
      if (line == line_ || line == kLastLine) continue;  // the fields stand on the current line
      const SplitLine& shownLine = sheet_.line(line);
      text(kMemoColumn, row, fitText(shownLine.memo, kMemoColumns));
      if (!split_line_is_empty(shownLine))
        text(kAmountColumn, row, format_amount_fixed(WideAmount(shown(shownLine.amount)), kAmountColumns));
    }
  }

  // The amount field holds typed text that is not its line's amount.
  bool amountTyped() {
    // Leaving the amount field sends its text through amountLeft(), so only while it has the focus
    // can the text differ from the line.
    if (form().current != kAmountField) return false;
    bool readable = true;
    const Amount typed = parsedMagnitude(form().field(kAmountField).control.text, readable);
    // Unreadable text counts as typed, since it cannot be the line's amount.
    return !readable || typed != shown(sheet_.line(line_).amount);
  }

  // Amount text still in the field counts as a change only with the requestConfirmation option on;
  // changes already in the worksheet count either way.
  bool changed() { return sheet_.differsFrom(opening_.table) || (c_.options.requestConfirmation && amountTyped()); }

  SplitOutcome accept() {
    return {.end = SplitOutcome::End::Accepted,
            .table = sheet_.accepted(opening_.table),
            .transactionAmount = sheet_.transactionAmount()};
  }

  // In total mode the form has been following the lines, so it is given its opening amount back,
  // unless the total already stands there.
  SplitOutcome discard() {
    if (opening_.totalMode && opening_.totalChanged && sheet_.transactionAmount() != opening_.transactionAmount)
      opening_.totalChanged(opening_.transactionAmount);
    return {.end = SplitOutcome::End::Discarded, .transactionAmount = opening_.transactionAmount};
  }

  CategoryContext& c_;
  // A reference, so the opening must outlive the editor; its table stays unedited and serves as
  // the measure for changed().
  const SplitOpening& opening_;
  SplitWorksheet sheet_;
  // Filled in through the owner pointer given to createWindow(); null ends the loop of run().
  Window* window_ = nullptr;
  int line_ = 0;  // the current line, from 0
  int top_ = 0;   // the first line shown
};

}  // namespace

SplitOutcome run_split_editor(CategoryContext& categories, const SplitOpening& opening) {
  SplitEditor editor(categories, opening);
  return editor.run();
}

}  // namespace kestril
