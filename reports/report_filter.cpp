/*
 * Decides whether a transaction, and which lines of a split one, belong in a report.
 * make_report_filter compiles the options once; transaction_passes then tests a transaction by
 * status, amount sign, payee and memo, and last by excluded categories, stopping at the first
 * failure. The answer has two parts that must be read together: the returned FilterOutcome and the
 * included marks, which the memo and category steps change in the caller's own lines.
 */
#include "reports/report_filter.h"

#include <algorithm>

namespace kestril {

namespace {

// Which "cleared status" choice includes "*", blank and "X".
constexpr std::array<std::array<bool, 3>, 4> kIncludedStatus = {{
    {true, true, true},    // Anything
    {true, false, true},   // Cleared (X or *)
    {false, true, false},  // Not cleared
    {true, false, false},  // Newly cleared (*)
}};

// Raises only a to z and leaves other bytes alone, so the comparison does not depend on the
// locale.
char folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool which_passes(WhichAre which, Amount amount) {
  switch (which) {
    case WhichAre::Payments: return amount < 0;
    case WhichAre::Deposits: return amount >= 0;  // a zero amount is a deposit here
    case WhichAre::Either: break;
  }
  return true;
}

bool names_excluded(const std::vector<std::string>& excluded, std::string_view field) {
  return std::any_of(excluded.begin(), excluded.end(),
                     [field](const std::string& name) { return category_in_text(name, field); });
}

// Step 4c: each line alone, then the memo and the line together. A line
// passes when its result differs from the negation.
bool lines_pass(const CompiledPattern& plain, bool negated, std::string_view memo, std::span<ReportLine> lines,
                bool& every_line_passed) {
  const std::string normalized_memo = normalize_field_text(memo);
  bool any = false;
  every_line_passed = true;
  // The loop has no early exit, because besides the two results it must set the mark of every
  // line.
  for (ReportLine& line : lines) {
    bool matched = pattern_matches(plain, line.line.memo);
    if (!matched) {
      const std::string text = normalize_field_text(line.line.memo);
      // An empty line is not joined to the memo: the memo alone has already failed in
      // memo_outcome.
      if (!text.empty())
        matched = pattern_matches(plain, normalized_memo.empty() ? text : normalized_memo + " " + text);
    }
    // This works as an exclusive or: under a negated pattern a line that matched loses its mark
    // and one that did not gains it.
    line.included = matched != negated;
    any |= line.included;
    every_line_passed &= line.included;
  }
  return any;
}

// What the memo pattern makes of the transaction: its memo decides, or,
// when a split transaction's memo does not match, each of its lines.
FilterOutcome memo_outcome(const CompiledPattern& pattern, std::string_view memo, std::span<ReportLine> lines) {
  const bool negated = pattern.negated();
  // The negation is taken off first, so that a match means the same for the memo and for the
  // lines; the flag is applied to the result afterwards.
  const CompiledPattern plain = pattern.without_negation();
  if (plain.matches_everything() || pattern_matches(plain, memo)) return {.passes = !negated, .memoDecided = true};
  if (lines.empty()) return {.passes = negated, .memoDecided = true};
  bool every_line_passed = false;
  const bool passes = lines_pass(plain, negated, memo, lines, every_line_passed);
  // With a negated pattern and three lines of which one matches, passes is true and memoDecided
  // false, so the other two count singly. A plain pattern gives false here even when all its lines
  // match.
  return {.passes = passes, .memoDecided = negated && every_line_passed};
}

}  // namespace

// Neither the dates nor the excluded categories count as a restriction here.
bool ReportFilter::restricted() const {
  return which != WhichAre::Either || !payee.matches_everything() || !memo.matches_everything() ||
         std::find(includeStatus.begin(), includeStatus.end(), false) != includeStatus.end();
}

ReportFilter make_report_filter(const ReportOptions& options, std::vector<std::string> excluded) {
  ReportFilter filter{.from = options.from,
                      .through = options.through,
                      .which = options.which,
                      .payee = compile_pattern(options.payeePattern),
                      .memo = compile_pattern(options.memoPattern),
                      .excludedCategories = std::move(excluded)};
  // A choice beyond the table is clamped to its last row, index 3.
  filter.includeStatus = kIncludedStatus[std::min<std::size_t>(static_cast<std::size_t>(options.cleared), 3)];
  return filter;
}

FilterOutcome transaction_passes(const ReportFilter& filter, const ReportTransaction& transaction,
                                 std::span<ReportLine> lines) {
  const auto status = static_cast<std::size_t>(cleared_status_of(transaction.flags));
  if (status >= filter.includeStatus.size() || !filter.includeStatus[status]) return {};
  if (!which_passes(filter.which, transaction.amount)) return {};
  if (!filter.payee.matches_everything() && !pattern_matches(filter.payee, transaction.payee)) return {};

  const bool split = !lines.empty();
  const FilterOutcome outcome = filter.memo.matches_everything() ? FilterOutcome{.passes = true, .memoDecided = true}
                                                                 : memo_outcome(filter.memo, transaction.memo, lines);
  if (!outcome.passes || filter.excludedCategories.empty()) return outcome;

  // A category in the memo drops the whole transaction, but only if the memo decided; otherwise
  // only the lines are tested for categories.
  if (outcome.memoDecided && names_excluded(filter.excludedCategories, transaction.memo)) return {};
  if (!split) return outcome;
  bool any_included = false;
  for (ReportLine& line : lines) {
    // Marks are only cleared here, so a line the memo pattern turned down stays out. If no mark is
    // left, the transaction fails.
    if (line.included && names_excluded(filter.excludedCategories, line.line.memo)) line.included = false;
    any_included |= line.included;
  }
  if (!any_included) return {};
  return outcome;
}

bool category_in_text(std::string_view name, std::string_view field) {
  if (name.empty()) return false;
  for (std::size_t at = field.find('@'); at != std::string_view::npos && at + 1 < field.size();
       at = field.find('@', at + 1)) {
    const std::size_t start = at + 1;
    if (start + name.size() > field.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) same = folded(field[start + i]) == folded(name[i]);
    // For the name "Food" in "@food 12", start is 1 and end is 5, where a blank confirms the
    // match; in "@Foods" the "s" at 5 rejects it and the search goes on to the next "@".
    const std::size_t end = start + name.size();
    if (same && (end == field.size() || field[end] == ' ')) return true;
  }
  return false;
}

}  // namespace kestril
