/*
 * Prints the memorized entries as one job: the heading, then for each entry a main line, its
 * optional memo, address and splits, and an empty line. The entries are decoded one at a time
 * while walking the list. A job that cannot begin or a line that fails ends the printing at once.
 */
#include "register/memorized_printout.h"

#include <string>
#include <vector>

#include "common/amount_fixed.h"
#include "common/padding.h"
#include "register/rules/memorized_transactions.h"
#include "reports/print/list_printout.h"
#include "storage/memorized_list_entries.h"

namespace kestril {

namespace {

// Two more than the widest description, so that a full one stays clear of the next column.
constexpr std::size_t kTextColumns = MemorizedEntry::kDescriptionWidth + 2;
constexpr std::size_t kClearedColumns = 5;
constexpr std::size_t kTypeColumns = 9;
constexpr int kAmountColumns = 14;
constexpr int kLineColumns = static_cast<int>(kTextColumns + kClearedColumns + kTypeColumns) + kAmountColumns;
constexpr std::size_t kIndent = 2;

// The sign is dropped after widening, so the negation is not done in Amount itself.
std::string magnitude(Amount amount) {
  const WideAmount value(amount);
  return format_amount_fixed(value < WideAmount(0) ? -value : value, kAmountColumns);
}

// The first line is there for each entry, with a blank amount for zero; the rest depend on what
// the entry holds.
std::vector<std::string> entryLines(const MemorizedEntry& entry) {
  std::vector<std::string> lines = {
      blank_padded(entry.description, kTextColumns) + blank_padded(entry.cleared ? "*" : "", kClearedColumns) +
      blank_padded(memorized_type_word(entry.type), kTypeColumns) + (entry.amount != 0 ? magnitude(entry.amount) : "")};
  if (!entry.memo.empty()) lines.push_back(entry.memo);
  const std::string indent(kIndent, ' ');
  // The heading depends on the address being present, not on its text: an address of empty lines
  // prints "ADDRESS:" alone.
  if (entry.address) {
    lines.push_back("ADDRESS:");
    for (const std::string& text : *entry.address)
      if (!text.empty()) lines.push_back(indent + text);
  }
  if (!entry.splits.empty()) {
    lines.push_back("SPLITS:");
    for (const MemorizedSplitLine& split : entry.splits)
      lines.push_back(blank_padded(indent + split.memo, kTextColumns + kClearedColumns + kTypeColumns) +
                      magnitude(split.amount));
  }
  return lines;
}

}  // namespace

void print_memorized_list(PrintEngine& engine, const MemorizedList& list, std::string_view accountName,
                          PackedDate today) {
  // Built on the first call and reused. Eight blanks before "Amount" (14 - 6) right-align it over
  // the figures.
  static const ListPrintout kPrintout{
      .title = "\tMemorized Transaction List\t",
      .columns = blank_padded("Payee/Memo", kTextColumns) + blank_padded("Clr", kClearedColumns) +
                 blank_padded("Type", kTypeColumns) + std::string(kAmountColumns - 6, ' ') + "Amount",
      .width = kLineColumns};
  if (!begin_list_printout(engine, kPrintout, accountName, today)) return;
  for (auto at = list.firstListEntry(EntryKind::Memorized); at; at = list.stepListEntry(*at, 1, EntryKind::Memorized)) {
    for (const std::string& line : entryLines(MemorizedEntry::decode(list.entryAt(*at))))
      if (!engine.print_line(line)) return;
    // Like a failed text line, this returns without reaching end_job.
    if (!engine.print_empty_line()) return;
  }
  engine.end_job(false);
}

}  // namespace kestril
