#include "common/amount_fixed.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace kestril {

namespace {

// The longest natural text: the sign, 13 dollar digits of the 48-bit range
// with their 4 commas, the point and the cents.
constexpr std::size_t kLongestText = 21;

// A natural text built from its end, without taking memory.
class NaturalText {
 public:
  NaturalText(WideAmount value, bool with_commas) {
    // The 48-bit range leaves room in 64 bits for the magnitude.
    const std::int64_t magnitude = std::llabs(value.cents());
    put(static_cast<char>('0' + magnitude % 10));
    put(static_cast<char>('0' + magnitude % 100 / 10));
    put('.');
    std::int64_t dollars = magnitude / 100;
    for (int written = 0; dollars != 0; ++written, dollars /= 10) {
      if (with_commas && written != 0 && written % 3 == 0) put(',');
      put(static_cast<char>('0' + dollars % 10));
    }
    if (value.cents() < 0) put('-');
  }

  std::string_view view() const { return {chars_.data() + start_, chars_.size() - start_}; }

 private:
  void put(char c) { chars_[--start_] = c; }

  std::array<char, kLongestText> chars_{};
  std::size_t start_ = kLongestText;
};

// The text fitted into `length` characters: with its commas, without
// them, or |length| "*" with "." third from the end and the sign in front.
class FittedText {
 public:
  FittedText(WideAmount value, std::size_t length) : shown_(value, true) {
    if (shown_.view().size() <= length) return;
    shown_ = NaturalText(value, false);
    if (shown_.view().size() <= length) return;
    // Only a length below the longest natural text overflows.
    overflow_.fill('*');
    if (length >= 3) overflow_[length - 3] = '.';
    if (value.cents() < 0 && length >= 4) overflow_[0] = '-';
    overflowLength_ = length;
  }

  std::string_view view() const {
    return overflowLength_ ? std::string_view(overflow_.data(), *overflowLength_) : shown_.view();
  }

 private:
  NaturalText shown_;
  std::array<char, kLongestText> overflow_;  // filled when the text overflows
  std::optional<std::size_t> overflowLength_;
};

}  // namespace

std::string format_amount_fixed(WideAmount value, int width) {
  if (width == 0) return std::string(NaturalText(value, true).view());
  const std::size_t length = static_cast<std::size_t>(std::abs(width));
  const FittedText fitted(value, length);
  std::string text(length, ' ');
  fitted.view().copy(text.data() + (width > 0 ? length - fitted.view().size() : 0), fitted.view().size());
  return text;
}

void write_amount_fixed(std::span<char> field, WideAmount value) {
  const FittedText fitted(value, field.size());
  const std::string_view text = fitted.view();
  const std::size_t fill = field.size() - text.size();
  std::fill_n(field.begin(), fill, ' ');
  text.copy(field.data() + fill, text.size());
}

AmountFixedParts split_amount_fixed(WideAmount value, int dollar_width) {
  assert(dollar_width >= 1);
  const int width = std::max(dollar_width, 1) + 3;
  const std::string text = format_amount_fixed(value, width);
  return {text.substr(0, text.size() - 3), text.substr(text.size() - 2)};
}

}  // namespace kestril
