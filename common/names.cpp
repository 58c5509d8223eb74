/*
 * Orders and matches names regardless of letter case and surrounding blanks. Comparison and key
 * building share the same trimming and folding, so a change to either must reach both or sorted
 * keys no longer agree with compare_names.
 */
#include "common/names.h"

#include <algorithm>
#include <string>

#include "common/padding.h"

namespace kestril {

namespace {

unsigned char folded(char c) {
  // Where char is signed, bytes from 0x80 up would otherwise be negative and sort before the
  // letters.
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

}  // namespace

std::weak_ordering compare_names(std::string_view a, std::string_view b) {
  a = without_surrounding_blanks(a);
  b = without_surrounding_blanks(b);
  const auto order = std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                            [](char x, char y) { return folded(x) <=> folded(y); });
  return order == 0  ? std::weak_ordering::equivalent
         : order < 0 ? std::weak_ordering::less
                     : std::weak_ordering::greater;
}

bool names_equal(std::string_view a, std::string_view b) { return compare_names(a, b) == 0; }

void name_key(std::string_view name, std::string& key) {
  key.clear();
  for (const char c : without_surrounding_blanks(name)) key.push_back(static_cast<char>(folded(c)));
}

}  // namespace kestril
