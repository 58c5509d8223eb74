/*
 * Prints the categories as a three-column list. The heading and each line are padded with the same
 * widths, which keeps the columns aligned, and the loop walks the memorized list in its own order.
 * Both the start of the job and each line can end the printout early.
 */
#include "register/category_printout.h"

#include <string>

#include "common/amount_fixed.h"
#include "common/padding.h"
#include "register/rules/category_list.h"
#include "reports/print/list_printout.h"

namespace kestril {

namespace {

// Two more than the stored width, so even a name of full length leaves a gap before the
// description.
constexpr std::size_t kNameColumns = CategoryEntry::kNameWidth + 2;
constexpr std::size_t kDescriptionColumns = CategoryEntry::kDescriptionWidth + 2;
constexpr int kAmountColumns = 13;  // as wide as "Budget Amount"
constexpr int kLineColumns = static_cast<int>(kNameColumns + kDescriptionColumns) + kAmountColumns;

std::string categoryLine(const CategoryEntry& entry) {
  return blank_padded(entry.name, kNameColumns) + blank_padded(entry.description, kDescriptionColumns) +
         format_amount_fixed(WideAmount(entry.budget), kAmountColumns);
}

}  // namespace

void print_category_list(PrintEngine& engine, const MemorizedList& list, std::string_view accountName,
                         PackedDate today) {
  // Built on the first call and kept, which works because nothing in it depends on the arguments.
  static const ListPrintout kPrintout{.title = "\t@Category List\t",
                                      .columns = blank_padded("Category", kNameColumns) +
                                                 blank_padded("Description", kDescriptionColumns) + "Budget Amount",
                                      .width = kLineColumns};
  if (!begin_list_printout(engine, kPrintout, accountName, today)) return;
  // Stepping by kind passes over the list's other entries.
  for (auto at = list.firstListEntry(EntryKind::Category); at; at = list.stepListEntry(*at, 1, EntryKind::Category))
    if (!engine.print_line(categoryLine(category_entry(list, *at)))) return;
  // Reached only when no line was refused.
  engine.end_job(false);
}

}  // namespace kestril
