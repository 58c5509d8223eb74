/*
 * Converts between what the forms hold and memorized entries, in both directions. The build
 * functions trim the texts and give no entry when nothing is left; the recall functions fill just
 * the parts an entry has and choose the field where the user goes on. Amounts are signed in
 * entries but positive on checks, so the check functions flip the sign both ways.
 * find_linked_entry locates in the list the entry a form remembers by its contents.
 */
#include "register/rules/memorized_transactions.h"

#include <algorithm>

#include "common/names.h"
#include "common/padding.h"

namespace kestril {

namespace {

bool is_blank(std::string_view text) { return without_trailing_blanks(text).empty(); }

std::string trimmed(std::string_view text) { return std::string(without_trailing_blanks(text)); }

std::vector<MemorizedSplitLine> trimmed_splits(std::span<const MemorizedSplitLine> splits) {
  std::vector<MemorizedSplitLine> lines;
  // `first` must not be asked for more lines than there are, hence the minimum. Lines past the
  // largest split count are dropped.
  for (const MemorizedSplitLine& line : splits.first(std::min(splits.size(), MemorizedEntry::kLargestSplitCount)))
    lines.push_back({line.state, line.amount, trimmed(line.memo)});
  return lines;
}

// The type is left out because a check has one even when empty. The address is left out too, so
// the check builder tests it separately.
bool holds_nothing(const MemorizedEntry& entry) {
  return entry.description.empty() && entry.memo.empty() && entry.amount == 0 && !entry.cleared && entry.splits.empty();
}

MemorizedType type_of_line(const LineToMemorize& line) {
  // The "*" matters just for negative amounts: a line with a "*" number and amount 0 has type
  // None, and one with a positive amount is a Deposit.
  if (line.amount < 0) return line.checkNumber.starts_with('*') ? MemorizedType::Check : MemorizedType::Payment;
  return line.amount > 0 ? MemorizedType::Deposit : MemorizedType::None;
}

}  // namespace

std::optional<MemorizedEntry> build_memorized_entry(const LineToMemorize& line) {
  MemorizedEntry entry{.type = type_of_line(line),
                       .cleared = line.cleared,
                       .amount = line.amount,
                       .description = trimmed(line.payee),
                       .memo = trimmed(line.memo),
                       .splits = trimmed_splits(line.splits)};
  // Tested after trimming, so a line whose texts are all blanks counts as empty.
  if (holds_nothing(entry)) return std::nullopt;
  return entry;
}

std::optional<MemorizedEntry> build_memorized_entry(const CheckToMemorize& check) {
  MemorizedEntry entry{.type = MemorizedType::Check,
                       .amount = -check.checkAmount,
                       .description = trimmed(check.payee),
                       .memo = trimmed(check.memo),
                       .splits = trimmed_splits(check.splits)};
  if (std::ranges::any_of(check.address, [](std::string_view text) { return !is_blank(text); })) {
    entry.address.emplace();
    // Once one address text is not blank all of them are copied, blank ones as empty strings, so
    // each keeps its place in form order.
    std::ranges::transform(check.address, entry.address->begin(), trimmed);
  }
  // An address alone is enough to make an entry.
  if (holds_nothing(entry) && !entry.address) return std::nullopt;
  return entry;
}

LineRecall recall_into_line(const MemorizedEntry& entry, bool reconciling) {
  LineRecall recall{.cleared = entry.cleared, .splits = entry.splits};
  if (!entry.description.empty()) recall.payee = entry.description;
  if (entry.amount != 0) recall.amount = entry.amount;
  if (!entry.memo.empty()) recall.memo = entry.memo;
  // The first field still to be filled wins, so the order of the tests matters: during a
  // reconciliation an unmarked entry with payee and amount but no memo sends the cursor to
  // Cleared, not Memo. With nothing left to fill the focus stays Unchanged.
  if (entry.description.empty())
    recall.focus = RecallFocus::Payee;
  else if (entry.amount == 0)
    recall.focus = RecallFocus::Amount;
  else if (reconciling && !entry.cleared)
    recall.focus = RecallFocus::Cleared;
  else if (entry.memo.empty())
    recall.focus = RecallFocus::Memo;
  return recall;
}

CheckRecall recall_into_check(const MemorizedEntry& entry) {
  CheckRecall recall{.address = entry.address, .splits = entry.splits};
  if (!entry.description.empty()) recall.payee = entry.description;
  // An amount of -2500 is recalled as 2500. A deposit or a zero leaves the amount unset, and the
  // focus test below uses the opposite condition to send the user there.
  if (entry.amount < 0) recall.checkAmount = -entry.amount;
  if (!entry.memo.empty()) recall.memo = entry.memo;
  if (entry.description.empty())
    recall.focus = RecallFocus::Payee;
  else if (entry.amount >= 0)
    recall.focus = RecallFocus::Amount;
  return recall;
}

std::vector<MemorizedSplitLine> memorized_split_lines(std::span<const SplitLine> lines) {
  std::vector<MemorizedSplitLine> memorized;
  // The editor byte travels as `state` and is put back by stored_split_lines, so it survives the
  // round trip unchanged.
  for (const SplitLine& line : lines) memorized.push_back({line.editorByte, line.amount, trimmed(line.memo)});
  return memorized;
}

std::vector<SplitLine> stored_split_lines(std::span<const MemorizedSplitLine> lines) {
  std::vector<SplitLine> stored;
  for (const MemorizedSplitLine& line : lines)
    stored.push_back({line.state, line.amount, blank_padded(line.memo, splitfield::kMemoWidth)});
  return stored;
}

std::optional<ListPosition> find_linked_entry(const MemorizedList& list, const MemorizedEntry& link) {
  // Takes the entry by value, so clearing the group and scratch fields touches neither the list
  // nor the link. Both sides of the comparison must go through it, or an entry moved to another
  // group would no longer match.
  const auto unattached = [](MemorizedEntry entry) {
    entry.group = 0;
    entry.scratch = 0;
    return entry;
  };
  const MemorizedEntry wanted = unattached(link);
  for (auto p = list.findListEntry(link.description, EntryKind::Memorized).position; p;
       p = list.stepListEntry(*p, 1, EntryKind::Memorized)) {
    const MemorizedEntry entry = MemorizedEntry::decode(list.entryAt(*p));
    if (unattached(entry) == wanted) return p;
    // Several entries may share a description, so the walk goes on past those that differ
    // elsewhere and ends at the first other name. This relies on equal names standing next to each
    // other in the list.
    if (compare_names(entry.description, link.description) != 0) break;
  }
  return std::nullopt;
}

std::string_view memorized_type_letters(MemorizedType type) {
  switch (type) {
    case MemorizedType::Check: return "Chk";
    case MemorizedType::Payment: return "Pmt";
    case MemorizedType::Deposit: return "Dep";
    case MemorizedType::None: break;
  }
  // Three blanks rather than an empty text, so the answer has the same width for each type.
  return "   ";
}

std::string_view memorized_type_word(MemorizedType type) {
  switch (type) {
    case MemorizedType::Check: return "Check";
    case MemorizedType::Payment: return "Payment";
    case MemorizedType::Deposit: return "Deposit";
    case MemorizedType::None: break;
  }
  return "";
}

}  // namespace kestril
