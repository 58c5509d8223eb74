#pragma once
// The @Categories a report knows, looked up by the names that memos give
// after "@".
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/memorized_list_entries.h"

namespace kestril {

class CategoryCatalog {
 public:
  // The entries in any order; they are kept sorted by name.
  explicit CategoryCatalog(std::vector<CategoryEntry> categories);

  [[nodiscard]] std::size_t size() const { return categories_.size(); }
  // REQUIRES: index < size().
  [[nodiscard]] const CategoryEntry& at(std::size_t index) const { return categories_[index]; }

  // The index of the category named `name`, compared as every sorted list
  // of names compares (so @auto finds Auto), or none.
  [[nodiscard]] std::optional<std::size_t> find(std::string_view name) const;

 private:
  std::vector<CategoryEntry> categories_;
  std::vector<std::string> keys_;  // the names' keys (name_key), in the same order
  // The keys beginning with byte b are keys_[firstWith_[b]] up to keys_[firstWith_[b + 1]].
  std::array<std::uint32_t, 257> firstWith_{};
};

// The place in a text from which next_category reads on.
struct CategoryCursor {
  std::string_view text;
  std::size_t at = 0;
};

// The category named by the next "@" of the text: the word after it runs
// to the next blank or the end, and the cursor moves past it and its
// blank. None when the word names no category, or names one whose report
// flag is set while `skip_excluded` is; the cursor has moved on all the
// same. None with the cursor at the end when no "@" is left.
[[nodiscard]] std::optional<std::size_t> next_category(const CategoryCatalog& catalog, CategoryCursor& cursor,
                                                       bool skip_excluded);

// The category path of a text: the categories of its "@" words in order
// (next_category from its start until the first none).
struct CategoryWords {
  std::vector<std::size_t> path;  // catalog indexes
  // Every "@" word named a category: the path of a text that follows this
  // one after a blank goes on with that text's path.
  bool complete = false;
};
[[nodiscard]] CategoryWords category_words(const CategoryCatalog& catalog, std::string_view text, bool skip_excluded);

}  // namespace kestril
