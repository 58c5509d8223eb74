#include "reports/category_entries.h"

#include <string_view>

namespace kestril {

const std::vector<CategoryEntryPath>& CategoryEntries::of(const EvaluatedTransaction& transaction) {
  std::size_t used = 0;
  const auto next = [&]() -> CategoryEntryPath& {
    if (used == entries_.size()) entries_.emplace_back();
    return entries_[used++];
  };
  const CategoryWords& memo = memos_.of(transaction.outcome.memoDecided ? transaction.record.memo : std::string_view());
  const std::vector<ReportLine>& lines = transaction.lines;
  lineWords_.clear();
  bool byLine = false;
  for (const ReportLine& line : lines) {
    lineWords_.push_back(line.included ? &memos_.of(line.line.memo) : nullptr);
    byLine |= lineWords_.back() && !lineWords_.back()->path.empty();
  }
  if (!byLine && (transaction.outcome.memoDecided || lines.empty())) {
    CategoryEntryPath& whole = next();
    whole.path = memo.path;
    whole.amount = transaction.record.amount;
    whole.line = nullptr;
  } else {
    for (std::size_t at = 0; at < lines.size(); ++at) {
      if (!lineWords_[at]) continue;
      CategoryEntryPath& entry = next();
      entry.path = memo.path;
      if (memo.complete) entry.path.insert(entry.path.end(), lineWords_[at]->path.begin(), lineWords_[at]->path.end());
      entry.amount = lines[at].line.amount;
      entry.line = &lines[at];
    }
  }
  entries_.resize(used);
  return entries_;
}

}  // namespace kestril
