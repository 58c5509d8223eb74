// Memorized transactions and transaction groups on the write-checks
// screen: the check made an entry, an entry recalled into the check, and
// the group commands, with the register's work given by the application.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "checks/check_form.h"
#include "checks/check_moves.h"
#include "checks/write_checks_screen.h"
#include "register/fields/field_access.h"
#include "register/rules/memorized_transactions.h"
#include "register/rules/split_storage.h"
#include "shell/framework/form_run.h"

namespace kestril {

namespace {

// The texts of a check's address in memorized order: address line 1, the
// message, address lines 2 to 5.
std::array<std::string_view, MemorizedEntry::kAddressLineCount> memorizedAddress(const AddressBlock& address) {
  return {address.lines[0], address.message, address.lines[1], address.lines[2], address.lines[3], address.lines[4]};
}

// The check's fields in memorized address order.
constexpr std::array<int, MemorizedEntry::kAddressLineCount> kMemorizedAddressFields = {
    checkfield::Address1, checkfield::Message,  checkfield::Address2,
    checkfield::Address3, checkfield::Address4, checkfield::Address5};

// The check's fields that `entry` takes its values from.
std::vector<int> memorizedFields(const MemorizedEntry& entry) {
  std::vector<int> fields;
  if (!entry.description.empty()) fields.push_back(checkfield::Payee);
  if (entry.amount != 0) fields.push_back(checkfield::Amount);
  if (entry.address)
    for (std::size_t line = 0; line < kMemorizedAddressFields.size(); ++line)
      if (!(*entry.address)[line].empty()) fields.push_back(kMemorizedAddressFields[line]);
  if (!entry.memo.empty()) fields.push_back(checkfield::Memo);
  return fields;
}

AddressBlock checkAddress(const std::array<std::string, MemorizedEntry::kAddressLineCount>& texts) {
  return {.message = texts[1], .lines = {texts[0], texts[2], texts[3], texts[4], texts[5]}};
}

}  // namespace

void WriteChecksScreen::memorizeTransaction() {
  if (!window_ || !session_) return;
  WriteChecksSession& s = *session_;
  if (!validateForm(context_.windows, *window_)) return;
  if (!s.split.linesHeld() && !load_split(s.account(), s.split)) return;
  const CheckValues values = checkFormValues(*window_->form, s.values);
  const std::vector<MemorizedSplitLine> lines = memorized_split_lines(s.split.usedLines());
  const std::optional<MemorizedEntry> entry =
      build_memorized_entry(CheckToMemorize{.payee = values.payee,
                                            .memo = values.memo,
                                            .checkAmount = values.amount,
                                            .address = memorizedAddress(values.address),
                                            .splits = lines});
  // What is memorized shows highlighted while the user is asked and told.
  const std::vector<int> fields = entry ? memorizedFields(*entry) : std::vector<int>{};
  highlightFields(context_.windows, *window_->form, fields, true);
  const ShownWindow shown = shownWindow();
  context_.shared.memorizeTransaction(entry, s.recalledLink);
  if (!stillShown(shown)) return;
  highlightFields(context_.windows, *window_->form, fields, false);
  context_.windows.activateWindow(*window_);
}

// apply_memorized_entry to the check: the payee, a payment's amount (with
// its words), the address and message, the memo and the split lines; the
// cursor on the payee or the amount when the entry left them open.
void WriteChecksScreen::recallTransaction() {
  if (!window_ || !session_) return;
  WriteChecksSession& s = *session_;
  const ShownWindow shown = shownWindow();
  const std::optional<MemorizedEntry> entry =
      context_.shared.recallTransaction(window_->form->field(checkfield::Payee).control.text);
  if (!stillShown(shown)) return;
  Form& form = *window_->form;
  context_.windows.activateWindow(*window_);
  if (!entry) return;
  const CheckRecall recall = recall_into_check(*entry);
  CheckValues values = checkFormValues(form, s.values);
  if (recall.payee) values.payee = *recall.payee;
  if (recall.checkAmount) values.amount = s.values.amount = *recall.checkAmount;
  if (recall.address) values.address = checkAddress(*recall.address);
  if (recall.memo) values.memo = *recall.memo;
  if (!recall.splits.empty()) {
    const std::vector<SplitLine> stored = stored_split_lines(recall.splits);
    s.split.lines = {};
    std::copy(stored.begin(), stored.end(), s.split.lines.begin());
    s.split.descriptor.lineCount = static_cast<std::uint16_t>(stored.size());
    s.split.descriptor.changed = true;
    s.split.descriptor.source = s.onBlankCheck() ? SplitSource::ChecksNewLine : SplitSource::Loaded;
  }
  fillCheckForm(form, values);
  if (!values.address.message.empty()) showMessageField(form, true);
  for (int field = 0; field < checkfield::Count; ++field) context_.windows.drawField(*window_, field);
  if (recall.focus == RecallFocus::Payee) focusField(context_.windows, form, checkfield::Payee);
  if (recall.focus == RecallFocus::Amount) focusField(context_.windows, form, checkfield::Amount);
  s.recalledLink = entry;
}

// The check shown is left first; afterwards the screen is on the blank check.
void WriteChecksScreen::executeGroup() {
  if (!window_ || !session_) return;
  WriteChecksSession& s = *session_;
  if (!leaveCheck(s, *window_)) return;
  const ShownWindow shown = shownWindow();
  const bool entered = context_.shared.executeGroup();
  if (stillShown(shown)) (void)showCheck(s, *window_, entered ? s.count() + 1 : s.position);
}

void WriteChecksScreen::setUpGroups() {
  const ShownWindow shown = shownWindow();
  context_.shared.setUpGroups();
  if (stillShown(shown)) context_.windows.activateWindow(*window_);
}

}  // namespace kestril
