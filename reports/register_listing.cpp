#include "reports/register_listing.h"

#include <algorithm>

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

// The listing is made for many thousands of transactions at a time: its
// pieces go straight onto the end of the text.

// `text` cut or blank filled to `width`.
void appendPadded(std::string& out, std::string_view text, std::size_t width) {
  const std::size_t kept = std::min(text.size(), width);
  out.append(text.data(), kept);
  out.append(width - kept, ' ');
}

// A number below 100 in two places: blank filled, or with a leading zero.
void appendTwoPlaces(std::string& out, int value, char fill) {
  out += value >= 10 ? static_cast<char>('0' + value / 10) : fill;
  out += static_cast<char>('0' + value % 10);
}

// The month and day as "%2d/%2d".
void appendMonthDay(std::string& out, PackedDate date) {
  appendTwoPlaces(out, month_of(date), ' ');
  out += '/';
  appendTwoPlaces(out, day_of(date), ' ');
}

// An amount at `width` when `shown`, else as many blanks.
void appendAmountOrBlanks(std::string& out, bool shown, WideAmount value, int width) {
  if (shown)
    out += format_amount_fixed(value, width);
  else
    out.append(static_cast<std::size_t>(width), ' ');
}

// The two-line layout's 34 characters: the payment's magnitude, the mark,
// the deposit and the balance.
void appendTwoLineAmounts(std::string& out, const ListedTransaction& t) {
  appendAmountOrBlanks(out, t.amount < 0, -WideAmount(t.amount), 10);
  out += ' ';
  out += cleared_status_mark(t.status);
  appendAmountOrBlanks(out, t.amount > 0, t.amount, 11);
  out += ' ';
  out += format_amount_fixed(t.balance, 10);
}

// The one-line layout's 24 characters: the signed amount, the mark and
// the balance.
void appendOneLineAmounts(std::string& out, const ListedTransaction& t) {
  appendAmountOrBlanks(out, t.amount != 0, t.amount, 11);
  out += ' ';
  out += cleared_status_mark(t.status);
  out += ' ';
  out += format_amount_fixed(t.balance, 10);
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
  if (layout == ListingLayout::TwoLines) {
    out += "\n";
    appendMonthDay(out, t.date);
    out += ' ';
    appendPadded(out, t.checkNumber, kNumberWidth);
    out += ' ';
    appendPadded(out, t.payee, kTwoLineTextWidth);
    out += "   ";
    appendTwoLineAmounts(out, t);
    // The full year: its last two digits alone would not tell 1926 from 2026.
    out += "\n ";
    out += std::to_string(full_year_of(t.date));
    out += t.split ? " SPLIT " : "       ";
    appendPadded(out, t.memo, kTwoLineTextWidth);
    out += "\n";
    return;
  }
  appendMonthDay(out, t.date);
  out += '/';
  appendTwoPlaces(out, full_year_of(t.date) % 100, '0');
  out += ' ';
  appendPadded(out, t.checkNumber, kNumberWidth);
  out += t.split ? "S " : "  ";
  appendPadded(out, t.payee, kOneLinePayeeWidth);
  out += ' ';
  appendPadded(out, t.memo, kOneLineMemoWidth);
  out += ' ';
  appendOneLineAmounts(out, t);
  out += "\n";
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
