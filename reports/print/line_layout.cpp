#include "reports/print/line_layout.h"

#include <algorithm>

namespace kestril {

namespace {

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

bool laid_out_as_is(std::string_view text) {
  return std::ranges::all_of(text, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= kFirstPrintable && byte != kPageNumberMark;
  });
}

}  // namespace kestril
