#include "checks/amount_in_words.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <string_view>

namespace kestril {

namespace {

constexpr std::array<std::string_view, 10> kOneDigitWords = {"Zero", "One", "Two",   "Three", "Four",
                                                             "Five", "Six", "Seven", "Eight", "Nine"};
constexpr std::array<std::string_view, 10> kTeenWords = {"Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                                         "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
// Index 2-9 for 20-90.
constexpr std::array<std::string_view, 10> kTensWords = {"",      "",      "Twenty",  "Thirty", "Forty",
                                                         "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

constexpr std::string_view kMillion = " Million ";
constexpr std::string_view kThousand = " Thousand ";
constexpr std::string_view kHundred = " Hundred ";

struct Abbreviation {
  std::string_view word;
  std::string_view shortened;
};
constexpr std::array<Abbreviation, 3> kScaleAbbreviations = {{
    {"Million", "Mill"},
    {"Thousand", "Thsnd"},
    {"Hundred", "Hndrd"},
}};

// The longest words of any 32-bit dollar count take 115 characters.
constexpr std::size_t kWordsCapacity = 160;

// The working text: a fixed buffer, so that wording allocates nothing.
class WordsText {
 public:
  std::string_view view() const { return {chars_.data(), size_}; }
  std::size_t size() const { return size_; }

  void append(std::string_view text) {
    assert(size_ + text.size() <= chars_.size());
    std::copy(text.begin(), text.end(), chars_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += text.size();
  }
  void drop_last() { --size_; }

  // Replaces `word` by `replacement` until it no longer occurs, searching
  // again from the start after each replacement.
  // REQUIRES: replacement.size() <= word.size().
  void replace_every(std::string_view word, std::string_view replacement) {
    for (std::size_t at = view().find(word); at != std::string_view::npos; at = view().find(word)) {
      const auto start = chars_.begin() + static_cast<std::ptrdiff_t>(at);
      std::copy(replacement.begin(), replacement.end(), start);
      std::copy(start + static_cast<std::ptrdiff_t>(word.size()), chars_.begin() + static_cast<std::ptrdiff_t>(size_),
                start + static_cast<std::ptrdiff_t>(replacement.size()));
      size_ -= word.size() - replacement.size();
    }
  }

  void fill(char c, std::size_t count) {
    assert(count <= chars_.size());
    std::fill_n(chars_.begin(), count, c);
    size_ = count;
  }

 private:
  std::array<char, kWordsCapacity> chars_{};
  std::size_t size_ = 0;
};

// Appends the unshortened words of `n`. Every group below a thousand
// (at most "Seven Hundred Seventy-Seven") is worded in full inside its
// scale, so shortening always works on the whole text.
void append_words(WordsText& text, std::uint32_t n) {
  const std::uint32_t millions = n / 1'000'000;
  const std::uint32_t thousands = n % 1'000'000 / 1'000;
  const std::uint32_t hundreds = n % 1'000 / 100;
  const std::uint32_t tens = n % 100 / 10;
  const std::uint32_t ones = n % 10;

  if (millions != 0) {
    append_words(text, millions);
    text.append(kMillion);
  }
  if (thousands != 0) {
    append_words(text, thousands);
    text.append(kThousand);
  }
  if (hundreds != 0) {
    text.append(kOneDigitWords[hundreds]);
    text.append(kHundred);
  }
  if (tens == 0 && ones == 0 && n != 0) {
    text.drop_last();  // the blank after the last scale word
  } else if (tens >= 2) {
    text.append(kTensWords[tens]);
    if (ones != 0) {
      text.append("-");
      text.append(kOneDigitWords[ones]);
    }
  } else if (tens == 1) {
    text.append(kTeenWords[ones]);
  } else {
    text.append(kOneDigitWords[ones]);
  }
}

void abbreviate_scale_words(WordsText& text) {
  for (const auto& [word, shortened] : kScaleAbbreviations) text.replace_every(word, shortened);
}

// The numeral of `value`, 0 to 99, written into `digits`.
std::string_view numeral_of(std::size_t value, std::array<char, 2>& digits) {
  assert(value < 100);
  if (value < 10) {
    digits[0] = static_cast<char>('0' + value);
    return {digits.data(), 1};
  }
  digits[0] = static_cast<char>('0' + value / 10);
  digits[1] = static_cast<char>('0' + value % 10);
  return {digits.data(), 2};
}

// The teen and tens words go before the one-digit words that some of them
// begin with (Seventeen, Seventy, Seven); "0-" then joins a tens numeral to
// its digit (70-7 becomes 77).
void write_numerals(WordsText& text) {
  std::array<char, 2> digits{};
  for (std::size_t i = 0; i < kTeenWords.size(); ++i) text.replace_every(kTeenWords[i], numeral_of(10 + i, digits));
  for (std::size_t i = 2; i < kTensWords.size(); ++i) text.replace_every(kTensWords[i], numeral_of(10 * i, digits));
  for (std::size_t i = 0; i < kOneDigitWords.size(); ++i) {
    text.replace_every(kOneDigitWords[i], numeral_of(i, digits));
  }
  text.replace_every("0-", "");
}

void word_dollars(WordsText& text, std::uint32_t dollars, int width) {
  const std::size_t room = width > 0 ? static_cast<std::size_t>(width) : 0;
  append_words(text, dollars);
  if (text.size() > room) abbreviate_scale_words(text);
  if (text.size() > room) write_numerals(text);
  if (text.size() > room) text.fill('*', room);
}

}  // namespace

std::string dollars_in_words(std::uint32_t dollars, int width) {
  WordsText text;
  word_dollars(text, dollars, width);
  return std::string(text.view());
}

std::string check_amount_line(Amount amount, int width) {
  if (width <= 0) return {};
  if (width < kNarrowestAmountLine) return std::string(static_cast<std::size_t>(width), '*');

  // The magnitude of the lowest Amount, 2^31, is no Amount itself.
  const std::uint32_t cents = amount < 0 ? 0u - static_cast<std::uint32_t>(amount) : static_cast<std::uint32_t>(amount);
  WordsText words;
  word_dollars(words, cents / 100, width - kCentsTailWidth);
  char tail[16];
  std::snprintf(tail, sizeof tail, " and %2.2u/100", cents % 100);

  std::string line;
  line.reserve(static_cast<std::size_t>(width));
  line.append(words.view());
  line.append(tail);
  line.resize(static_cast<std::size_t>(width), '*');
  return line;
}

}  // namespace kestril
