/*
 * Composes a printed check one row at a time. For the row asked for, the place tables say which
 * field texts go where, the pitch picks the column, and a LineBuffer collects the pieces before
 * trailing blanks are cut. A sample's pointer line replaces the check fields of its row, and a
 * voucher's stub is added last. Nothing is kept between calls, so rows can be asked for in any
 * order.
 */
#include "checks/check_layout.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "checks/amount_in_words.h"
#include "common/amount_fixed.h"
#include "common/padding.h"

namespace kestril {

namespace {

// Every line is built in one buffer as wide as the widest pitch allows.
constexpr std::size_t kLineBufferWidth = 132;

constexpr int kRegularLines = 21;
constexpr int kVoucherLines = 42;
constexpr int kPointerRow = 7;
constexpr int kFirstSplitRow = 19;
// The same columns as the memo and the amount in kStubPlaces, so that split lines stand under one
// another with them.
constexpr int kSplitMemoColumn = 30;
constexpr int kSplitAmountColumn = 66;
constexpr int kSplitAmountWidth = 12;

constexpr std::string_view kAfterWords = "***";
constexpr std::string_view kPointerText = " POINTER LINE ";

// A field of the check part, at its column for each pitch.
struct FieldPlace {
  int field;
  int row;
  std::array<int, 3> column;  // at 10, 12 and 16.7 characters per inch
  std::size_t characters;     // copied from the field's text
};

constexpr FieldPlace kCheckPlaces[] = {
    {checkfield::Date, 0, {69, 82, 120}, kPrintedDateWidth},
    {checkfield::Payee, 3, {9, 10, 15}, kCheckPayeeWidth},
    {checkfield::Amount, 3, {67, 81, 117}, kPrintedAmountWidth},
    {checkfield::Words, 5, {1, 1, 1}, kScreenWordsWidth},
    {checkfield::Address1, 7, {7, 9, 12}, kAddressLineWidth},
    {checkfield::Message, 7, {46, 55, 76}, kCheckMessageWidth},
    {checkfield::Address2, 8, {7, 9, 12}, kAddressLineWidth},
    {checkfield::Address3, 9, {7, 9, 12}, kAddressLineWidth},
    {checkfield::Address4, 10, {7, 9, 12}, kAddressLineWidth},
    {checkfield::Address5, 11, {7, 9, 12}, kAddressLineWidth},
    {checkfield::Memo, 12, {5, 7, 10}, kCheckMemoWidth},
};

// What a voucher stub repeats, at the same column at every pitch.
struct StubPlace {
  int field;
  int row;
  int column;
  std::size_t characters;
};

constexpr StubPlace kStubPlaces[] = {
    {checkfield::Date, 17, 60, kPrintedDateWidth},
    {checkfield::Memo, 35, 30, kCheckMemoWidth},
    {checkfield::Amount, 35, 66, kPrintedAmountWidth},
};

// The words start at column 1 and "***" follows them, so the widest line ends at 1 + 122 + 3 =
// 126, within the 132 characters of the buffer.
constexpr std::array<int, 3> kWordsWidths = {66, 80, 122};
constexpr std::array<int, 3> kPointerWidths = {80, 96, 132};

// The width tables and each place's columns all have three entries, so this one check keeps every
// lookup by pitch in range.
std::size_t pitchIndex(std::uint8_t pitch) { return pitch < kWordsWidths.size() ? pitch : 0; }

// The line being built: blanks, then texts put at their columns; `end`
// is where the line stops.
class LineBuffer {
 public:
  // Gaps between texts are never written, so they must start as blanks and not as the null
  // characters of the member's initializer.
  LineBuffer() { chars_.fill(' '); }

  // Copies at most `characters` of `text` to `column`.
  void put(std::size_t column, std::string_view text, std::size_t characters) {
    // Cuts the text at the buffer's end: five characters at column 130 leave 132 - 130 = 2.
    const std::size_t count =
        std::min({text.size(), characters, kLineBufferWidth - std::min(column, kLineBufferWidth)});
    std::copy_n(text.begin(), count, chars_.begin() + static_cast<std::ptrdiff_t>(column));
    // Taking the larger end lets texts be put in any order; one placed further left does not
    // shorten the line.
    end_ = std::max(end_, std::min(column + count, kLineBufferWidth));
  }
  // Nothing after `column` belongs to the line.
  void endAt(std::size_t column) {
    limit_ = std::min(column, kLineBufferWidth);
    end_ = std::min(end_, limit_);
  }
  // put() does not enforce the limit, so a caller that must respect it has to ask first, as
  // placeCheckFields does.
  [[nodiscard]] std::size_t limit() const { return limit_; }

  [[nodiscard]] std::string text() const {
    std::string line(chars_.begin(), chars_.begin() + static_cast<std::ptrdiff_t>(end_));
    return std::string(without_trailing_blanks(line));
  }

 private:
  std::array<char, kLineBufferWidth> chars_{};
  std::size_t end_ = 0;
  std::size_t limit_ = kLineBufferWidth;
};

void placeCheckFields(LineBuffer& line, const CheckPrintForm& form, std::size_t pitch, int row) {
  for (const FieldPlace& place : kCheckPlaces) {
    if (place.row != row) continue;
    const auto column = static_cast<std::size_t>(place.column[pitch]);
    const std::string& text = form.texts[static_cast<std::size_t>(place.field)];
    // The screen's words only decide whether the line is printed. Their text is made for 59
    // characters, so it is written again from the amount at the pitch's width.
    if (place.field == checkfield::Words && !text.empty() && text.front() != ' ') {
      // A sample prints the words for zero, whatever amount the form carries.
      const std::string words = check_amount_line(form.sample ? 0 : form.amount, kWordsWidths[pitch]);
      line.put(column, words, words.size());
      line.put(column + words.size(), kAfterWords, kAfterWords.size());
      line.endAt(column + words.size() + kAfterWords.size());
      continue;
    }
    if (column >= line.limit()) continue;
    line.put(column, text, place.characters);
    if (place.field == checkfield::Amount) line.endAt(column + place.characters);
  }
}

void placeStub(LineBuffer& line, const CheckPrintForm& form, int row) {
  for (const StubPlace& place : kStubPlaces)
    if (place.row == row)
      line.put(static_cast<std::size_t>(place.column), form.texts[static_cast<std::size_t>(place.field)],
               place.characters);
  if (form.sample || row < kFirstSplitRow) return;
  // Row 19 shows split 0 and row 41, the last of a voucher, split 22, so at most 23 splits fit.
  const auto k = static_cast<std::size_t>(row - kFirstSplitRow);
  if (k >= form.splitLines.size()) return;
  const SplitLine& split = form.splitLines[k];
  line.put(kSplitMemoColumn, blank_padded(split.memo, splitfield::kMemoWidth), splitfield::kMemoWidth);
  // Widened before the minus sign, because the magnitude of the lowest Amount does not fit in an
  // Amount.
  const std::string amount = format_amount_fixed(-WideAmount(split.amount), kSplitAmountWidth);
  line.put(kSplitAmountColumn, amount, amount.size());
}

}  // namespace

int linesPerCheck(CheckStyle style) { return style == CheckStyle::Regular ? kRegularLines : kVoucherLines; }

int printedWordsWidth(std::uint8_t pitch) { return kWordsWidths[pitchIndex(pitch)]; }

std::string pointerLine(std::uint8_t pitch) {
  const auto width = static_cast<std::size_t>(kPointerWidths[pitchIndex(pitch)]);
  std::string line(width, '=');
  line.front() = '<';
  line.back() = '>';
  // At width 80 the 14-character text starts at 5, (80 - 14) / 2 = 33 and 80 - 19 = 61. Each
  // replacement is as long as what it covers, so the line keeps its width.
  for (const std::size_t column : {std::size_t{5}, (width - kPointerText.size()) / 2, width - 19})
    line.replace(column, kPointerText.size(), kPointerText);
  return line;
}

std::string printedCheckLine(const CheckPrintForm& form, CheckStyle style, std::uint8_t pitch, int row) {
  LineBuffer line;
  placeCheckFields(line, form, pitchIndex(pitch), row);
  if (form.sample && row == kPointerRow) {
    line = LineBuffer();
    const std::string pointer = pointerLine(pitch);
    line.put(0, pointer, pointer.size());
  }
  if (style == CheckStyle::Voucher) placeStub(line, form, row);
  return line.text();
}

}  // namespace kestril
