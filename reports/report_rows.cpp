/*
 * Lets the same report logic run once to measure and once to write. Without a grid, sums go to
 * note_amount, which keeps the widest length, and the other cell calls do nothing. With a grid,
 * they write at the current row.
 */
#include "reports/report_rows.h"

#include <algorithm>

#include "common/amount_fixed.h"

namespace kestril {

namespace {

constexpr int kNarrowestAmountColumn = 9;

}  // namespace

bool fits_wide_amount(std::int64_t cents) { return cents >= WideAmount::kMin && cents <= WideAmount::kMax; }

int amount_column_width(int widest) { return std::max(kNarrowestAmountColumn, widest + 2); }

void ReportRows::label(int offset, std::string_view text) {
  if (grid_) grid_->put_text(row_, offset, text);
}

void ReportRows::set_negated(bool negated) {
  negated_ = negated;
  if (grid_) grid_->set_sign_flag(negated);
}

void ReportRows::column_label(std::size_t column, std::string_view text) {
  if (grid_) grid_->text(row_, column, text, CellAlign::Left);
}

void ReportRows::note_amount(std::int64_t cents) {
  // The length is taken of the amount as shown, sign included.
  if (negated_) cents = -cents;
  if (!fits_wide_amount(cents)) return;
  widest_ = std::max(widest_, static_cast<int>(format_amount_fixed(WideAmount::wrapped(cents), 0).size()));
}

void ReportRows::sum(std::size_t column, std::int64_t cents, CellAlign align) {
  if (!grid_) return note_amount(cents);
  // The range test looks at the value as shown, but the cell gets the cents unnegated, because the
  // grid's sign flag does the negating.
  if (!fits_wide_amount(negated_ ? -cents : cents)) return grid_->fill(row_, column, '*', align);
  grid_->wide_amount(row_, column, WideAmount::wrapped(cents), align);
}

void ReportRows::fill(std::size_t column, char character, CellAlign align) {
  if (grid_) grid_->fill(row_, column, character, align);
}

}  // namespace kestril
