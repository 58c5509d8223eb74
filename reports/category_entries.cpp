/*
 * Turns one selected transaction into the category paths and amounts that a tree adds up. The memo
 * and each included line's memo are looked up through memos_, then either one whole entry or one
 * entry per included line is filled. The paths are spans into those results or into joined_, so
 * the caller must use them before the next call.
 */
#include "reports/category_entries.h"

#include <string_view>

namespace kestril {

namespace {

// The path of the memo followed by the line's when every word of the memo
// named a category; joined in `buffer` only when both have categories.
std::span<const std::size_t> joined(const CategoryWords& memo, const CategoryWords& line,
                                    std::vector<std::size_t>& buffer) {
  if (!memo.complete || line.path.empty()) return memo.path;
  if (memo.path.empty()) return line.path;
  buffer.assign(memo.path.begin(), memo.path.end());
  buffer.insert(buffer.end(), line.path.begin(), line.path.end());
  return buffer;
}

}  // namespace

const std::vector<CategoryEntryPath>& CategoryEntries::of(const EvaluatedTransaction& transaction) {
  std::size_t used = 0;
  // Slots left from an earlier call are handed out again with their old contents, so each branch
  // below must set all three fields.
  const auto next = [&]() -> CategoryEntryPath& {
    if (used == entries_.size()) entries_.emplace_back();
    return entries_[used++];
  };
  const CategoryWords& memo = memos_.of(transaction.outcome.memoDecided ? transaction.record.memo : std::string_view());
  const std::span<const ReportLine> lines = transaction.lines;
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
    // Each line has a buffer of its own, since the caller reads the paths after the whole loop has
    // run.
    if (joined_.size() < lines.size()) joined_.resize(lines.size());
    for (std::size_t at = 0; at < lines.size(); ++at) {
      if (!lineWords_[at]) continue;
      CategoryEntryPath& entry = next();
      entry.path = joined(memo, *lineWords_[at], joined_[at]);
      entry.amount = lines[at].line.amount;
      entry.line = &lines[at];
    }
  }
  entries_.resize(used);
  return entries_;
}

}  // namespace kestril
