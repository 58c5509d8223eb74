/*
 * Turns the register window's keys, clicks and Accept command into moves between rows and fields.
 * Moves to another row go through leaveCurrentLine first and show the new position only if it lets
 * them proceed, so a refused leave keeps the cursor where it is. Relative moves count from the
 * position that leaving reports, since recording can change a transaction's place, while absolute
 * moves keep the target chosen beforehand. Events not handled here are passed on.
 */
#include "register/register_keys.h"

#include "register/fields/field_access.h"
#include "register/leave_line.h"
#include "register/register_layout.h"
#include "register/register_view.h"

namespace kestril {

namespace {

using namespace registerlayout;

// A move relative to the line's transaction, once the line was left.
bool moveBy(RegisterSession& s, Window& window, int rows) {
  const LeaveResult left = leaveCurrentLine(s, window, LeaveTrigger::Move);
  if (!left.proceed) return false;
  // Signed arithmetic is needed because the sum can reach 0. If an edited date moves the
  // transaction from position 5 to 1, Up computes 1 - 1 = 0 and is held at 1.
  const auto base = static_cast<std::ptrdiff_t>(left.position);
  showPosition(s, window, static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, base + rows)));
  return true;
}

// A row has two lines, so Up from the memo goes to the payee of the same transaction without
// leaving it. From other fields it goes to the previous transaction. On the first one the key is
// used up and the line is not left.
EventAnswer up(RegisterSession& s, Window& window) {
  Form& form = *window.form;
  if (form.current == linefield::Memo) {
    focusField(s.context.windows, form, linefield::Payee);
  } else if (s.current() > 1) {
    (void)moveBy(s, window, -1);
  }
  return EventAnswer::Consumed;
}

// The mirror of up: from the payee to the memo, otherwise to the next transaction. The new
// transaction's row is the lowest that can be reached.
EventAnswer down(RegisterSession& s, Window& window) {
  Form& form = *window.form;
  if (form.current == linefield::Payee) {
    focusField(s.context.windows, form, linefield::Memo);
  } else if (s.current() < s.engine.newPosition()) {
    (void)moveBy(s, window, +1);
  }
  return EventAnswer::Consumed;
}

// Enter and "Accept": the line is recorded, then the cursor goes one row
// down; after a new transaction it is on the next new one.
EventAnswer enter(RegisterSession& s, Window& window) {
  const LeaveResult left = leaveCurrentLine(s, window, LeaveTrigger::Enter);
  if (!left.proceed) return EventAnswer::Consumed;
  // The cursor goes to the date of the next new line, or to the cleared field while reconciling.
  if (s.reconcile) {
    // The field is chosen before showPosition brings up the next row. Reconciling takes
    // precedence, so the cursor goes to the cleared field even after a new transaction was
    // recorded.
    window.form->current = linefield::Cleared;
  } else if (left.recordedNew) {
    window.form->current = linefield::MonthDay;
  }
  // A new transaction may be filed far up by its date, so its own position is no guide. With 40
  // stored, recording one makes 41 and the cursor goes to 42. A changed transaction now at 12
  // leads to 13.
  showPosition(s, window, left.recordedNew ? s.engine.newPosition() : left.position + 1);
  return EventAnswer::Consumed;
}

// Tab and Shift+Tab pass over the year between the deposit and the memo.
EventAnswer tabOverYear(RegisterSession& s, Window& window, int from, int to) {
  Form& form = *window.form;
  // From any other field the key is passed on.
  if (form.current != from) return EventAnswer::PassOn;
  Field& field = form.currentField();
  // The field's own check still applies. When it fails the cursor stays, but the key is consumed
  // so that nothing else moves it.
  if (!field.validator || field.validator(form, field)) focusField(s.context.windows, form, to);
  return EventAnswer::Consumed;
}

EventAnswer scrollBarClick(RegisterSession& s, Window& window, int screenRow) {
  // The rows' first and last screen lines hold the arrows; the lines between them are the track.
  const int first = unitsToRow(window.inner.y + rowY(0));
  const int lines = s.rows * kLinesPerRow;
  const std::size_t current = s.current();
  const auto page = static_cast<std::size_t>(s.rows);
  std::size_t target = current;
  if (screenRow == first) {
    target = current > 1 ? current - 1 : 1;
  } else if (screenRow == first + lines - 1) {
    target = current + 1;
  } else {
    // The new transaction counts as a place on the bar, so the thumb reaches the bottom there.
    const std::size_t range = s.engine.count() + 1;
    const auto track = static_cast<std::size_t>(lines - 2);
    // Scales the position to the track. With 7 rows the track has 12 lines; with 99 transactions
    // the range is 100, and position 50 gives 49 * 11 / 99 = 5. A range of 1 would divide by zero
    // and is taken as 0.
    const std::size_t thumb = range <= 1 ? 0 : (current - 1) * (track - 1) / (range - 1);
    const auto clicked = static_cast<std::size_t>(screenRow - first - 1);
    // Comparing before subtracting keeps the unsigned position from wrapping below zero; on the
    // first page the target is 1.
    if (clicked < thumb) target = current > page ? current - page : 1;
    if (clicked > thumb) target = current + page;
  }
  // A click on the thumb, or on the top arrow at position 1, leaves the target unchanged, and the
  // line is then not left or recorded.
  if (target != current) (void)moveToPosition(s, window, target);
  return EventAnswer::Consumed;
}

EventAnswer click(RegisterSession& s, Window& window, const Event& event) {
  const int column = unitsToColumn(event.x), screenRow = unitsToRow(event.y);
  if (column == unitsToColumn(window.inner.x + kScrollBarX)) return scrollBarClick(s, window, screenRow);
  const std::optional<std::size_t> position = positionAtScreenRow(s, window, screenRow);
  // A click in the current row is passed on so that it reaches the field under the pointer.
  if (!position || *position == s.current()) return EventAnswer::PassOn;
  // The click then reaches the field under the pointer in the new row.
  if (moveToPosition(s, window, *position)) s.context.desktop.putBackEvent(event);
  return EventAnswer::Consumed;
}

// The button's command carries its control handle, so the handle tells it apart from other
// commands.
bool isAcceptButton(const Window& window, const Event& event) {
  return event.kind == EventKind::Command && event.command == window.form->field(linefield::Accept).controlHandle;
}

}  // namespace

// The target is used as given, and the position reported by leaving is ignored, unlike in moveBy.
bool moveToPosition(RegisterSession& s, Window& window, std::size_t position) {
  if (!leaveCurrentLine(s, window, LeaveTrigger::Move).proceed) return false;
  showPosition(s, window, position);
  return true;
}

// Mouse events and the button's command are tested before the key switch, because event.code is
// read as a key there.
EventAnswer handleRegisterEvent(RegisterSession& s, Window& window, Event& event) {
  if (event.kind == EventKind::Mouse) return click(s, window, event);
  if (isAcceptButton(window, event)) return enter(s, window);
  if (event.kind != EventKind::Key) return EventAnswer::PassOn;
  switch (event.code) {
    case keys::Up: return up(s, window);
    case keys::Down: return down(s, window);
    // The month step looks at all transactions, not just checks to print. Its result is held at 1
    // or above.
    case keys::PgUp:
      (void)moveToPosition(s, window, std::max<std::size_t>(1, s.engine.month_step(-1, s.current(), false)));
      return EventAnswer::Consumed;
    case keys::PgDn:
      (void)moveToPosition(s, window, s.engine.month_step(+1, s.current(), false));
      return EventAnswer::Consumed;
    case keys::CtrlHome: (void)moveToPosition(s, window, 1); return EventAnswer::Consumed;
    case keys::CtrlEnd: (void)moveToPosition(s, window, s.engine.newPosition()); return EventAnswer::Consumed;
    case keys::Enter: return enter(s, window);
    case keys::Tab: return tabOverYear(s, window, linefield::Deposit, linefield::Memo);
    // The same rule as Tab with the fields exchanged, so the year is passed over in both
    // directions.
    case keys::ShiftTab: return tabOverYear(s, window, linefield::Memo, linefield::Deposit);
    // The key counts as consumed whatever closeWindow answers.
    case keys::Esc: (void)s.context.windows.closeWindow(&s.window); return EventAnswer::Consumed;
    default: return EventAnswer::PassOn;
  }
}

}  // namespace kestril
