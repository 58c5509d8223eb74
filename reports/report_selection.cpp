/*
 * Picks the transactions of a report and marks them in the index. select_transactions clears old
 * marks, finds the positions in the date range, announces the coming reads to the account and
 * evaluates those positions from the last to the first. evaluate_transaction takes amount, date
 * and flags from the index and reads records or split lines just when the filter or the caller
 * needs them.
 */
#include "reports/report_selection.h"

namespace kestril {

namespace {

// Whether the stop test is due at the `step`-th position of a walk.
bool stop_due(std::size_t step) { return step % kPositionsPerStopTest == 0; }

// Ends bulk reads however the pass ends.
class ReadScope {
 public:
  ReadScope(ReportAccount& account, std::size_t positions, bool reading) : account_(account), reading_(reading) {
    if (reading_) account_.expect_reads(positions);
  }
  ~ReadScope() {
    if (reading_) account_.end_reads();
  }
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;

 private:
  ReportAccount& account_;
  bool reading_;
};

}  // namespace

PositionRange positions_dated(ReportAccount& account, PackedDate from, PackedDate through) {
  // Relies on entries in ascending date order. With dates 1, 3, 5, 7 and a range of 3 to 5, hi
  // becomes 3 and position 1 sets lo to 2. If no date fits, lo ends up above hi, which is an empty
  // range.
  PositionRange range{.lo = 1, .hi = 0};
  const std::span<const IndexEntry> entries = account.entries();
  for (std::size_t position = entries.size(); position >= 1; --position) {
    const PackedDate date = entries[position - 1].entryDate;
    if (range.hi == 0 && date <= through) range.hi = position;
    if (date < from) {
      range.lo = position + 1;
      break;
    }
  }
  return range;
}

ReportReads reads_for(const ReportFilter& filter, ReportReads caller) {
  return {.payee = caller.payee || !filter.payee.matches_everything(),
          .memo = caller.memo || !filter.memo.matches_everything()};
}

bool evaluate_transaction(ReportAccount& account, const ReportFilter& filter, ReportReads reads, std::size_t position,
                          EvaluatedTransaction& out) {
  const IndexEntry& entry = account.entry(position);
  out.position = position;
  // Dropped first, so that a transaction whose split lines are not read does not show those of the
  // one before.
  out.lines = {};
  if (reads.payee || reads.memo) {
    if (!account.read_transaction(position, out.record)) return false;
  } else {
    // `out` is reused from one transaction to the next, so the fields the index does not supply
    // must be emptied here.
    out.record.checkNumber.clear();
    out.record.payee.clear();
    out.record.memo.clear();
    out.record.splitCount = 0;
    out.record.firstSplitRecord = 0;
  }
  out.record.amount = entry.entryAmount;
  out.record.date = entry.entryDate;
  out.record.flags = entry.recordFlags();
  if (reads.memo && out.record.split()) {
    if (!account.read_split_lines(out.record, out.lineStore)) return false;
    out.lines = out.lineStore;
  }
  out.outcome = transaction_passes(filter, out.record, out.lines);
  return true;
}

SelectionResult select_transactions(ReportAccount& account, const ReportFilter& filter, ReportReads reads,
                                    const SelectAction& action, const StopTest& stop) {
  reads = reads_for(filter, reads);
  std::size_t step = 0;
  const std::span<IndexEntry> entries = account.entries();
  for (std::size_t position = entries.size(); position >= 1; --position) {
    // The step is counted before `stop` is looked at and runs on into the second loop, which keeps
    // the tests evenly spaced across both. The first test comes at step 0.
    if (stop_due(step++) && stop && stop()) return SelectionResult::Stopped;
    entries[position - 1].entryFlags &= static_cast<std::uint8_t>(~kSelectedMark);
  }
  const PositionRange range = positions_dated(account, filter.from, filter.through);
  const ReadScope scope(account, range.size(), reads.payee || reads.memo);
  bool found = false;
  EvaluatedTransaction evaluated;
  for (std::size_t position = range.hi; position >= range.lo && position >= 1; --position) {
    if (stop_due(step++) && stop && stop()) return SelectionResult::Stopped;
    // Breaks instead of returning, so that transactions found before the failed read still count.
    if (!evaluate_transaction(account, filter, reads, position, evaluated)) break;
    if (!evaluated.outcome.passes) continue;
    entries[position - 1].entryFlags |= kSelectedMark;
    // The |= calls the action even when something was found already. The mark is set before the
    // call and stays when the action returns false.
    found |= action ? action(evaluated) : true;
  }
  return found ? SelectionResult::Found : SelectionResult::NothingFound;
}

}  // namespace kestril
