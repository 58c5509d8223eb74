#include "reports/category_catalog.h"

#include <algorithm>

#include "common/names.h"

namespace kestril {

namespace {

bool name_before(const CategoryEntry& entry, std::string_view name) { return compare_names(entry.name, name) < 0; }

}  // namespace

CategoryCatalog::CategoryCatalog(std::vector<CategoryEntry> categories) : categories_(std::move(categories)) {
  std::stable_sort(categories_.begin(), categories_.end(),
                   [](const CategoryEntry& a, const CategoryEntry& b) { return compare_names(a.name, b.name) < 0; });
}

std::optional<std::size_t> CategoryCatalog::find(std::string_view name) const {
  const auto found = std::lower_bound(categories_.begin(), categories_.end(), name, name_before);
  if (found == categories_.end() || !names_equal(found->name, name)) return std::nullopt;
  return static_cast<std::size_t>(found - categories_.begin());
}

std::optional<std::size_t> next_category(const CategoryCatalog& catalog, CategoryCursor& cursor, bool skip_excluded) {
  const std::string_view text = cursor.text;
  const std::size_t mark = text.find('@', cursor.at);
  if (mark == std::string_view::npos) {
    cursor.at = text.size();
    return std::nullopt;
  }
  const std::size_t end = std::min(text.find(' ', mark), text.size());
  cursor.at = std::min(end + 1, text.size());

  const std::string_view word = text.substr(mark + 1, end - mark - 1);
  const std::optional<std::size_t> category = word.empty() ? std::nullopt : catalog.find(word);
  if (category && skip_excluded && catalog.at(*category).reportFlag) return std::nullopt;
  return category;
}

}  // namespace kestril
