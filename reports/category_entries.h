#pragma once
// What one selected transaction enters into a category tree, by the rules
// the @Category form of the transaction report and the @Category report
// share: the whole transaction under the categories of its memo, or each
// of its included split lines under those of the memo followed by the
// line's own.
#include <cstddef>
#include <span>
#include <vector>

#include "common/amount.h"
#include "reports/category_catalog.h"
#include "reports/memo_categories.h"
#include "reports/report_selection.h"

namespace kestril {

struct CategoryEntryPath {
  std::span<const std::size_t> path;  // the categories it counts under, outermost first
  Amount amount = 0;
  const ReportLine* line = nullptr;  // none for the whole transaction
};

// The entries of one selected transaction after another, their memory
// reused. Each counts under the category path of a text: the memo part
// and, for a split line, the line's memo after it. The memo part is the
// memo when it decided the filter's outcome, else nothing. A split
// transaction one of whose included lines names a category by its first
// "@" word enters each included line with the line's amount. Otherwise a
// transaction whose memo decided (or that is not split) enters whole with
// the memo part, and any other its included lines.
class CategoryEntries {
 public:
  CategoryEntries(const CategoryCatalog& categories, bool skipExcluded) : memos_(categories, skipExcluded) {}

  // The entries of `transaction`, until the next call.
  [[nodiscard]] const std::vector<CategoryEntryPath>& of(const EvaluatedTransaction& transaction);

 private:
  MemoCategories memos_;
  std::vector<const CategoryWords*> lineWords_;   // of each line, none for a line not included
  std::vector<std::vector<std::size_t>> joined_;  // a line's path after the memo's, by line
  std::vector<CategoryEntryPath> entries_;
};

}  // namespace kestril
