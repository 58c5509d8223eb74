/*
 * Moves the write-checks screen from one check to another and writes or deletes the one it shows.
 * loadCheckAt fills the session and the form and ends by taking a snapshot; leaveCheck compares
 * the form with it to decide whether to ask about saving. recordShown writes the split chain
 * before the transaction that points to it, then reports how that ended. The blank check stands
 * one past the last transaction and is kept in the session until it is recorded. Recording can
 * change s.position, so it is read again afterwards.
 */
#include "checks/check_moves.h"

#include <array>
#include <string_view>

#include "checks/check_form.h"
#include "checks/check_picture.h"
#include "register/fields/confirmations.h"
#include "register/fields/field_access.h"
#include "register/fields/signal_tones.h"
#include "register/rules/register_positions.h"
#include "register/rules/split_storage.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/form_focus.h"
#include "shell/framework/form_run.h"
#include "shell/framework/message_box.h"
#include "shell/framework/recording_status.h"
#include "storage/address_block.h"
#include "storage/split_detail.h"

namespace kestril {

namespace {

constexpr std::array<std::string_view, 6> kCheckIsBlank = {"Check is Blank",
                                                           "You are attempting to record a blank",
                                                           "check.  (Note: If you want to move to",
                                                           "the next field, use tab instead of",
                                                           "Enter.)  Do you really want to record",
                                                           "a blank check?"};
constexpr std::array<std::string_view, 2> kAddressLost = {"P R O B L E M", "Address lost.  Continue anyway?"};
constexpr std::string_view kCouldNotRecord = "Could not record item.";
constexpr std::string_view kCouldNotDelete = "Could not delete item.";

void remember(WriteChecksSession& s, const Form& form) {
  s.loadedTexts = checkFormTexts(form);
  s.loadedValues = s.values;
  s.loadedSplit = s.split.descriptor;
}

// The split lines themselves are not compared, only the descriptor, so an edit to them has to show
// there, as recallTransaction makes it do by setting descriptor.changed.
bool changed(WriteChecksSession& s, const Form& form) {
  return checkFormTexts(form) != s.loadedTexts || s.values != s.loadedValues || s.split.descriptor != s.loadedSplit;
}

// Keeps the texts beside the values, so that what was typed comes back as it stood, even though
// the blank check is left without validation.
void setAsideBlankCheck(WriteChecksSession& s, const Form& form) {
  s.blankCheck = WriteChecksSession::SetAside{checkFormTexts(form), s.values, s.split};
}

// The blank check as set aside, or an empty one dated `date`.
void loadBlankCheck(WriteChecksSession& s, Form& form, PackedDate date) {
  // On the first visit the empty check is set aside at once, so the code below restores it the
  // same way as one already begun; `date` has no effect when a blank check is held.
  if (!s.blankCheck) {
    s.values = {.date = date};
    s.split = {};
    fillCheckForm(form, s.values);
    setAsideBlankCheck(s, form);
  }
  for (int field = 0; field < checkfield::Count; ++field)
    setFieldText(form.field(field), s.blankCheck->texts[static_cast<std::size_t>(field)]);
  s.values = s.blankCheck->values;
  s.split = s.blankCheck->split;
  s.stored.reset();
}

// Needs s.position set first. With 5 checks to print in the register, the blank check gets value 5
// of range 5, which puts the thumb at the end.
void updateScrollBar(WriteChecksSession& s) {
  const SpeedupIndex& index = s.account().index();
  s.scrollRange = checksToPrintBefore(index, index.entryCount() + 1);
  s.scrollValue = checksToPrintBefore(index, s.position);
}

// The blank check afresh after a record or a delete: empty but for its date.
void clearBlankCheck(WriteChecksSession& s, Form& form) {
  // Read before loadBlankCheck overwrites s.values. A later reload by showCheck finds the new
  // set-aside check and so keeps this date.
  const PackedDate date = s.values.date != 0 ? s.values.date : s.context.today;
  s.blankCheck.reset();
  loadBlankCheck(s, form, date);
}

// The check's split chain as it is recorded with `check`: written anew
// when its lines changed; as stored when they were never read and the
// amount stays. Nothing after a failure (told).
std::optional<SplitWrite> storeSplit(WriteChecksSession& s, const CheckValues& check) {
  // s.stored is empty on the blank check, so isNew must be tested before it is read. store_split
  // takes the amount with its sign turned: a check for 50.00 is passed as -50.00.
  const bool isNew = s.onBlankCheck();
  if (!isNew && !s.split.linesHeld() && s.stored->values.amount == check.amount)
    return SplitWrite{.lineCount = check.splitCount, .firstRecord = check.firstSplitRecord};
  const SplitStoring storing = store_split(s.account(), s.split, -check.amount);
  if (storing.end != SplitStoreEnd::Stored) return std::nullopt;
  return storing.write;
}

bool categoryAgreed(WriteChecksSession& s, Form& form) {
  const SharedCheckCommands& shared = s.context.shared;
  return !shared.categoryRequired || shared.categoryRequired(form, checkfield::Memo, s.split);
}

// Whether the account has room for `check` as a new transaction with its
// address block and split chain, before any of them is written.
bool roomForNewCheck(WriteChecksSession& s, const CheckValues& check) {
  const std::size_t records =
      1 + (addressIsBlank(check.address) ? 0 : kAddressBlockRecords) + splitRecordCount(s.split.descriptor.lineCount);
  return s.account().roomForTransaction(static_cast<std::uint32_t>(records));
}

// Writes the check shown (its split chain, its address block, the
// transaction) under the status box "RECORDING"; nothing when it could not
// be recorded.
ChangeOutcome writeShown(WriteChecksSession& s, CheckValues& check, std::optional<SplitWrite>& split) {
  RecordingStatus status(s.context.windows);
  status.show(StatusWord::Recording);
  const bool isNew = s.onBlankCheck();
  if (isNew && !roomForNewCheck(s, check)) {
    status.refuseMemoryFull();
    return {};
  }
  split = storeSplit(s, check);
  if (split) {
    check.splitCount = split->lineCount;
    check.firstSplitRecord = split->firstRecord;
  }
  const ChangeOutcome outcome = !split  ? ChangeOutcome{}
                                : isNew ? recordNewCheck(s.account(), check)
                                        : changeCheck(s.account(), s.position, *s.stored, check);
  if (outcome.status == ChangeStatus::NoRoom) status.refuseMemoryFull();
  status.close();
  return outcome;
}

// A failure returns false with the user's edits still in the form. After success s.position is the
// blank check again for a new check, or the place where a changed one now stands.
[[nodiscard]] bool recordShown(WriteChecksSession& s, Window& window) {
  WindowRing& ring = s.context.windows;
  Form& form = *window.form;
  if (!validateForm(ring, window)) return false;
  const bool isNew = s.onBlankCheck();
  if (isNew && !categoryAgreed(s, form)) return false;
  CheckValues check = checkFormValues(form, s.values);
  std::optional<SplitWrite> split;
  const ChangeOutcome outcome = writeShown(s, check, split);
  s.context.desktop.discardEvent();
  if (!outcome.done()) {
    // `split` is set once storeSplit has succeeded, and its chain is then reported either here or
    // to split_recorded below, according to whether the transaction went in.
    if (split) split_not_recorded(s.account(), *split);
    problemBox(ring, kCouldNotRecord);
    return false;
  }
  split_recorded(s.account(), s.split, *split);
  soundSignal(s.context.bios, s.options, Signal::RisingPair);
  if (isNew) {
    // count() already includes the check just written: with 12 transactions before it, the blank
    // check goes from 13 to 14.
    s.position = s.count() + 1;
    clearBlankCheck(s, form);
  } else {
    s.position = outcome.position;
  }
  return true;
}

}  // namespace

bool loadCheckAt(WriteChecksSession& s, Form& form, std::size_t position) {
  s.recalledLink.reset();
  if (position > s.count()) {
    s.position = s.count() + 1;
    loadBlankCheck(s, form, s.context.today);
  } else {
    // Held in a local until the user has answered, so that a return of false leaves the position,
    // values and split of the check shown untouched.
    std::optional<StoredCheck> check = loadCheck(s.account(), position);
    if (!check) return false;
    if (check->addressLost) {
      if (messageBlockBox(s.context.windows, kAddressLost, buttonset::OkCancel) != kAnswerOk) return false;
      check->addressLost = !dropLostAddress(s.account(), position, *check);
      check->addressRecord = 0;
      check->values.address = {};
    }
    s.position = position;
    s.values = check->values;
    // Only the descriptor is filled; while the lines are unread, storeSplit can keep the stored
    // chain if the amount is unchanged.
    s.split = {.descriptor = {.lineCount = check->values.splitCount,
                              .firstRecord = check->values.firstSplitRecord,
                              .storedLines = check->values.splitCount}};
    fillCheckForm(form, s.values);
    s.stored = std::move(check);
  }
  applyMessageRule(s, form);
  updateScrollBar(s);
  remember(s, form);
  return true;
}

// Discard leaves the edits in the form, so the caller has to load a check next. Save can move
// s.position.
bool leaveCheck(WriteChecksSession& s, Window& window) {
  Form& form = *window.form;
  if (s.onBlankCheck()) {
    setAsideBlankCheck(s, form);
    return true;
  }
  if (!changed(s, form)) return true;
  bool warningDue = false;
  switch (confirmLeave(s.context.windows, s.options, warningDue)) {
    case LeaveChoice::ReturnToEditing: return false;
    case LeaveChoice::Discard: return true;
    case LeaveChoice::Save: return recordShown(s, window);
  }
  return false;
}

bool showCheck(WriteChecksSession& s, Window& window, std::size_t position) {
  Form& form = *window.form;
  const bool loaded = loadCheckAt(s, form, position);
  setFocus(form, checkfield::Payee);
  s.context.windows.showWindow(window);
  return loaded;
}

bool moveToCheck(WriteChecksSession& s, Window& window, std::size_t position) {
  if (!leaveCheck(s, window)) return false;
  return showCheck(s, window, position);
}

// Zero steps return before leaveCheck, so nothing is asked or set aside. s.position is read only
// after leaving, since saving may have moved the check. For -2 the first loop is skipped and the
// second runs twice.
void stepChecks(WriteChecksSession& s, Window& window, int steps) {
  if (steps == 0 || !leaveCheck(s, window)) return;
  std::size_t position = s.position;
  for (; steps > 0; --steps) position = toPrintStep(s.account().index(), +1, position);
  for (; steps < 0; ++steps) position = toPrintStep(s.account().index(), -1, position);
  (void)showCheck(s, window, position);
}

// A new check is followed by a fresh blank one, a stored check by the next to print. An unchanged
// stored check is not written again but still gets the signal.
void acceptCheck(WriteChecksSession& s, Window& window, bool byEnter) {
  Form& form = *window.form;
  WindowRing& ring = s.context.windows;
  if (s.onBlankCheck()) {
    if (byEnter && s.options.requestConfirmation && checkIsBlank(form) &&
        messageBlockBox(ring, kCheckIsBlank, buttonset::YesNo) != kAnswerYes)
      return;
    if (!recordShown(s, window)) return;
    (void)showCheck(s, window, s.position);
    return;
  }
  if (changed(s, form)) {
    if (!recordShown(s, window)) return;
  } else {
    soundSignal(s.context.bios, s.options, Signal::RisingPair);
  }
  (void)showCheck(s, window, toPrintStep(s.account().index(), +1, s.position));
}

void deleteCheck(WriteChecksSession& s, Window& window) {
  WindowRing& ring = s.context.windows;
  bool warningDue = false;
  if (!confirmDelete(ring, s.options, warningDue)) return;
  Form& form = *window.form;
  if (s.onBlankCheck()) {
    clearBlankCheck(s, form);
    (void)showCheck(s, window, s.position);
    return;
  }
  // After the delete the following transaction stands at `position`, so the step below starts one
  // before it: deleting 5 brings the old 6 to 5, and the search from 4 can find it.
  const std::size_t position = s.position;
  if (!deleteTransaction(s.account(), position)) {
    problemBox(ring, kCouldNotDelete);
    return;
  }
  soundSignal(s.context.bios, s.options, Signal::FallingPair);
  (void)showCheck(s, window, toPrintStep(s.account().index(), +1, position - 1));
}

void applyMessageRule(WriteChecksSession& s, Form& form) {
  showMessageField(form, s.context.settings.extraMessageLine || !s.values.address.message.empty());
}

}  // namespace kestril
