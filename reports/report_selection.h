#pragma once
// The pass over the register that picks a report's transactions: every
// entry loses its selected mark, and each transaction from the from date
// through the through date that passes the filter gets it.
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "reports/report_account.h"
#include "reports/report_filter.h"

namespace kestril {

// Asked now and then during a pass: true when the user wants it stopped
// (Esc, the space bar, the status box's button).
using StopTest = std::function<bool()>;

// The positions of the register dated from the from date through the
// through date: lo .. hi, empty when lo > hi.
struct PositionRange {
  std::size_t lo = 1;
  std::size_t hi = 0;
  [[nodiscard]] std::size_t size() const { return hi >= lo ? hi - lo + 1 : 0; }
};
[[nodiscard]] PositionRange positions_dated(ReportAccount& account, PackedDate from, PackedDate through);

// A transaction as a pass sees it: its record (when read) and its split
// lines with their marks (when the memo is tested).
struct EvaluatedTransaction {
  std::size_t position = 0;
  ReportTransaction record;
  std::span<ReportLine> lines;  // in lineStore
  FilterOutcome outcome;
  // The lines last read, kept from one transaction to the next so that
  // their memos' memory is reused.
  std::vector<ReportLine> lineStore;
};

// What a pass reads of each transaction: its record when the payee or the
// memo is needed (by the caller or because the filter tests it), and its
// split lines too when the memo is.
struct ReportReads {
  bool payee = false;
  bool memo = false;
};
[[nodiscard]] ReportReads reads_for(const ReportFilter& filter, ReportReads caller);

// Reads the transaction at `position` as `reads` asks and applies the
// filter; false when a read failed (told).
[[nodiscard]] bool evaluate_transaction(ReportAccount& account, const ReportFilter& filter, ReportReads reads,
                                        std::size_t position, EvaluatedTransaction& out);

// Called for each transaction that passes; true when it counted.
using SelectAction = std::function<bool(EvaluatedTransaction&)>;

enum class SelectionResult { Found, NothingFound, Stopped };

// Walks every position from the last to the first, clearing the marks,
// then the positions in the date range from the last to the first. Each
// transaction that passes gets its mark and goes to `action`, if any;
// without one it counts by itself. A failed read ends the pass with what
// was found so far. `stop` is asked every few positions.
[[nodiscard]] SelectionResult select_transactions(ReportAccount& account, const ReportFilter& filter, ReportReads reads,
                                                  const SelectAction& action, const StopTest& stop);

// Stop tests come this many positions apart: a look at the keyboard costs
// far more than a position, and so many positions pass in well under a
// millisecond.
inline constexpr std::size_t kPositionsPerStopTest = 128;

[[nodiscard]] inline bool is_selected(const IndexEntry& entry) { return (entry.entryFlags & kSelectedMark) != 0; }

}  // namespace kestril
