#include "register/category_printout.h"

#include <string>

#include "common/amount_fixed.h"
#include "common/padding.h"
#include "register/rules/category_list.h"
#include "shell/framework/help_numbers.h"

namespace kestril {

namespace {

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
  const int setup = engine.print_to_dialog(false, help::kPrintTo, 0);
  if (setup == kPrintToCancelled) return;
  engine.end_job(true);
  if (!engine.begin_job(setup)) return;
  static const std::string kEmpty;
  static const std::string kTitle = "\t@Category List\t";
  static const std::string kColumns =
      blank_padded("Category", kNameColumns) + blank_padded("Description", kDescriptionColumns) + "Budget Amount";
  engine.build_page_header(accountName, today);
  engine.set_width(kLineColumns);
  engine.set_headings(
      {&engine.account_and_page_line(), &engine.date_line(), &kEmpty, &kTitle, &kEmpty, &kColumns, &kEmpty});
  for (auto at = list.firstListEntry(EntryKind::Category); at; at = list.stepListEntry(*at, 1, EntryKind::Category))
    if (!engine.print_line(categoryLine(category_entry(list, *at)))) return;
  engine.end_job(false);
}

}  // namespace kestril
