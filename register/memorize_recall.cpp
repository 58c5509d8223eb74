/*
 * Turns the register line into an entry of the memorized list, and a list entry back into the
 * line. The engine's recalledLink joins the two directions: a recall stores the entry it used, and
 * memorizing looks that entry up to offer replacing it. Memorizing first validates the form and
 * gets the split lines into memory; recalling fills the texts before the split lines and moves the
 * focus last.
 */
#include "register/memorize_recall.h"

#include <algorithm>
#include <vector>

#include "common/padding.h"
#include "register/fields/field_access.h"
#include "register/fields/signal_tones.h"
#include "register/memorized_list_window.h"
#include "register/register_rows.h"
#include "register/register_view.h"
#include "register/rules/memorized_transactions.h"
#include "register/rules/split_storage.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/form_run.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

enum class LinkedChoice : std::uint8_t { Replace, Add, Cancel };

LinkedChoice askReplaceOrAdd(WindowRing& ring) {
  customButtons(ring, {"Replace", "Add", "Cancel"});
  const std::uint16_t answer = messageBox(ring, buttonset::OkCancel, "Transaction Already Memorized",
                                          {"Replace existing transaction,", "or Add a new one?"});
  const keys::KeyCode key = ring.messages().lastKey;
  // Add is tested before the box's answer, so Alt+A means Add whatever the box returned; a plain
  // Ok means Replace.
  if (key == keys::alt('A')) return LinkedChoice::Add;
  if (answer == kAnswerOk || key == keys::alt('R')) return LinkedChoice::Replace;
  return LinkedChoice::Cancel;
}

// Inserts `entry`, in place of the entry at `replaced` when given (whose
// group it takes over); the list is as it was when it does not fit.
std::optional<ListPosition> storeEntry(MemorizedList& list, MemorizedEntry entry,
                                       std::optional<ListPosition> replaced) {
  if (!replaced) return list.insertListEntry(entry.encode());
  // The group has to be read before replaceListEntry, as the old entry is gone afterwards.
  entry.group = MemorizedEntry::decode(list.entryAt(*replaced)).group;
  const std::optional<ListPosition> stored = list.replaceListEntry(*replaced, entry.encode());
  // Removing the old entry took it out of its group; the new one is in it.
  if (stored && entry.group >= 1 && entry.group <= kGroupCount) {
    TransactionGroup group = list.group(entry.group);
    ++group.size;
    list.setGroup(entry.group, group);
  }
  return stored;
}

// The line's entry, its split lines read first when they are only in the
// account file; none when there is nothing to memorize or the lines could
// not be read (the user has been told).
std::optional<std::optional<MemorizedEntry>> lineEntry(RegisterSession& s, const Form& form) {
  // The two levels of optional mean different things. An empty outer one is a failed read, on
  // which memorize_transaction simply returns; an empty inner one is a line with nothing to
  // memorize, which memorize_entry answers with "Transaction Empty".
  SplitTable& split = s.line.split;
  if (!split.linesHeld() && !load_split(s.engine.account(), split)) return std::nullopt;
  const std::vector<MemorizedSplitLine> lines = memorized_split_lines(split.usedLines());
  const auto text = [&form](int field) -> std::string_view { return form.field(field).control.text; };
  // The amount is taken from the line's own value, not from the Payment and Deposit texts. Any
  // mark in the cleared field, whichever it is, counts as cleared.
  return build_memorized_entry(LineToMemorize{.checkNumber = text(linefield::Num),
                                              .payee = text(linefield::Payee),
                                              .memo = text(linefield::Memo),
                                              .amount = s.line.amount,
                                              .cleared = !without_trailing_blanks(text(linefield::Cleared)).empty(),
                                              .splits = lines});
}

// The entry's split lines become the line's, to be stored when it is recorded.
void takeSplitLines(RegisterSession& s, const Form& form, const std::vector<MemorizedSplitLine>& lines) {
  SplitTable& table = s.line.split;
  const std::vector<SplitLine> stored = stored_split_lines(lines);
  // Empties the whole table first, so that no line of a longer earlier split stays behind the
  // recalled ones.
  table.lines = {};
  std::copy(stored.begin(), stored.end(), table.lines.begin());
  const bool isNew = s.current() > s.engine.count();
  table.descriptor.lineCount = static_cast<std::uint16_t>(stored.size());
  // compareWithImage counts a set flag as a change, so recalled split lines are noticed even when
  // no field text differs.
  table.descriptor.changed = true;
  table.descriptor.source = isNew ? SplitSource::RegisterNewLine : SplitSource::Loaded;
  // Comes last so that the new line is kept with the table and descriptor already filled in.
  if (isNew) s.engine.keepNewLine(form, s.line);
}

// The line's fields that `entry` takes its values from.
std::vector<int> memorizedFields(const MemorizedEntry& entry) {
  std::vector<int> fields;
  if (!entry.description.empty()) fields.push_back(linefield::Payee);
  // The sign picks the column: -2500 marks Payment, 2500 marks Deposit, and 0 marks neither.
  if (entry.amount != 0) fields.push_back(entry.amount < 0 ? linefield::Payment : linefield::Deposit);
  if (entry.cleared) fields.push_back(linefield::Cleared);
  if (!entry.memo.empty()) fields.push_back(linefield::Memo);
  return fields;
}

void setText(WindowRing& ring, Form& form, int field, std::string text) {
  setFieldText(form.field(field), std::move(text));
  redrawField(ring, form, field);
}

}  // namespace

// Each early return leaves both the list and link as they were. link changes only after an entry
// has been stored.
void memorize_entry(MemorizedContext& context, RecordingStatus& status, const std::optional<MemorizedEntry>& entry,
                    std::optional<MemorizedEntry>& link) {
  WindowRing& ring = context.windows;
  if (!entry) {
    (void)messageBox(ring, buttonset::Ok, "Transaction Empty",
                     {"Fill in the fields you want to memorize.", "Then press Ctrl+M to memorize."});
    return;
  }
  if (context.options.requestConfirmation &&
      messageBox(ring, buttonset::OkCancel, "", {"The marked information is", "about to be memorized."}) != kAnswerOk)
    return;
  std::optional<ListPosition> replaced;
  if (link) {
    // If the linked entry is no longer found in the list, nothing is asked and the entry is added
    // as a new one.
    if (const std::optional<ListPosition> linked = find_linked_entry(context.list, *link)) {
      const LinkedChoice choice = askReplaceOrAdd(ring);
      if (choice == LinkedChoice::Cancel) return;
      if (choice == LinkedChoice::Replace) replaced = linked;
    }
  }
  status.show(StatusWord::Memorizing);
  const std::optional<ListPosition> stored = storeEntry(context.list, *entry, replaced);
  status.close();
  if (!stored) {
    (void)messageBox(ring, buttonset::Ok, "List Full", {"Memorized list is full."});
    return;
  }
  // Read back from the list, so that link matches the entry as stored. Memorizing the same line
  // again then finds it and offers Replace.
  link = MemorizedEntry::decode(context.list.entryAt(*stored));
  soundSignal(context.bios, context.options, Signal::ThreeTones);
}

void memorize_transaction(RegisterSession& s, Window& window, MemorizedContext& context) {
  if (!validateForm(context.windows, window)) return;
  const std::optional<std::optional<MemorizedEntry>> entry = lineEntry(s, *window.form);
  if (!entry) return;
  // What is memorized shows highlighted while the user is asked and told.
  const std::vector<int> fields = *entry ? memorizedFields(**entry) : std::vector<int>{};
  highlightFields(context.windows, *window.form, fields, true);
  memorize_entry(context, s.engine.status(), *entry, s.engine.recalledLink);
  // Reached whether the entry was stored, refused or cancelled, so the highlight never outlasts
  // the dialogs.
  highlightFields(context.windows, *window.form, fields, false);
  drawSplitMarker(s, window);
}

void recall_transaction(RegisterSession& s, Window& window, MemorizedContext& context) {
  // The payee typed so far is where the list opens.
  const std::string startName = window.form->field(linefield::Payee).control.text;
  const std::optional<ListPosition> chosen = recall_from_list(context, startName);
  if (!chosen) return;
  const MemorizedEntry entry = MemorizedEntry::decode(context.list.entryAt(*chosen));
  apply_memorized_entry(s, window, entry);
  // Set only after a choice; closing the list without one keeps the earlier link.
  s.engine.recalledLink = entry;
}

// recall_into_line decides which parts of the entry apply, and a part it leaves out keeps what the
// line already holds. The texts go in before takeSplitLines because that hands the form to
// keepNewLine on a new line; filled in later, they would be missing from what is kept.
void apply_memorized_entry(RegisterSession& s, Window& window, const MemorizedEntry& entry) {
  WindowRing& ring = s.context.windows;
  Form& form = *window.form;
  const LineRecall recall = recall_into_line(entry, /*reconciling=*/s.reconcile != nullptr);
  if (recall.payee) setText(ring, form, linefield::Payee, *recall.payee);
  if (recall.amount) {
    // The value and the two amount texts are set together, since lineEntry reads the value while
    // compareWithImage reads the texts.
    s.line.amount = *recall.amount;
    setAmountTexts(form, *recall.amount);
    redrawField(ring, form, linefield::Payment);
    // Both columns are redrawn, because a recalled deposit may replace a payment and the other way
    // round.
    redrawField(ring, form, linefield::Deposit);
  }
  if (recall.cleared) setText(ring, form, linefield::Cleared, "*");
  if (recall.memo) setText(ring, form, linefield::Memo, *recall.memo);
  if (!recall.splits.empty()) {
    takeSplitLines(s, form, recall.splits);
    redrawRegister(s, window);
  }
  switch (recall.focus) {
    case RecallFocus::Payee: focusField(ring, form, linefield::Payee); break;
    case RecallFocus::Amount: focusField(ring, form, linefield::Payment); break;
    case RecallFocus::Cleared: focusField(ring, form, linefield::Cleared); break;
    case RecallFocus::Memo: focusField(ring, form, linefield::Memo); break;
    case RecallFocus::Unchanged: break;
  }
}

}  // namespace kestril
