#include "register/leave_line.h"

#include <array>
#include <string_view>
#include <vector>

#include "register/fields/confirmations.h"
#include "register/fields/field_access.h"
#include "register/line_recording.h"
#include "register/memo_category_check.h"
#include "register/register_rows.h"
#include "register/rules/split_storage.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/form_run.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr std::array<std::string_view, 6> kItemIsBlank = {"Item is Blank",
                                                          "You are attempting to record a blank",
                                                          "item.  (Note: If you want to move to",
                                                          "the next field, use tab instead of",
                                                          "Enter.)  Do you really want to record",
                                                          "a blank item?"};
constexpr std::string_view kCouldNotRecord = "Could not record item.";

// No has the focus: Enter, pressed again, goes back to editing.
bool recordingBlankAgreed(RegisterSession& s, const Form& form) {
  if (!s.options.requestConfirmation || !lineIsBlank(form)) return true;
  s.context.windows.messages().initialButton = 1;
  return messageBlockBox(s.context.windows, kItemIsBlank, buttonset::YesNo) == kAnswerYes;
}

// "Require @Category in memo of all new transactions": the memo, or every
// split line's memo, must name one, or the user is asked; Cancel puts the
// cursor in the memo. A stored transaction left unchanged is not recorded,
// so nothing is asked.
bool categoryRequirementMet(RegisterSession& s, Form& form) {
  if (!s.context.settings.requireCategory) return true;
  if (s.current() <= s.engine.count() && !s.engine.line_changed(form, s.line)) return true;
  SplitTable& split = s.line.split;
  if (!split.linesHeld()) (void)load_split(s.engine.account(), split);
  std::vector<std::string_view> splitMemos;
  if (split.linesHeld())
    for (const SplitLine& line : split.usedLines()) splitMemos.push_back(line.memo);
  return category_requirement_agreed(s.categories, /*required=*/true, form, linefield::Memo, splitMemos);
}

// While reconciling the cursor goes to the cleared field first: a failed
// check takes it where the user is to look, otherwise it stays there.
LeaveResult validateAndRecord(RegisterSession& s, Window& window) {
  WindowRing& ring = s.context.windows;
  if (s.engine.reconciling()) focusField(ring, *window.form, linefield::Cleared);
  if (!validateForm(ring, window)) return {};
  if (!categoryRequirementMet(s, *window.form)) return {};
  const std::size_t position = s.current();
  const bool isNew = position > s.engine.count();
  const RecordOutcome outcome = recordLine(s.engine, *window.form, s.line, position);
  s.context.desktop.discardEvent();
  if (outcome.success) return {.proceed = true, .position = outcome.position, .recordedNew = isNew};
  problemBox(ring, kCouldNotRecord);
  if (isNew) return {};
  restoreCurrentLine(s, window);
  return {.proceed = true, .position = position};
}

}  // namespace

void restoreCurrentLine(RegisterSession& s, Window& window) {
  s.engine.restore_line_image(*window.form, s.line);
  for (int field = 0; field < linefield::EditFieldCount; ++field) s.context.windows.drawField(window, field);
  drawSplitMarker(s, window);
}

LeaveResult leaveCurrentLine(RegisterSession& s, Window& window, LeaveTrigger trigger) {
  Form& form = *window.form;
  const std::size_t position = s.current();
  const bool isNew = position > s.engine.count();
  const LeaveResult stay{.proceed = true, .position = position};
  if (trigger == LeaveTrigger::Enter) {
    if (isNew && !recordingBlankAgreed(s, form)) return {};
    // Recording with Enter asks nothing, but a change to the amount or the
    // mark of an "X" item still gets its warning before it is recorded.
    if (!isNew && s.engine.line_changed(form, s.line))
      warnAboutClearedItem(s.context.windows, s.options, s.engine.clearedChangeDue());
    return validateAndRecord(s, window);
  }
  if (isNew) {
    s.engine.keepNewLine(form, s.line);
    if (trigger != LeaveTrigger::AccountClosing || !s.engine.newLineInProgress()) return stay;
  } else if (!s.engine.line_changed(form, s.line)) {
    // While reconciling, a changed cleared mark is recorded without asking.
    if (s.engine.reconciling() && s.engine.clearedMarkChanged()) return validateAndRecord(s, window);
    return stay;
  }
  switch (confirmLeave(s.context.windows, s.options, s.engine.clearedChangeDue())) {
    case LeaveChoice::ReturnToEditing: return {};
    case LeaveChoice::Discard:
      if (isNew) {
        s.engine.clear_line(form, s.line);
      } else {
        restoreCurrentLine(s, window);
      }
      return stay;
    case LeaveChoice::Save: break;
  }
  return validateAndRecord(s, window);
}

}  // namespace kestril
