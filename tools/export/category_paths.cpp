/*
 * Turns the category words of a memo into a path of catalog indexes, and such a path into the text
 * an export prints. countedAmounts builds on categoryPath and decides once per transaction whether
 * its split lines get paths of their own. The indexes mean something for the catalog they came
 * from, so pathText has to be given that same catalog.
 */
#include "tools/export/category_paths.h"

#include <algorithm>
#include <string>

#include "common/padding.h"
#include "platform/machine/cp437.h"

namespace kestril {

CategoryPath categoryPath(const CategoryCatalog& catalog, std::string_view text) {
  CategoryPath path;
  CategoryCursor cursor{text};
  while (const auto category = next_category(catalog, cursor, false)) path.push_back(*category);
  return path;
}

std::vector<CountedAmount> countedAmounts(const CategoryCatalog& catalog, Amount amount, std::string_view memo,
                                          std::span<const SplitLine> lines) {
  const CategoryPath memoPath = categoryPath(catalog, memo);
  if (lines.empty()) return {{amount, memoPath, amount >= 0}};
  const bool byLine = std::any_of(lines.begin(), lines.end(), [&](const SplitLine& line) {
    CategoryCursor cursor{line.memo};
    return next_category(catalog, cursor, false).has_value();
  });
  std::vector<CountedAmount> counted;
  counted.reserve(lines.size());
  // Padding is cut and one space put back, so that the memo's last word stays apart from the
  // line's first: "@Auto   " and "@Gas" are scanned as "@Auto @Gas".
  const std::string memoPart = std::string(without_trailing_blanks(memo)) + " ";
  for (const SplitLine& line : lines) {
    if (byLine)
      counted.push_back({line.amount, categoryPath(catalog, memoPart + line.memo), line.amount >= 0});
    else
      counted.push_back({line.amount, memoPath, amount >= 0});
  }
  return counted;
}

std::string pathText(const CategoryCatalog& catalog, const CategoryPath& path, std::string_view reserved) {
  std::string text;
  for (const std::size_t category : path) {
    std::string name = catalog.at(category).name;
    // Works on a copy of the name, before the conversion to UTF-8: with ":" reserved, "A:B"
    // becomes "A_B".
    std::replace_if(
        name.begin(), name.end(), [&](char c) { return reserved.find(c) != std::string_view::npos; }, '_');
    if (!text.empty()) text += ':';
    text += cp437::toUtf8(name);
  }
  return text;
}

}  // namespace kestril
