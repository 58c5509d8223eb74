#include "reports/register_listing.h"

#include "common/amount_fixed.h"
#include "common/date_text.h"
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

// An amount at `width` when `shown`, else as many blanks.
std::string amountOrBlanks(bool shown, WideAmount value, int width) {
  return shown ? format_amount_fixed(value, width) : std::string(static_cast<std::size_t>(width), ' ');
}

// The two-line layout's 34 characters: the payment's magnitude, the mark,
// the deposit and the balance.
std::string twoLineAmounts(const ListedTransaction& t) {
  return amountOrBlanks(t.amount < 0, -WideAmount(t.amount), 10) + ' ' + cleared_status_mark(t.status) +
         amountOrBlanks(t.amount > 0, t.amount, 11) + ' ' + format_amount_fixed(t.balance, 10);
}

// The one-line layout's 24 characters: the signed amount, the mark and
// the balance.
std::string oneLineAmounts(const ListedTransaction& t) {
  return amountOrBlanks(t.amount != 0, t.amount, 11) + ' ' + cleared_status_mark(t.status) + ' ' +
         format_amount_fixed(t.balance, 10);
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
  const std::string number = blank_padded(t.checkNumber, kNumberWidth);
  if (layout == ListingLayout::TwoLines) {
    out += "\n";
    out += month_day_printed_text(t.date) + ' ' + number + ' ' + blank_padded(t.payee, kTwoLineTextWidth) + "   " +
           twoLineAmounts(t) + "\n";
    // The full year: its last two digits alone would not tell 1926 from 2026.
    out += ' ' + full_year_text(t.date) + ' ' + (t.split ? "SPLIT" : "     ") + ' ' +
           blank_padded(t.memo, kTwoLineTextWidth) + "\n";
    return;
  }
  out += date_to_printed_text(t.date) + ' ' + number + (t.split ? 'S' : ' ') + ' ' +
         blank_padded(t.payee, kOneLinePayeeWidth) + ' ' + blank_padded(t.memo, kOneLineMemoWidth) + ' ' +
         oneLineAmounts(t) + "\n";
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
