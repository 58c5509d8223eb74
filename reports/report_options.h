#pragma once
// What the three reports of an account are asked for: the options of the
// setup dialog, kept for the whole run (never written to disk) so that
// every dialog opens with the values of its last use, and the title a
// report gets from them.
#include <cstdint>
#include <string>

#include "common/packed_date.h"
#include "reports/report_periods.h"

namespace kestril {

enum class ReportKind : std::uint8_t {
  Transaction = 0,
  Category = 1,  // the @Category report
  Budget = 2,
};

// "which are:"
enum class WhichAre : std::uint8_t { Payments = 0, Deposits = 1, Either = 2 };

// "and whose cleared status is:"
enum class ClearedChoice : std::uint8_t {
  Anything = 0,
  Cleared = 1,  // "X" or "*"
  NotCleared = 2,
  NewlyCleared = 3,  // "*"
};

struct ReportOptions {
  static constexpr std::size_t kTitleWidth = 39;
  static constexpr std::size_t kPatternWidth = 26;

  // One title for the transaction report, one shared by the @Category and
  // budget reports.
  std::string transactionTitle;
  std::string categoryTitle;
  PackedDate from = 0;  // 0 until the first dialog of the run opens
  PackedDate through = 0;
  WhichAre which = WhichAre::Either;
  std::string payeePattern;
  std::string memoPattern;
  ClearedChoice cleared = ClearedChoice::Anything;
  // Payee and Category exist only for the transaction report.
  SubtotalBy transactionSubtotal = SubtotalBy::None;
  SubtotalBy categorySubtotal = SubtotalBy::None;
  bool totalsOnly = false;        // "Show totals only", transaction report
  bool selectCategories = false;  // "Select @Categories to include", @Category report

  [[nodiscard]] std::string& title(ReportKind kind) {
    return kind == ReportKind::Transaction ? transactionTitle : categoryTitle;
  }
  [[nodiscard]] const std::string& title(ReportKind kind) const {
    return kind == ReportKind::Transaction ? transactionTitle : categoryTitle;
  }
  [[nodiscard]] SubtotalBy& subtotal(ReportKind kind) {
    return kind == ReportKind::Transaction ? transactionSubtotal : categorySubtotal;
  }
  [[nodiscard]] SubtotalBy subtotal(ReportKind kind) const {
    return kind == ReportKind::Transaction ? transactionSubtotal : categorySubtotal;
  }

  // The first dialog of a run proposes January 1 of today's year through
  // today; later ones the dates last used.
  void propose_dates(PackedDate today);
};

// The title typed in the dialog without its trailing blanks, or, when
// none was typed, "TRANSACTION REPORT", "@CATEGORY REPORT" or "BUDGET
// REPORT" with " BY " and the subtotal's name when there are subtotals.
[[nodiscard]] std::string report_title(ReportKind kind, const ReportOptions& options);

// The from date in printed form, " Through " and the through date.
[[nodiscard]] std::string report_date_line(PackedDate from, PackedDate through);

}  // namespace kestril
