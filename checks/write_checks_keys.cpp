/*
 * Turns the keys, clicks and button command of the write-checks window into moves among the
 * checks, recording and closing. The handler looks for the accept button first, then hands other
 * mouse events to the scroll bar test and keys to a switch. Each path answers Consumed or PassOn,
 * and the moves, recording and closing themselves are done by the functions called here.
 */
#include "checks/write_checks_keys.h"

#include "checks/check_form.h"
#include "checks/check_moves.h"
#include "checks/check_picture.h"
#include "register/fields/field_access.h"
#include "register/rules/register_positions.h"
#include "shell/framework/form_focus.h"

namespace kestril {

namespace {

// Tab from an address line into nothing but empty lines goes to the memo:
// from line 1 while the message is hidden, and from lines 2 to 4.
bool tabSkipsToMemo(const Form& form) {
  const int field = form.current;
  const bool fromLine1 = field == checkfield::Address1 && !messageFieldShown(form);
  const bool fromLines2To4 = field >= checkfield::Address2 && field <= checkfield::Address4;
  return (fromLine1 || fromLines2To4) && addressFieldsBlank(form);
}

EventAnswer tab(WriteChecksSession& s, Window& window) {
  Form& form = *window.form;
  if (!tabSkipsToMemo(form)) return EventAnswer::PassOn;
  Field& field = form.currentField();
  // A validator that refuses keeps the focus in the address line, yet Tab is still consumed. A
  // field without a validator moves on at once.
  if (!field.validator || field.validator(form, field)) focusField(s.context.windows, form, checkfield::Memo);
  return EventAnswer::Consumed;
}

EventAnswer moveTo(WriteChecksSession& s, Window& window, int direction) {
  (void)moveToCheck(s, window, toPrintStep(s.account().index(), direction, s.position));
  // The answer of moveToCheck is dropped, so the key is consumed even when the move is refused.
  return EventAnswer::Consumed;
}

// A press of the button can arrive as a mouse event over its field or as a command carrying its
// control handle, so both forms are tested.
bool isAcceptButton(const Window& window, const Event& event) {
  if (event.kind == EventKind::Mouse) return fieldForEvent(*window.form, event) == checkform::Accept;
  return event.kind == EventKind::Command && event.command == window.form->field(checkform::Accept).controlHandle;
}

EventAnswer click(WriteChecksSession& s, Window& window, const Event& event) {
  // Columns are compared as whole cells, so a click anywhere within the bar's cell counts.
  if (unitsToColumn(event.x) != unitsToColumn(window.inner.x + checkpicture::kScrollBarX)) return EventAnswer::PassOn;
  const int row = unitsToRow(event.y) - unitsToRow(window.inner.y);
  // A click above the client area gives a negative row. The row is turned back into units because
  // the bar's height is in units.
  if (row < 0 || row * kUnitsPerRow > checkpicture::kScrollBarHeight) return EventAnswer::PassOn;
  stepChecks(s, window, scrollBarSteps(s, row));
  return EventAnswer::Consumed;
}

}  // namespace

EventAnswer handleWriteChecksEvent(WriteChecksSession& s, Window& window, Event& event) {
  // The button records without the blank check's question, which is Enter's.
  if (isAcceptButton(window, event)) {
    acceptCheck(s, window, /*byEnter=*/false);
    return EventAnswer::Consumed;
  }
  if (event.kind == EventKind::Mouse) return click(s, window, event);
  if (event.kind != EventKind::Key) return EventAnswer::PassOn;
  switch (event.code) {
    case keys::PgUp: return moveTo(s, window, -1);
    case keys::PgDn: return moveTo(s, window, +1);
    case keys::CtrlHome: return moveTo(s, window, 0);
    case keys::CtrlEnd: return moveTo(s, window, 2);
    case keys::Enter: acceptCheck(s, window, /*byEnter=*/true); return EventAnswer::Consumed;
    case keys::Tab: return tab(s, window);
    case keys::Esc: (void)s.context.windows.closeWindow(&s.window); return EventAnswer::Consumed;
    default: return EventAnswer::PassOn;
  }
}

}  // namespace kestril
