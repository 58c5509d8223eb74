#pragma once
// What one selected transaction enters into a category tree, by the rules
// the @Category form of the transaction report and the @Category report
// share: the whole transaction under the categories of its memo, or each
// of its included split lines under those of the memo followed by the
// line's own.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount.h"
#include "reports/category_catalog.h"
#include "reports/report_selection.h"

namespace kestril {

struct CategoryEntryText {
  std::string text;  // whose category path counts
  Amount amount = 0;
  const ReportLine* line = nullptr;  // none for the whole transaction
};

// True when the first "@" word of `text` names a category (one whose
// report flag is clear, with `skipExcluded`).
[[nodiscard]] bool first_word_names_category(const CategoryCatalog& categories, std::string_view text,
                                             bool skipExcluded);

// The entries of one selected transaction after another, their memory
// reused. The memo part is the normalized memo and one blank when the memo
// decided the filter's outcome, else nothing. A split transaction one of
// whose included lines names a category by its first "@" word enters each
// included line: the memo part and the line's normalized text, with the
// line's amount. Otherwise a transaction whose memo decided (or that is
// not split) enters whole with the memo part, and any other its included
// lines.
class CategoryEntries {
 public:
  CategoryEntries(const CategoryCatalog& categories, bool skipExcluded)
      : categories_(categories), skipExcluded_(skipExcluded) {}

  // The entries of `transaction`, until the next call.
  [[nodiscard]] const std::vector<CategoryEntryText>& of(const EvaluatedTransaction& transaction);

 private:
  const CategoryCatalog& categories_;
  bool skipExcluded_;
  std::string memoPart_;
  std::string lineText_;
  std::vector<CategoryEntryText> entries_;
};

}  // namespace kestril
