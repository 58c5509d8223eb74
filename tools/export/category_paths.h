#pragma once
// Which @Categories an exported amount counts under, by the rules of the
// @Category report: the categories a text names, nested in the order they
// follow one another (a memo naming Auto and then Gas counts under Gas
// within Auto), up to the first "@" word that names none.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount.h"
#include "reports/category_catalog.h"
#include "storage/split_detail.h"

namespace kestril {

// Catalog indexes, outermost first; empty for an amount not categorized.
using CategoryPath = std::vector<std::size_t>;

struct CountedAmount {
  Amount amount = 0;
  CategoryPath path;
  // Where a not-categorized amount counts: as income (zero or more) or as
  // an expense.
  bool income = false;
};

// The path of `text`: next_category from its start until the first none.
[[nodiscard]] CategoryPath categoryPath(const CategoryCatalog& catalog, std::string_view text);

// A transaction of `amount` with `memo` and split `lines` (none when it is
// not split), amount by amount: the whole transaction, or one per line. A
// split transaction some line of which names a category by its first "@"
// word counts line by line, each line under the path of the memo followed
// by the line's memo, and by its own sign. Otherwise it counts whole under
// the memo's path, and its lines, given one by one all the same, each
// count there by the whole amount's sign.
[[nodiscard]] std::vector<CountedAmount> countedAmounts(const CategoryCatalog& catalog, Amount amount,
                                                        std::string_view memo, std::span<const SplitLine> lines);

// A path as a format names it: the names in UTF-8, joined by ":". Each
// character of `reserved` in a name becomes "_", so that no name reads as
// a level of its own (or as whatever else the format makes of it).
[[nodiscard]] std::string pathText(const CategoryCatalog& catalog, const CategoryPath& path, std::string_view reserved);

}  // namespace kestril
