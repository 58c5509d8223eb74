/*
 * Chooses the editor's mode from the focused field, has the line's split lines ready, runs the
 * editor and copies an accepted table back into the session's line. With any other outcome the
 * line's table keeps what it held before the editor ran.
 */
#include "register/split_command.h"

#include "register/register_view.h"
#include "register/rules/split_storage.h"
#include "register/split_editor.h"

namespace kestril {

namespace {

bool inAmountField(const Form& form) {
  return form.current == linefield::Payment || form.current == linefield::Deposit;
}

// The line's amount as the lines of total mode set it.
void showTotal(RegisterSession& s, Window& window, Amount amount) {
  s.line.amount = amount;
  setAmountTexts(*window.form, amount);
  s.context.windows.drawField(window, linefield::Payment);
  s.context.windows.drawField(window, linefield::Deposit);
}

}  // namespace

void openSplitEditor(RegisterSession& s, Window& window) {
  Form& form = *window.form;
  const bool totalMode = inAmountField(form) && form.currentField().control.untouched;
  Field& field = form.currentField();
  // In total mode the field's check is skipped, since the lines are about to replace its amount;
  // otherwise a refusal ends the command.
  if (!totalMode && field.validator && !field.validator(form, field)) return;
  SplitTable& table = s.line.split;
  if (!table.linesHeld() && !load_split(s.engine.account(), table)) return;
  const bool isNew = s.current() > s.engine.count();
  // Total mode takes the sign from the field, payment -1 and deposit +1; otherwise the line's
  // amount gives it.
  const int sign = totalMode ? (form.current == linefield::Payment ? -1 : +1) : split_sign_of(s.line.amount);
  const SplitOutcome outcome =
      run_split_editor(s.categories, {.table = table,
                                      .transactionAmount = s.line.amount,
                                      .sign = sign,
                                      .totalMode = totalMode,
                                      .totalChanged = [&s, &window](Amount amount) { showTotal(s, window, amount); }});
  if (outcome.end != SplitOutcome::End::Accepted) return;
  table = outcome.table;
  // Set after the copy, which replaces the whole table.
  table.descriptor.source = isNew ? SplitSource::RegisterNewLine : SplitSource::Loaded;
  if (totalMode) showTotal(s, window, outcome.transactionAmount);
  if (isNew) s.engine.keepNewLine(form, s.line);
  redrawRegister(s, window);
}

}  // namespace kestril
