#include "reports/category_entries.h"

#include <algorithm>

namespace kestril {

bool first_word_names_category(const CategoryCatalog& categories, std::string_view text, bool skipExcluded) {
  CategoryCursor cursor{text};
  return next_category(categories, cursor, skipExcluded).has_value();
}

const std::vector<CategoryEntryText>& CategoryEntries::of(const EvaluatedTransaction& transaction) {
  std::size_t used = 0;
  const auto next = [&]() -> CategoryEntryText& {
    if (used == entries_.size()) entries_.emplace_back();
    return entries_[used++];
  };
  memoPart_.clear();
  if (transaction.outcome.memoDecided) {
    normalize_field_text(transaction.record.memo, memoPart_);
    memoPart_ += ' ';
  }
  const auto names = [&](const ReportLine& line) {
    if (!line.included) return false;
    normalize_field_text(line.line.memo, lineText_);
    return first_word_names_category(categories_, lineText_, skipExcluded_);
  };
  const std::vector<ReportLine>& lines = transaction.lines;
  const bool byLine = std::any_of(lines.begin(), lines.end(), names);
  if (!byLine && (transaction.outcome.memoDecided || lines.empty())) {
    CategoryEntryText& whole = next();
    whole.text = memoPart_;
    whole.amount = transaction.record.amount;
    whole.line = nullptr;
  } else {
    for (const ReportLine& line : lines) {
      if (!line.included) continue;
      CategoryEntryText& entry = next();
      normalize_field_text(line.line.memo, lineText_);
      entry.text = memoPart_;
      entry.text += lineText_;
      entry.amount = line.line.amount;
      entry.line = &line;
    }
  }
  entries_.resize(used);
  return entries_;
}

}  // namespace kestril
