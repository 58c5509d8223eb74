/*
 * Does the arithmetic of split lines while they are edited and when their transaction is recorded.
 * SplitWorksheet works on a copy of the table's lines and hands back a closed-up table through
 * accepted(). complete_split later adjusts the last line so that the lines add up to the
 * transaction amount. Both expect the lines to be held in memory, and both mark the table changed
 * when a new chain has to be written.
 */
#include "register/rules/split_table.h"

#include <algorithm>
#include <cassert>

#include "common/padding.h"
#include "common/wide_amount.h"

namespace kestril {

namespace {

constexpr auto kLines = static_cast<std::size_t>(kSplitLineCount);

// The index after the last used line; 0 when every line is empty.
template <typename Lines>
int endOfUsedLines(const Lines& lines) {
  // Searches from the end, so empty lines between used ones count as used.
  for (int index = kSplitLineCount; index > 0; --index)
    if (!split_line_is_empty(lines[static_cast<std::size_t>(index - 1)])) return index;
  return 0;
}

// Sums of at most sixteen amounts fit easily in a WideAmount; the result is
// clamped back to an Amount.
Amount clampedSum(std::span<const SplitLine> lines, Amount start) {
  WideAmount sum(start);
  for (const SplitLine& line : lines) sum = sum + WideAmount(line.amount);
  return sum.narrow_clamped();
}

}  // namespace

bool split_memo_is_blank(std::string_view memo) { return memo.find_first_not_of(' ') == std::string_view::npos; }

bool split_line_is_empty(const SplitLine& line) { return line.amount == 0 && split_memo_is_blank(line.memo); }

SplitWorksheet::SplitWorksheet(const SplitTable& table, Amount transactionAmount, int sign, bool totalMode)
    : transactionAmount_(transactionAmount), sign_(sign), totalMode_(totalMode) {
  assert(table.linesHeld());
  std::copy_n(table.lines.begin(), table.descriptor.lineCount, lines_.begin());
}

bool SplitWorksheet::setMagnitude(int index, Amount magnitude) {
  // The new amount is tried on a copy, so a refused one leaves the lines and the transaction
  // amount as they were.
  std::array<SplitLine, kSplitLineCount> lines = lines_;
  lines[static_cast<std::size_t>(index)].amount = sign_ < 0 ? -magnitude : magnitude;
  const Amount sum = clampedSum(lines, 0);
  if (sum > kLargestEnteredAmount || sum < -kLargestEnteredAmount) return false;
  lines_ = lines;
  if (totalMode_) transactionAmount_ = sum;
  return true;
}

void SplitWorksheet::setMemo(int index, std::string_view memo) {
  lines_[static_cast<std::size_t>(index)].memo = std::string(without_trailing_blanks(memo));
}

std::optional<int> SplitWorksheet::remainderLine(int current) const {
  if (totalMode_) return std::nullopt;
  int line = endOfUsedLines(lines_);
  if (line == current) ++line;
  if (line >= kSplitLineCount) return std::nullopt;
  return line;
}

Amount SplitWorksheet::remainder() const {
  return (WideAmount(transactionAmount_) - WideAmount(clampedSum(lines_, 0))).narrow_clamped();
}

int SplitWorksheet::lastTypableLine() const { return std::min(endOfUsedLines(lines_), kTypedSplitLines - 1); }

bool SplitWorksheet::differsFrom(const SplitTable& original) const {
  for (std::size_t index = 0; index < kLines; ++index) {
    // Lines past the original's count compare as empty ones. Trailing blanks are ignored because
    // accepted() pads memos and setMemo() trims them.
    const SplitLine& was = index < original.descriptor.lineCount ? original.lines[index] : SplitLine{};
    const SplitLine& is = lines_[index];
    if (is.amount != was.amount || without_trailing_blanks(is.memo) != without_trailing_blanks(was.memo)) return true;
  }
  return false;
}

SplitTable SplitWorksheet::accepted(const SplitTable& original) const {
  // The descriptor keeps the original's firstRecord and storedLines, which store_split needs to
  // name the chain being replaced.
  SplitTable table{.descriptor = original.descriptor};
  std::size_t count = 0;
  for (const SplitLine& line : lines_) {
    if (split_line_is_empty(line)) continue;
    table.lines[count] = line;
    table.lines[count].memo = blank_padded(line.memo, splitfield::kMemoWidth);
    ++count;
  }
  if (count == 1 && split_memo_is_blank(table.lines[0].memo)) {
    table.lines[0] = {};
    count = 0;
  }
  table.descriptor.lineCount = static_cast<std::uint16_t>(count);
  table.descriptor.changed = true;
  // A table without lines may still say NotLoaded. Once it has lines, that would make linesHeld()
  // false, and store_split would read the file over the edited lines.
  if (table.descriptor.source == SplitSource::NotLoaded) table.descriptor.source = SplitSource::Loaded;
  return table;
}

std::optional<SplitTable> complete_split(SplitTable table, Amount amount) {
  assert(table.linesHeld());
  std::size_t count = table.descriptor.lineCount;
  if (count == 0) return table;
  // Below, `remainder` is the sum of the lines before the remainder line, and `owed` is what that
  // line must carry. For an amount of -6000 and lines of -3000 with a memo and -2000 without, the
  // second line becomes -3000. Had it a memo, a third line of -1000 would follow.
  std::size_t remainderLine = split_memo_is_blank(table.lines[count - 1].memo) ? count - 1 : count;
  const Amount remainder = clampedSum(std::span(table.lines).first(remainderLine), 0);
  const Amount owed = (WideAmount(amount) - WideAmount(remainder)).narrow_clamped();
  // All lines are taken and the last has a memo, so the table is accepted only if it already adds
  // up.
  if (remainderLine == kLines) {
    if (owed != 0) return std::nullopt;
  } else if (table.lines[remainderLine].amount != owed) {
    table.lines[remainderLine].amount = owed;
    table.lines[remainderLine].memo = blank_padded("", splitfield::kMemoWidth);
    count = remainderLine + 1;
    table.descriptor.changed = true;
  }
  // A last line with nothing in it is dropped, and the chain written anew
  // so that its line count and its records agree.
  if (split_line_is_empty(table.lines[count - 1])) {
    table.lines[--count] = {};
    table.descriptor.changed = true;
  }
  table.descriptor.lineCount = static_cast<std::uint16_t>(count);
  return table;
}

}  // namespace kestril
