#pragma once
// The reconciliation report's figures and lines: a summary page of the
// bank statement's cleared transactions and of those still uncleared,
// then the transactions of the last reconciliation and the uncleared ones
// in detail, payments first, each group with its total.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/packed_date.h"
#include "register/rules/reconcile_totals.h"
#include "register/rules/shown_transaction.h"
#include "storage/speedup_index.h"

namespace kestril {

inline constexpr std::string_view kReconciliationReportTitle = "RECONCILIATION REPORT";

struct ReconciliationFigures {
  WideAmount previousBalance;  // "X" items reconciled before the last reconciliation
  ClearedSum clearedPayments;  // the last reconciliation's "X" items
  ClearedSum clearedDeposits;
  ClearedSum unclearedPayments;  // "*" and blank items
  ClearedSum unclearedDeposits;
  WideAmount registerBalance;

  [[nodiscard]] WideAmount statementBalance() const {
    return previousBalance + clearedPayments.sum + clearedDeposits.sum;
  }
};

// One walk over the index entries.
[[nodiscard]] ReconciliationFigures reconciliation_figures(const SpeedupIndex& index);

// The summary page's lines, after its headings.
[[nodiscard]] std::vector<std::string> reconciliation_summary_lines(const ReconciliationFigures& figures);

enum class DetailSection : std::uint8_t { Cleared, Uncleared };

// Whether the transaction of `entry` is listed in `section`: the last
// reconciliation's "X" items, or the "*" and blank items not marked as
// the last reconciliation's.
[[nodiscard]] bool listed_in(DetailSection section, const IndexEntry& entry);

// The section's title, centred by the print engine's tabs.
[[nodiscard]] std::string detail_section_title(DetailSection section);
// The column heading of the detail sections and its rule.
[[nodiscard]] std::array<std::string_view, 2> detail_column_headings();

// A group: the section's payments or its deposits. Its name, and its title
// (the name after the section's word).
[[nodiscard]] std::string_view detail_group_name(bool payments);
[[nodiscard]] std::string detail_group_title(DetailSection section, bool payments);

[[nodiscard]] std::string detail_line(const ShownTransaction& transaction);

// The rule and the total line under a group (`what` its group title) or
// under the whole section ("Transactions").
[[nodiscard]] std::array<std::string, 2> detail_total_lines(DetailSection section, std::string_view what,
                                                            const ClearedSum& total, bool wholeSection);

}  // namespace kestril
