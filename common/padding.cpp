/*
 * Cuts, fills and trims blank-padded text. The two trimming functions that return views copy
 * nothing, so their results last only as long as the caller's characters.
 */
#include "common/padding.h"

#include <algorithm>

namespace kestril {

char trim_trailing_blanks(std::string& text) {
  // The trimmed view starts where the text does, so its size is the new length. Leading blanks
  // stay: "  AB " becomes "  AB" and returns 'A'.
  text.resize(without_trailing_blanks(text).size());
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? '\0' : text[first];
}

void pad_with_blanks(std::string& text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
}

void copy_blank_padded(std::span<char> field, std::string_view text) {
  const std::size_t copied = std::min(field.size(), text.size());
  std::copy_n(text.begin(), copied, field.begin());
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(copied), field.end(), ' ');
}

std::string blank_padded(std::string_view text, std::size_t width) {
  std::string result(text.substr(0, width));
  pad_with_blanks(result, width);
  return result;
}

std::string_view without_trailing_blanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view without_surrounding_blanks(std::string_view text) {
  text = without_trailing_blanks(text);
  // In an all-blank text the search gives npos, which substr would reject by throwing; min turns
  // it into the size and yields an empty view.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace kestril
