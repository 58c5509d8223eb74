#include "reports/category_entries.h"

#include <algorithm>
#include <string_view>

namespace kestril {

const std::vector<CategoryEntryPath>& CategoryEntries::of(const EvaluatedTransaction& transaction) {
  std::size_t used = 0;
  const auto next = [&]() -> CategoryEntryPath& {
    if (used == entries_.size()) entries_.emplace_back();
    return entries_[used++];
  };
  const CategoryWords& memo = memos_.of(transaction.outcome.memoDecided ? transaction.record.memo : std::string_view());
  const auto names = [&](const ReportLine& line) { return line.included && !memos_.of(line.line.memo).path.empty(); };
  const std::vector<ReportLine>& lines = transaction.lines;
  const bool byLine = std::any_of(lines.begin(), lines.end(), names);
  if (!byLine && (transaction.outcome.memoDecided || lines.empty())) {
    CategoryEntryPath& whole = next();
    whole.path = memo.path;
    whole.amount = transaction.record.amount;
    whole.line = nullptr;
  } else {
    for (const ReportLine& line : lines) {
      if (!line.included) continue;
      CategoryEntryPath& entry = next();
      entry.path = memo.path;
      if (memo.complete) {
        const std::vector<std::size_t>& own = memos_.of(line.line.memo).path;
        entry.path.insert(entry.path.end(), own.begin(), own.end());
      }
      entry.amount = line.line.amount;
      entry.line = &line;
    }
  }
  entries_.resize(used);
  return entries_;
}

}  // namespace kestril
