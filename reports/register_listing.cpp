#include "reports/register_listing.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "common/amount_fixed.h"
#include "common/padding.h"

namespace kestril {

namespace {

constexpr std::string_view kTwoLineHeading =
    " Date  Num            Transaction               Payment  C  Deposit    Balance";
constexpr std::string_view kTwoLineRule =
    "----- ----- --------------------------------- ---------- - ---------- ----------";
constexpr std::string_view kOneLineHeading =
    "  Date    Num        Payee                 Memo           Pmt/Dep   C  Balance";
constexpr std::string_view kOneLineRule =
    "-------- ------ ------------------ -------------------- ----------- - ----------";
constexpr std::string_view kUntitled = "Check Register";

// The columns where the amount blocks and the split lines' texts begin.
constexpr std::size_t kTwoLineAmounts = 46;
constexpr std::size_t kTwoLineSplitMemo = 15;
constexpr std::size_t kTwoLineSplitDeposit = 59;
constexpr std::size_t kOneLineAmounts = 56;
constexpr std::size_t kOneLineSplitMemo = 18;

constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kTwoLineTextWidth = 31;
constexpr std::size_t kOneLinePayeeWidth = 18;
constexpr std::size_t kOneLineMemoWidth = 20;
constexpr std::size_t kSplitMemoWidth = 31;

// The listing is made for many thousands of transactions at a time: each
// line is put together in place, column by column, and appended whole.
class ListingLine {
 public:
  // `text` cut or blank filled to `width`.
  ListingLine& text(std::string_view text, std::size_t width) {
    copy_blank_padded(next(width), text);
    return *this;
  }
  ListingLine& character(char c) {
    next(1)[0] = c;
    return *this;
  }
  // A number below 100 in two places: blank filled, or with a leading zero.
  ListingLine& twoPlaces(int value, char fill) {
    const std::span<char> places = next(2);
    places[0] = value >= 10 ? static_cast<char>('0' + value / 10) : fill;
    places[1] = static_cast<char>('0' + value % 10);
    return *this;
  }
  // The month and day as "%2d/%2d".
  ListingLine& monthDay(PackedDate date) {
    return twoPlaces(month_of(date), ' ').character('/').twoPlaces(day_of(date), ' ');
  }
  // An amount at `width` when `shown`, else as many blanks.
  ListingLine& amount(bool shown, WideAmount value, std::size_t width) {
    if (shown)
      write_amount_fixed(next(width), value);
    else
      text({}, width);
    return *this;
  }
  ListingLine& amount(WideAmount value, std::size_t width) { return amount(true, value, width); }
  // Appends the line and its line end to `out`.
  void appendTo(std::string& out) {
    character('\n');
    out.append(chars_.data(), length_);
  }

 private:
  std::span<char> next(std::size_t width) {
    assert(length_ + width <= chars_.size());
    const std::span<char> field(chars_.data() + length_, width);
    length_ += width;
    return field;
  }

  std::array<char, kRegisterListingWidth + 1> chars_;
  std::size_t length_ = 0;
};

// The two-line layout's 34 characters: the payment's magnitude, the mark,
// the deposit and the balance.
void putTwoLineAmounts(ListingLine& line, const ListedTransaction& t) {
  const Amount amount = t.shown.amount;
  line.amount(amount < 0, -WideAmount(amount), 10)
      .character(' ')
      .character(cleared_status_mark(t.shown.status))
      .amount(amount > 0, amount, 11)
      .character(' ')
      .amount(t.balance, 10);
}

// The one-line layout's 24 characters: the signed amount, the mark and
// the balance.
void putOneLineAmounts(ListingLine& line, const ListedTransaction& t) {
  line.amount(t.shown.amount != 0, t.shown.amount, 11)
      .character(' ')
      .character(cleared_status_mark(t.shown.status))
      .character(' ')
      .amount(t.balance, 10);
}

}  // namespace

std::array<std::string_view, 2> listing_column_headings(ListingLayout layout) {
  if (layout == ListingLayout::TwoLines) return {kTwoLineHeading, kTwoLineRule};
  return {kOneLineHeading, kOneLineRule};
}

std::string listing_title_line(std::string_view title) {
  const std::string_view shown = without_trailing_blanks(title);
  return "\t" + std::string(shown.empty() ? kUntitled : shown) + "\t";
}

void append_listed_transaction(std::string& out, const ListedTransaction& t, ListingLayout layout) {
  const ShownTransaction& shown = t.shown;
  const int year = full_year_of(shown.date);
  if (layout == ListingLayout::TwoLines) {
    out += "\n";
    ListingLine first;
    first.monthDay(shown.date).character(' ').text(shown.checkNumber, kNumberWidth).character(' ');
    first.text(shown.payee, kTwoLineTextWidth).text({}, 3);
    putTwoLineAmounts(first, t);
    first.appendTo(out);
    // The full year: its last two digits alone would not tell 1926 from 2026.
    ListingLine second;
    second.character(' ').twoPlaces(year / 100, '0').twoPlaces(year % 100, '0');
    second.text(t.split ? " SPLIT " : "", 7).text(shown.memo, kTwoLineTextWidth).appendTo(out);
    return;
  }
  ListingLine line;
  line.monthDay(shown.date).character('/').twoPlaces(year % 100, '0').character(' ');
  line.text(shown.checkNumber, kNumberWidth).text(t.split ? "S" : "", 2);
  line.text(shown.payee, kOneLinePayeeWidth).character(' ').text(shown.memo, kOneLineMemoWidth).character(' ');
  putOneLineAmounts(line, t);
  line.appendTo(out);
}

void append_listed_split_line(std::string& out, const SplitLine& line, ListingLayout layout) {
  const std::string memo = blank_padded(line.memo, kSplitMemoWidth);
  std::string text;
  if (layout == ListingLayout::TwoLines) {
    text = std::string(kTwoLineSplitMemo, ' ') + memo;
    // The magnitude at width 11 without its sign position.
    const std::size_t column = line.amount < 0 ? kTwoLineAmounts : kTwoLineSplitDeposit;
    pad_with_blanks(text, column);
    text += format_amount_fixed(line.amount < 0 ? -WideAmount(line.amount) : WideAmount(line.amount), 10);
  } else {
    text = std::string(kOneLineSplitMemo, ' ') + memo;
    pad_with_blanks(text, kOneLineAmounts);
    text += format_amount_fixed(line.amount, 11);
  }
  out += text + "\n";
}

}  // namespace kestril
