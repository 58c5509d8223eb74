#include "reports/category_entries.h"

#include <algorithm>

namespace kestril {

bool first_word_names_category(const CategoryCatalog& categories, std::string_view text, bool skipExcluded) {
  CategoryCursor cursor{text};
  return next_category(categories, cursor, skipExcluded).has_value();
}

void category_entries(const CategoryCatalog& categories, bool skipExcluded, const EvaluatedTransaction& transaction,
                      std::vector<CategoryEntryText>& out) {
  std::size_t used = 0;
  const auto next = [&]() -> CategoryEntryText& {
    if (used == out.size()) out.emplace_back();
    return out[used++];
  };
  std::string memoPart;
  if (transaction.outcome.memoDecided) {
    normalize_field_text(transaction.record.memo, memoPart);
    memoPart += ' ';
  }
  std::string lineText;
  const auto names = [&](const ReportLine& line) {
    if (!line.included) return false;
    normalize_field_text(line.line.memo, lineText);
    return first_word_names_category(categories, lineText, skipExcluded);
  };
  const std::vector<ReportLine>& lines = transaction.lines;
  const bool byLine = std::any_of(lines.begin(), lines.end(), names);
  if (!byLine && (transaction.outcome.memoDecided || lines.empty())) {
    CategoryEntryText& whole = next();
    whole.text = memoPart;
    whole.amount = transaction.record.amount;
    whole.line = nullptr;
  } else {
    for (const ReportLine& line : lines) {
      if (!line.included) continue;
      CategoryEntryText& entry = next();
      normalize_field_text(line.line.memo, lineText);
      entry.text = memoPart;
      entry.text += lineText;
      entry.amount = line.line.amount;
      entry.line = &line;
    }
  }
  out.resize(used);
}

}  // namespace kestril
