/*
 * Justifies one print line by sharing its free room among its tabs, and finds how far a text needs
 * no such work. A first pass counts what the line takes up and a second builds it; the scan lets
 * callers copy plain stretches unchanged.
 */
#include "reports/print/line_layout.h"

#include <algorithm>
#include <experimental/simd>

namespace kestril {

namespace {

namespace stdx = std::experimental;

constexpr unsigned char kFirstPrintable = 32;

}  // namespace

std::string lay_out_line(std::string_view text, int width, int pageNumber, bool toPrinter) {
  const std::string number = std::to_string(pageNumber);
  int room = width;
  int tabsLeft = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == kTab)
      ++tabsLeft;
    else if (byte == kPageNumberMark)
      room -= static_cast<int>(number.size());
    else if (byte >= kFirstPrintable)
      --room;
  }
  std::string line;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == kTab) {
      // Dividing by the tabs still to come leaves the remainder to later tabs: room 15 with two
      // tabs gives 7, then 8. The first pass counted this tab, so the divisor is at least 1.
      const int blanks = std::max(0, room / tabsLeft);
      line.append(static_cast<std::size_t>(blanks), ' ');
      room -= blanks;
      --tabsLeft;
    } else if (byte == kPageNumberMark) {
      line += number;
    } else if (byte >= kFirstPrintable || toPrinter) {
      line.push_back(c);
    }
  }
  return line;
}

std::size_t as_is_length(std::string_view text) {
  // Sixteen bytes at a time: printouts send every byte here.
  using Block = stdx::fixed_size_simd<unsigned char, 16>;
  std::size_t at = 0;
  for (; at + Block::size() <= text.size(); at += Block::size()) {
    const Block bytes(reinterpret_cast<const unsigned char*>(text.data() + at), stdx::element_aligned);
    const auto special = bytes < kFirstPrintable || bytes == kPageNumberMark;
    if (stdx::any_of(special)) return at + static_cast<std::size_t>(stdx::find_first_set(special));
  }
  // The last bytes, fewer than sixteen, are checked one by one.
  for (; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < kFirstPrintable || byte == kPageNumberMark) break;
  }
  return at;
}

bool laid_out_as_is(std::string_view text) { return as_is_length(text) == text.size(); }

}  // namespace kestril
