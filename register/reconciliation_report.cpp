/*
 * Turns the account's index into the figures of the reconciliation report and formats its lines.
 * One walk sorts the entries by cleared status and by the flag of the last reconciliation, and the
 * summary lines are built from the result. The detail functions format single transactions,
 * headings and totals for a caller that does its own walk and uses the same tests. All functions
 * are stateless, and the lines are laid out by column for a page 80 characters wide.
 */
#include "register/reconciliation_report.h"

#include <cstdio>

#include "common/amount_fixed.h"
#include "common/date_text.h"
#include "common/padding.h"

namespace kestril {

namespace {

constexpr std::string_view kPayments = "Checks and Payments";
constexpr std::string_view kDeposits = "Deposits and Other Credits";
constexpr std::string_view kStatementEnding = "Ending Balance of Bank Statement: ";

constexpr std::size_t kLineWidth = 80;
// Amount lines of the summary end at column 75, in 12 characters.
constexpr std::size_t kSummaryAmountEnd = 75;
constexpr int kSummaryAmountWidth = 12;
constexpr int kDetailAmountWidth = 11;
constexpr int kTotalAmountWidth = 12;

// The flag separates the items of the latest reconciliation from those reconciled earlier, which
// have the same status.
bool lastReconciliation(const IndexEntry& entry) { return (entry.entryFlags & kLastReconciliationFlag) != 0; }

// `text` with `amount` right-justified in `width` characters ending at `end`.
std::string withAmountEndingAt(std::string text, WideAmount amount, int width, std::size_t end) {
  // The blanks fill the line up to the column before the amount: width 12 ending at 75 pads to 63,
  // so the amount takes columns 64 to 75. `end` must not be less than `width`, or the unsigned
  // subtraction wraps.
  pad_with_blanks(text, end - static_cast<std::size_t>(width));
  return text + format_amount_fixed(amount, width);
}

std::string summaryAmountLine(std::string_view text, WideAmount amount) {
  return withAmountEndingAt(std::string(text), amount, kSummaryAmountWidth, kSummaryAmountEnd);
}

// "-" under the summary's amounts, with the five columns after them blank.
std::string summaryRule() {
  // 61 blanks, 14 dashes and 5 blanks make 80 columns. The dashes start two columns left of the
  // 12-character amounts and end with them at 75.
  return std::string(kSummaryAmountEnd - 14, ' ') + std::string(14, '-') +
         std::string(kLineWidth - kSummaryAmountEnd, ' ');
}

// `mark` repeated under the detail amounts, which end at column 80.
std::string detailRule(char mark) { return std::string(kLineWidth - 11, ' ') + std::string(11, mark); }

// The blank in place of the "s" for a count of 1 keeps the text 11 characters long, so whatever
// follows stays in its column.
std::string itemCount(int count) {
  char text[24];
  std::snprintf(text, sizeof text, "%5d Item%c", count, count == 1 ? ' ' : 's');
  return text;
}

std::string paymentsLine(const ClearedSum& sum) {
  // The blanks after the colon bring this text to 28 characters, the length of the deposits' text
  // with its one blank, so the counts of both lines stand in the same columns.
  return summaryAmountLine(std::string(kPayments) + ":        " + itemCount(sum.count), sum.sum);
}

std::string depositsLine(const ClearedSum& sum) {
  return summaryAmountLine(std::string(kDeposits) + ": " + itemCount(sum.count), sum.sum);
}

std::string_view sectionWord(DetailSection section) {
  return section == DetailSection::Cleared ? "Cleared" : "Uncleared";
}

void count(ClearedSum& sum, Amount amount) {
  ++sum.count;
  sum.sum += amount;
}

}  // namespace

// Each entry adds to exactly one figure, by status first and by the flag second. The register
// balance is taken from the index and not summed here. With a previous balance of 500, last
// cleared sums of -120 and 300 and an uncleared sum of -80, the statement balance is 680, and the
// register should end at 600.
ReconciliationFigures reconciliation_figures(const SpeedupIndex& index) {
  ReconciliationFigures figures{.registerBalance = index.accountBalance()};
  for (std::size_t position = 1; position <= index.entryCount(); ++position) {
    const IndexEntry& entry = index.entryAt(position);
    const ClearedItem item = cleared_item_of(entry);
    const bool payment = counts_as_payment(item.amount, item.kind);
    if (item.status != ClearedStatus::Reconciled) {
      count(payment ? figures.unclearedPayments : figures.unclearedDeposits, item.amount);
    } else if (lastReconciliation(entry)) {
      count(payment ? figures.clearedPayments : figures.clearedDeposits, item.amount);
    } else {
      // Earlier reconciliations are carried as one balance, without a count and without a split
      // into payments and deposits.
      figures.previousBalance += item.amount;
    }
  }
  return figures;
}

// The statement's ending balance closes the first block and opens the second, which leads from it
// over the uncleared items to the register's balance. That last amount is the index's own and not
// a sum of the lines above it.
std::vector<std::string> reconciliation_summary_lines(const ReconciliationFigures& f) {
  const WideAmount statement = f.statementBalance();
  return {"     BANK STATEMENT -- CLEARED TRANSACTIONS:",
          "",
          summaryAmountLine("Previous Balance:", f.previousBalance),
          summaryRule(),
          paymentsLine(f.clearedPayments),
          depositsLine(f.clearedDeposits),
          summaryRule(),
          summaryAmountLine(kStatementEnding, statement),
          "",
          "",
          "     YOUR RECORDS -- UNCLEARED TRANSACTIONS:",
          "",
          "",
          summaryAmountLine(kStatementEnding, statement),
          summaryRule(),
          paymentsLine(f.unclearedPayments),
          depositsLine(f.unclearedDeposits),
          summaryRule(),
          "",
          summaryAmountLine("Ending Balance of Check Register:", f.registerBalance)};
}

// Entries reconciled before the last reconciliation are in neither section. They appear in the
// report just as part of the previous balance.
bool listed_in(DetailSection section, const IndexEntry& entry) {
  const bool reconciled = cleared_status_of(entry.entryFlags) == ClearedStatus::Reconciled;
  if (section == DetailSection::Cleared) return reconciled && lastReconciliation(entry);
  return !reconciled && !lastReconciliation(entry);
}

std::string detail_section_title(DetailSection section) {
  return "\t" + std::string(sectionWord(section)) + " Transaction Detail\t";
}

std::array<std::string_view, 2> detail_column_headings() {
  return {"  Date    Num           Payee                    Memo           Clr    Amount",
          "-------- ----- ------------------------ ----------------------- --- ------------"};
}

std::string_view detail_group_name(bool payments) { return payments ? kPayments : kDeposits; }

std::string detail_group_title(DetailSection section, bool payments) {
  return std::string(sectionWord(section)) + ' ' + std::string(detail_group_name(payments));
}

std::string detail_line(const ShownTransaction& t) {
  // The widths follow the column rule: 8, 5, 24 and 23 characters with single blanks between. The
  // two blanks after the memo put the mark in column 66, the middle of the three-column "Clr".
  std::string line = date_to_printed_text(t.date) + ' ' + blank_padded(t.checkNumber, 5) + ' ' +
                     blank_padded(t.payee, 24) + ' ' + blank_padded(t.memo, 23) + "  " + cleared_status_mark(t.status);
  return withAmountEndingAt(std::move(line), t.amount, kDetailAmountWidth, kLineWidth);
}

// `what` comes without the section's word, which is added here. Total amounts are one character
// wider than the detail amounts but end at the same column 80.
std::array<std::string, 2> detail_total_lines(DetailSection section, std::string_view what, const ClearedSum& total,
                                              bool wholeSection) {
  // The two blanks after "Cleared" line its counts up with those of "Uncleared".
  std::string line = "Total " + std::string(sectionWord(section)) + ' ' + blank_padded(what, 30) + ' ' +
                     (section == DetailSection::Cleared ? "  " : "") + itemCount(total.count);
  return {detailRule(wholeSection ? '=' : '-'),
          withAmountEndingAt(std::move(line), total.sum, kTotalAmountWidth, kLineWidth)};
}

}  // namespace kestril
