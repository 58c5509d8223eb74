/*
 * Turns a typed control sequence into the bytes to send: a backslash with up to three decimal
 * digits is one byte, a doubled backslash is one backslash, anything else stands for itself.
 */
#include "reports/print/control_codes.h"

namespace kestril {

namespace {

constexpr std::size_t kMostDigits = 3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string decode_control_codes(std::string_view typed) {
  std::string sent;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const bool escape = typed[i] == '\\' && i + 1 < typed.size();
    if (escape && typed[i + 1] == '\\') {
      sent.push_back('\\');
      ++i;
      continue;
    }
    if (!escape || !isDigit(typed[i + 1])) {
      sent.push_back(typed[i]);
      continue;
    }
    int code = 0;
    std::size_t digits = 0;
    for (; digits < kMostDigits && i + 1 < typed.size() && isDigit(typed[i + 1]); ++digits, ++i)
      code = code * 10 + (typed[i + 1] - '0');
    // The cast keeps the low eight bits, so 300 is sent as 44.
    sent.push_back(static_cast<char>(static_cast<unsigned char>(code % 1000)));
  }
  return sent;
}

}  // namespace kestril
