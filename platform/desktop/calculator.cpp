/*
 * Works out sums strictly from left to right, with amounts held as whole cents. Keys build up the
 * text in entry_; an operator or "=" turns it into cents, applies the operator that was waiting
 * and then stores the new one. So 5 + 3 * 2 = shows 16.00. An error blocks operators until a digit
 * or C resets the whole state.
 */
#include "platform/desktop/calculator.h"

#include <cstdlib>

namespace kestril {
namespace {

constexpr std::int64_t kCentsPerUnit = 100;
constexpr std::int64_t kLimit = 100'000'000'000'000;  // results stay below 10^12 units
constexpr std::size_t kMaxWholeDigits = 12, kMaxDecimals = 2;
constexpr char kBackspace = 8;

using Wide = __int128;

// n / d rounded half away from zero. REQUIRES: d != 0.
Wide divideRounded(Wide n, Wide d) {
  Wide quotient = n / d, remainder = n % d;
  if (remainder < 0) remainder = -remainder;
  const Wide magnitude = d < 0 ? -d : d;
  if (2 * remainder >= magnitude) quotient += ((n < 0) != (d < 0)) ? -1 : 1;
  return quotient;
}

std::int64_t centsOf(const std::string& entry) {
  const std::size_t point = entry.find('.');
  const std::string whole = entry.substr(0, point);
  std::string decimals = point == std::string::npos ? "" : entry.substr(point + 1);
  decimals.resize(kMaxDecimals, '0');
  // The leading "0" covers an entry that starts with the point: ".5" gives 0 and "50", so 50
  // cents, and "12.5" gives 1250.
  return std::strtoll(("0" + whole).c_str(), nullptr, 10) * kCentsPerUnit + std::strtoll(decimals.c_str(), nullptr, 10);
}

std::string formatCents(std::int64_t cents) {
  // The sign is written separately, as -50 cents has 0 whole units and would lose it; the result
  // is "-0.50".
  const std::int64_t magnitude = std::llabs(cents);
  const std::string decimals = std::to_string(magnitude % kCentsPerUnit);
  return (cents < 0 ? "-" : "") + std::to_string(magnitude / kCentsPerUnit) + "." + (decimals.size() < 2 ? "0" : "") +
         decimals;
}

bool acceptsDigit(const std::string& entry) {
  const std::size_t point = entry.find('.');
  if (point == std::string::npos) return entry.size() < kMaxWholeDigits;
  return entry.size() - point - 1 < kMaxDecimals;
}

}  // namespace

void Calculator::applyPending() {
  const std::int64_t operand = centsOf(entry_);
  entry_.clear();
  Wide result = operand;
  switch (pending_) {
    case '+': result = Wide{value_} + operand; break;
    case '-': result = Wide{value_} - operand; break;
    // Cents times cents is 100 times too large, hence the division: 0.05 * 0.50 is 5 * 50 = 250,
    // rounded to 3 cents. The product can outgrow 64 bits, so it is formed in Wide.
    case '*': result = divideRounded(Wide{value_} * operand, kCentsPerUnit); break;
    case '/':
      if (operand == 0) {
        error_ = true;
        return;
      }
      result = divideRounded(Wide{value_} * kCentsPerUnit, operand);
      break;
    default: break;
  }
  error_ = result >= kLimit || result <= -kLimit;
  if (!error_) value_ = static_cast<std::int64_t>(result);
}

bool Calculator::press(char key) {
  // A digit after an error starts afresh and is then taken as the first of the new number.
  if (key == 'C' || key == 'c' || (error_ && key >= '0' && key <= '9')) {
    *this = Calculator{};
    if (key == 'C' || key == 'c') return true;
  }
  if (key >= '0' && key <= '9') {
    if (acceptsDigit(entry_)) entry_ += key;
    return true;
  }
  if (key == '.') {
    if (entry_.find('.') == std::string::npos) entry_ += key;
    return true;
  }
  if (key == kBackspace) {
    if (!entry_.empty()) entry_.pop_back();
    return true;
  }
  const bool isOperator = key == '+' || key == '-' || key == '*' || key == '/';
  if (!isOperator && key != '=') return false;
  if (error_) return true;
  // With nothing typed since the last operator, only the operator changes: 5 + * 2 = multiplies.
  if (!entry_.empty()) applyPending();
  pending_ = isOperator ? key : 0;
  return true;
}

std::string Calculator::display() const {
  if (error_) return "Error";
  if (!entry_.empty()) return entry_;
  return formatCents(value_);
}

}  // namespace kestril
