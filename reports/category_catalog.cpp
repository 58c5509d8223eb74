/*
 * Keeps the categories sorted by name, with a key for each at the same position, and finds the "@"
 * words of memos among them. The constructor sorts, then makes the keys, then the table of first
 * bytes, each step resting on the one before. next_category() takes one word from a text and moves
 * the cursor on; category_words() repeats it to build a path.
 */
#include "reports/category_catalog.h"

#include <algorithm>

#include "common/names.h"
#include "common/padding.h"

namespace kestril {

CategoryCatalog::CategoryCatalog(std::vector<CategoryEntry> categories) : categories_(std::move(categories)) {
  // Stable, so that of equal names the one given first is the one find() returns.
  std::stable_sort(categories_.begin(), categories_.end(),
                   [](const CategoryEntry& a, const CategoryEntry& b) { return compare_names(a.name, b.name) < 0; });
  keys_.resize(categories_.size());
  for (std::size_t i = 0; i < categories_.size(); ++i) name_key(categories_[i].name, keys_[i]);
  // Sorted by compare_names is sorted by key; an empty key comes first.
  std::size_t key = 0;
  // Entry b counts the keys that are empty or begin below b, so the keys in 'F' run from
  // firstWith_['F'] up to firstWith_['G']. Entry 256 ends the range of byte 255.
  for (std::size_t byte = 0; byte <= 256; ++byte) {
    while (key < keys_.size() && (keys_[key].empty() || static_cast<unsigned char>(keys_[key][0]) < byte)) ++key;
    firstWith_[byte] = static_cast<std::uint32_t>(key);
  }
}

// Every memo word of a report is looked up: among the few keys that begin
// as the word does, letter by letter, without making the word's key.
std::optional<std::size_t> CategoryCatalog::find(std::string_view name) const {
  name = without_surrounding_blanks(name);
  if (name.empty()) return std::nullopt;
  const auto folded = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  const auto first = static_cast<unsigned char>(folded(name[0]));
  for (std::size_t i = firstWith_[first]; i < firstWith_[first + 1]; ++i) {
    const std::string& key = keys_[i];
    if (key.size() == name.size() &&
        std::equal(name.begin(), name.end(), key.begin(), [&](char c, char k) { return folded(c) == k; }))
      return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> next_category(const CategoryCatalog& catalog, CategoryCursor& cursor, bool skip_excluded) {
  const std::string_view text = cursor.text;
  const std::size_t mark = text.find('@', cursor.at);
  if (mark == std::string_view::npos) {
    cursor.at = text.size();
    return std::nullopt;
  }
  const std::size_t end = std::min(text.find(' ', mark), text.size());
  // Moved on before the lookup, so that an unknown or excluded word is passed too. In "Rent @Food
  // @Car" the first call takes "Food" and leaves the cursor at 11, on the next mark.
  cursor.at = std::min(end + 1, text.size());

  const std::string_view word = text.substr(mark + 1, end - mark - 1);
  const std::optional<std::size_t> category = word.empty() ? std::nullopt : catalog.find(word);
  if (category && skip_excluded && catalog.at(*category).reportFlag) return std::nullopt;
  return category;
}

CategoryWords category_words(const CategoryCatalog& catalog, std::string_view text, bool skip_excluded) {
  CategoryWords words;
  CategoryCursor cursor{text};
  // The mark is looked for here because next_category() returns nothing both at the end of the
  // text and for a word that fails. A failing word ends the path before `complete` is set; a text
  // without marks is complete with an empty path.
  while (text.find('@', cursor.at) != std::string_view::npos) {
    const std::optional<std::size_t> category = next_category(catalog, cursor, skip_excluded);
    if (!category) return words;
    words.path.push_back(*category);
  }
  words.complete = true;
  return words;
}

}  // namespace kestril
