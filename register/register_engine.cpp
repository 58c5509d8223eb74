// Loading the register line, its image, balances and steps.
#include "register/register_engine.h"

#include "common/date_text.h"
#include "register/fields/amount_mask.h"
#include "register/fields/amount_validators.h"
#include "register/fields/check_number_field.h"
#include "register/fields/field_access.h"
#include "register/register_balances.h"
#include "register/rules/register_positions.h"
#include "shell/framework/form_focus.h"

namespace kestril {

namespace {

// For blank or empty text find_last_not_of answers npos, and npos + 1 wraps round to 0, so the
// result is an empty string. "AB  " has its last other character at 1 and gives the first two
// characters.
std::string trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

void setDateTexts(Form& form, PackedDate date) {
  setFieldText(form.field(linefield::MonthDay), month_day_field_text(date));
  setFieldText(form.field(linefield::Year), full_year_text(date));
}

// What the totals count of the line as it stands.
ClearedItem lineItem(const Form& form, const RegisterLine& line) {
  // The kind depends on the number field's text as well as the amount, so the form must already
  // hold the line's texts when this is called.
  return {.amount = line.amount,
          .kind = derive_transaction_kind(line.amount, form.field(linefield::Num).control.text),
          .status = lineClearedStatus(form)};
}

// Every edit field but the date's two parts.
void clearAllButDate(Form& form) {
  for (int field = 0; field < linefield::EditFieldCount; ++field)
    if (field != linefield::MonthDay && field != linefield::Year) setFieldText(form.field(field), "");
  // The two amount fields were just emptied through setFieldText, so their comma slots are brought
  // into line afterwards.
  updateCommaSlots(form.field(linefield::Payment));
  updateCommaSlots(form.field(linefield::Deposit));
}

}  // namespace

RegisterEngine::RegisterEngine(OpenAccount& account, WindowRing& ring, Bios& bios, const EntryOptions& options,
                               const PackedDate& today)
    : account_(account), ring_(ring), bios_(bios), options_(options), today_(today), status_(ring) {
  firstCheckToPrint_ = firstCheckToPrint(account_.index());
}

// Positions above count() mean the new line, the others a stored record. Whichever way the line is
// filled, the image is saved last, because line_changed compares against it. A caller that gets
// false has an emptied line, not the previous one.
bool RegisterEngine::load_transaction(Form& form, RegisterLine& line, std::size_t position) {
  // These four belong to the line shown before. They are reset ahead of the branches so that a new
  // line or a failed read does not inherit a reconciled mark, a due warning or a recalled link.
  reconciledItem_ = false;
  clearedChangeDue_ = false;
  recalledLink.reset();
  clearedMarkChanged_ = false;
  if (position > count()) {
    loadNewLine(form, line);
    // The totals read the new line from the form, so this has to follow loadNewLine. A stored
    // transaction is counted from its index entry instead.
    if (tally_) tally_->lineLoaded(lineItem(form, line));
  } else {
    const std::optional<TransactionRecord> record = account_.readTransaction(position);
    if (!record) {
      clearAllButDate(form);
      line = {};
      save_line_image(form, line);
      return false;
    }
    fillFromRecord(form, line, *record);
    if (tally_) tally_->lineLoaded(cleared_item_of(account_.index().entryAt(position)));
  }
  save_line_image(form, line);
  return true;
}

// The first visit builds an empty line dated today and keeps it. Both the first and later visits
// then fill the form from the kept image, so whatever was typed before the line was left comes
// back.
void RegisterEngine::loadNewLine(Form& form, RegisterLine& line) {
  if (!newLine_) {
    clearAllButDate(form);
    setDateTexts(form, today_);
    line = {.date = today_};
    keepNewLine(form, line);
  }
  applyLineImage(form, newLine_->image, line.split.descriptor);
  // The kept values replace the whole line, the amount and the split included. They were captured
  // together with the image, so texts and values agree.
  line = newLine_->values;
  updateCommaSlots(form.field(linefield::Payment));
  updateCommaSlots(form.field(linefield::Deposit));
  // restore_line_image takes its values from here, so undoing edits on the new line returns to its
  // kept state, not to an empty line.
  loaded_ = line;
}

void RegisterEngine::fillFromRecord(Form& form, RegisterLine& line, const TransactionRecord& record) {
  setFieldText(form.field(linefield::Num), trimmed(record.checkNumber));
  setFieldText(form.field(linefield::Payee), trimmed(record.payee));
  setFieldText(form.field(linefield::Memo), trimmed(record.memo));
  setDateTexts(form, record.date);
  const ClearedStatus cleared = cleared_status_of(record.flags);
  const char mark = cleared_status_mark(cleared);
  // An uncleared item has a space as its mark but is stored in the field as empty text.
  // newLineView turns empty text back into a space.
  setFieldText(form.field(linefield::Cleared), mark == ' ' ? "" : std::string(1, mark));
  reconciledItem_ = cleared == ClearedStatus::Reconciled;
  setAmountTexts(form, record.amount);
  // A freshly loaded split has as many lines stored as it has in all, so both counts start from
  // splitCount.
  line = {.date = record.date,
          .checkValue = check_number_value(record.checkNumber),
          .amount = record.amount,
          .split = {.descriptor = {.lineCount = record.splitCount,
                                   .firstRecord = record.firstSplitRecord,
                                   .storedLines = record.splitCount}}};
  loaded_ = line;
}

// The two flags behave differently. clearedChangeDue_ is only ever raised here and stays up until
// a load or a confirmation resets it, while clearedMarkChanged_ is overwritten by each comparison
// and tells about the latest one.
bool RegisterEngine::line_changed(const Form& form, const RegisterLine& line) {
  const LineChange change =
      compareWithImage(form, image_, registerLineRoles(), line.split.descriptor, reconciledItem_, reconciling());
  if (change.clearedChangeDue) clearedChangeDue_ = true;
  clearedMarkChanged_ = change.clearedMarkChanged;
  return change.changed;
}

void RegisterEngine::save_line_image(const Form& form, const RegisterLine& line) {
  image_ = captureLineImage(ring_, form, registerLineRoles(), line.split.descriptor);
}

// Texts come from the saved image and values from loaded_. The tally is told last, because
// lineEdited reads both the form and the line and must count the restored state.
void RegisterEngine::restore_line_image(Form& form, RegisterLine& line) {
  applyLineImage(form, image_, line.split.descriptor);
  updateCommaSlots(form.field(linefield::Payment));
  updateCommaSlots(form.field(linefield::Deposit));
  line = loaded_;
  lineEdited(form, line);
}

// The tally hears of this as an edit of the current line, so the amount it counted for the line is
// replaced. startNextNewLine reports a load instead, which leaves the recorded transaction
// counted.
void RegisterEngine::clear_line(Form& form, RegisterLine& line) {
  emptyLine(form, line);
  lineEdited(form, line);
}

void RegisterEngine::startNextNewLine(Form& form, RegisterLine& line) {
  emptyLine(form, line);
  // The line just recorded is counted as stored; the empty one counts nothing.
  if (tally_) tally_->lineLoaded(lineItem(form, line));
}

// The date survives in the form and in the line, so after recording an item dated the 5th the next
// new line also starts on the 5th. keepNewLine comes last so that the kept image holds the emptied
// texts. image_ and loaded_ are not touched here.
void RegisterEngine::emptyLine(Form& form, RegisterLine& line) {
  recalledLink.reset();
  clearAllButDate(form);
  line = {.date = line.date};
  setFocus(form, linefield::MonthDay);
  keepNewLine(form, line);
}

void RegisterEngine::lineEdited(const Form& form, const RegisterLine& line) {
  if (tally_) tally_->lineChanged(lineItem(form, line));
}

// Reads the kept new line, not the form, so edits made since the last keepNewLine do not show in
// the result. Nothing is returned until a new line has been kept.
std::optional<ClearedItem> RegisterEngine::unrecordedNewLine() const {
  if (!newLine_) return std::nullopt;
  const std::vector<std::string>& texts = newLine_->image.texts;
  const Amount amount = newLine_->values.amount;
  return ClearedItem{.amount = amount,
                     .kind = derive_transaction_kind(amount, texts[linefield::Num]),
                     .status = decode_cleared_status(texts[linefield::Cleared])};
}

// Texts and values are stored as a pair and replace the earlier pair. Storing one without the
// other would let the amount fields and the line's amount disagree on return.
void RegisterEngine::keepNewLine(const Form& form, const RegisterLine& line) {
  newLine_ = NewLine{captureLineImage(ring_, form, registerLineRoles(), line.split.descriptor), line};
}

// Before a new line has been kept, the view holds just today's date, with empty texts and a space
// as the cleared mark.
RegisterEngine::NewLineView RegisterEngine::newLineView() const {
  if (!newLine_) return {.values = {.date = today_}};
  const auto text = [this](int field) { return newLine_->image.texts[static_cast<std::size_t>(field)]; };
  const std::string cleared = text(linefield::Cleared);
  return {.values = newLine_->values,
          .number = text(linefield::Num),
          .payee = text(linefield::Payee),
          .memo = text(linefield::Memo),
          .cleared = cleared.empty() ? ' ' : cleared[0]};
}

// Split lines count as work in progress even when all the texts are blank, so they are tested
// first.
bool RegisterEngine::newLineInProgress() const {
  if (!newLine_) return false;
  if (newLine_->values.split.descriptor.lineCount != 0) return true;
  return !lineTextsAreBlank(
      [this](int field) { return std::string_view(newLine_->image.texts[static_cast<std::size_t>(field)]); });
}

WideAmount RegisterEngine::ending_balance() const { return endingBalance(account_.index()); }

std::optional<WideAmount> RegisterEngine::current_balance() const { return currentBalance(account_.index(), today_); }

// The steps and balances are worked out from the account's index alone; the line being edited has
// no part in them until it is recorded.
std::size_t RegisterEngine::month_step(int direction, std::size_t position, bool toPrintOnly) const {
  return monthStep(account_.index(), direction, position, toPrintOnly);
}

std::size_t RegisterEngine::to_print_step(int direction, std::size_t position) const {
  return toPrintStep(account_.index(), direction, position);
}

}  // namespace kestril
