// Recording and deleting transactions of the register: the change protocol
// of the open account, and what the register keeps around it.
#include <algorithm>

#include "register/fields/signal_tones.h"
#include "register/register_engine.h"
#include "register/rules/register_positions.h"

namespace kestril {

namespace {

// Today itself belongs with the past: yesterday and today are on the same side, today and tomorrow
// are not.
bool sameSideOfToday(PackedDate a, PackedDate b, PackedDate today) { return (a > today) == (b > today); }

}  // namespace

void RegisterEngine::memoryFull() { status_.refuseMemoryFull(); }

RecordOutcome RegisterEngine::record_transaction(const TransactionValues& values, std::size_t position, bool changed) {
  // Must be found out before recording, since a new transaction raises the count.
  const bool isNew = position > count();
  // While reconciling, a changed cleared mark alone is recorded too.
  const bool due = isNew || changed || (reconciling() && clearedMarkChanged_);
  // Nothing to store is a success too, at the unchanged position and with every other result flag
  // false.
  if (!due) {
    status_.close();
    return {.success = true, .position = position};
  }
  status_.show(StatusWord::Recording);
  const RecordOutcome outcome = isNew ? recordNew(values) : recordChange(values, position);
  // A failed outcome has no position to look up, so the follow-up work is for successes.
  if (outcome.success) finishRecord(outcome, changed, position);
  status_.close();
  return outcome;
}

RecordOutcome RegisterEngine::recordNew(const TransactionValues& values) {
  const ChangeOutcome change = recordTransaction(account_, values, [this] { status_.show(StatusWord::Moving); });
  if (change.status == ChangeStatus::NoRoom) memoryFull();
  if (!change.done()) return {};
  // An insertion at or before the remembered check pushes it one place on: with 5 remembered,
  // inserting at 3 or 5 makes it 6, inserting at 6 leaves it.
  if (rememberedCheckPosition >= change.position) ++rememberedCheckPosition;
  return {.success = true,
          .moved = change.moved,
          .amountChanged = change.amountChanged,
          .wasNew = true,
          .position = change.position};
}

RecordOutcome RegisterEngine::recordChange(const TransactionValues& values, std::size_t position) {
  // Read before the change, because afterwards this position may hold the new date or another
  // transaction.
  const PackedDate before = account_.index().entryAt(position).entryDate;
  const ChangeOutcome change =
      changeTransaction(account_, position, values, [this] { status_.show(StatusWord::Moving); });
  if (!change.done()) return {};
  // Changing sides of today moves it between the current and the ending balance.
  const bool crossedToday = !sameSideOfToday(before, values.date, today_);
  if (crossedToday && !change.moved) status_.show(StatusWord::Moving);
  // Crossing today counts as a move even when the position stays the same, because the current
  // balance changes with it.
  return {.success = true,
          .moved = change.moved || crossedToday,
          .amountChanged = change.amountChanged,
          .position = change.position};
}

void RegisterEngine::finishRecord(const RecordOutcome& outcome, bool changed, std::size_t position) {
  // The stored facts may classify the transaction otherwise than the line did.
  if (tally_) tally_->recorded(cleared_item_of(account_.index().entryAt(outcome.position)));
  // No tone when the cleared mark alone was recorded, as `changed` is false then.
  if (outcome.wasNew || changed) soundSignal(bios_, options_, Signal::RisingPair);
  const SpeedupIndex& index = account_.index();
  // A change may have moved the transaction either way, so the range is passed in ascending order:
  // from 8 to 3 gives 3 and 8.
  firstCheckToPrint_ =
      outcome.wasNew ? firstCheckToPrintAfterInsert(index, firstCheckToPrint_, outcome.position)
                     : firstCheckToPrintAfterChange(index, firstCheckToPrint_, std::min(position, outcome.position),
                                                    std::max(position, outcome.position));
}

bool RegisterEngine::delete_transaction(std::size_t position) {
  if (!deleteTransaction(account_, position)) return false;
  // The steps from here on need the index as it is after the removal. A failed deletion returned
  // earlier and left them all untouched.
  if (tally_) tally_->recompute(account_.index(), unrecordedNewLine());
  // Later transactions move up one: with 5 remembered, deleting 3 makes it 4.
  if (rememberedCheckPosition > position) --rememberedCheckPosition;
  firstCheckToPrint_ = firstCheckToPrintAfterRemoval(account_.index(), firstCheckToPrint_, position);
  return true;
}

}  // namespace kestril
