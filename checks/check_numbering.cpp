/*
 * Turns checks to print into numbered checks by walking the register from the top. numberInTurn
 * finds each one and numberOne rewrites its record; numbering can move a transaction, so the walk
 * goes by the position returned. numberChecks runs the walk with the header commit held back.
 */
#include "checks/check_numbering.h"

#include "checks/check_book.h"
#include "checks/check_numbers.h"
#include "register/rules/register_positions.h"

namespace kestril {

namespace {

// The check at `position`, numbered `number`; where it stands now, or
// nothing after a failure.
std::optional<std::size_t> numberOne(OpenAccount& account, std::size_t position, std::int32_t number) {
  const std::optional<TransactionRecord> record = account.readTransaction(position);
  if (!record) return std::nullopt;
  const TransactionValues values{.date = record->date,
                                 .amount = record->amount,
                                 .checkNumber = checkNumberText(number),
                                 .payee = record->payee,
                                 .memo = record->memo,
                                 .cleared = cleared_status_of(record->flags),
                                 .splitCount = record->splitCount,
                                 .firstSplitRecord = record->firstSplitRecord,
                                 .addressRecord = RecordNumber{0}};
  const ChangeOutcome outcome = changeTransaction(account, position, values);
  if (!outcome.done()) return std::nullopt;
  // Released only after the record without the link is written; a failure here is ignored, as the
  // check already has its number.
  if (record->addressRecord != 0) (void)account.releaseAddressBlock(record->addressRecord);
  return outcome.position;
}

NumberingOutcome numberInTurn(OpenAccount& account, std::int32_t first, std::size_t count) {
  NumberingOutcome outcome;
  const PrintedChecks run{.first = first, .count = count};
  std::size_t position = 1;
  while (outcome.numbered < count) {
    const SpeedupIndex& index = account.index();
    if (position > index.entryCount()) return {NumberingEnd::OutOfChecks, outcome.numbered};
    if (!isCheckToPrint(index.entryAt(position))) {
      ++position;
      continue;
    }
    // A check at 3 that moves to 5 leaves the old 4 at 3, so position stays; one that remains at 3
    // sends the walk on to 4.
    const std::optional<std::size_t> now = numberOne(account, position, run.numberOf(outcome.numbered));
    if (!now) return {NumberingEnd::Failed, outcome.numbered};
    ++outcome.numbered;
    // Moved on: the transaction that followed it stands here now.
    if (*now <= position) ++position;
  }
  return outcome;
}

}  // namespace

NumberingOutcome numberChecks(OpenAccount& account, std::int32_t first, std::size_t count, bool& headerCommitsOn) {
  if (count == 0) return {};
  headerCommitsOn = false;
  const NumberingOutcome outcome = numberInTurn(account, first, count);
  // Reached after a failure too, so that the checks numbered before it are still put to the
  // commit.
  headerCommitsOn = true;
  (void)account.commitChange();
  return outcome;
}

}  // namespace kestril
