// Recording and deleting transactions of the register line.
#include <algorithm>
#include <array>
#include <string_view>

#include "register/check_number_field.h"
#include "register/register_engine.h"
#include "register/register_positions.h"
#include "register/signal_tones.h"
#include "shell/button_sets.h"
#include "shell/message_box.h"

namespace kestril {

namespace {

constexpr std::array<std::string_view, 3> kMemoryFull = {
    kMemoryFullTitle, "Kestril cannot record this transaction because working",
    "memory is full.  Reload the account to try again."};

const std::string& fieldText(const Form& form, int field) { return form.field(field).control.text; }

// The flag byte the line gives: its cleared status, the kind from the
// amount and number, the split bit from the split count; other bits of
// `kept` stay.
TransactionFlags lineFlags(const Form& form, const RegisterLine& line, TransactionFlags kept) {
  TransactionFlags flags = with_cleared_status(kept, lineClearedStatus(form));
  flags = with_transaction_kind(flags, derive_transaction_kind(line.amount, fieldText(form, linefield::Num)));
  return line.split.lineCount ? flags | kSplitFlag : static_cast<TransactionFlags>(flags & ~kSplitFlag);
}

bool sameSideOfToday(PackedDate a, PackedDate b, PackedDate today) { return (a > today) == (b > today); }

}  // namespace

void RegisterEngine::memoryFull() {
  (void)messageBlockBox(ring_, kMemoryFull, buttonset::Ok);
  status_.close();
}

RecordOutcome RegisterEngine::record_transaction(Form& form, RegisterLine& line, std::size_t position) {
  const bool isNew = position > count();
  const bool changed = line_changed(form, line);
  if (changed || isNew) status_.show(StatusWord::Recording);
  // While reconciling, a changed cleared mark alone is recorded too.
  if (!isNew && !changed && !(reconciling() && clearedMarkChanged_)) {
    status_.close();
    return {.success = true, .position = position};
  }
  const RecordOutcome outcome = isNew ? recordNew(form, line) : recordChange(form, line, position);
  if (outcome.success) finishRecord(outcome, changed, position);
  status_.close();
  return outcome;
}

RecordOutcome RegisterEngine::recordNew(Form& form, RegisterLine& line) {
  SpeedupIndex& index = account_.index();
  // The split chain the line refers to is in the data file already: only
  // its own record is added.
  if (count() + 1 >= index.capacity() || !account_.roomForTransaction(1)) {
    memoryFull();
    return {};
  }
  const TransactionFlags flags = lineFlags(form, line, 0);
  const TransactionRecord record{.flags = flags,
                                 .amount = line.amount,
                                 .date = line.date,
                                 .checkNumber = fieldText(form, linefield::Num),
                                 .payee = fieldText(form, linefield::Payee),
                                 .memo = fieldText(form, linefield::Memo),
                                 .splitCount = line.split.lineCount,
                                 .firstSplitRecord = line.split.firstRecord};
  const std::size_t place = placeInRegister(account_, line.date, record.checkNumber, newPosition());
  if (place != newPosition()) status_.show(StatusWord::Moving);
  if (!index.openGap(place)) {
    memoryFull();
    return {};
  }
  index.setEntry(place, {.entryAmount = line.amount, .entryDate = line.date, .entryFlags = flags});
  if (!account_.recordNewTransaction(place, encodeTransaction(record))) return {};
  if (rememberedCheckPosition >= place) ++rememberedCheckPosition;
  const RecordOutcome outcome{.success = true, .moved = place != count(), .amountChanged = line.amount != 0,
                              .wasNew = true, .position = place};
  clear_line(form, line);
  return outcome;
}

RecordOutcome RegisterEngine::recordChange(const Form& form, const RegisterLine& line, std::size_t position) {
  const int found = account_.transactionAt(position);
  if (found < 0) return {};
  const auto slot = static_cast<std::size_t>(found);
  RecordCache& cache = account_.cache();
  cache.setBusy(slot);
  RecordBytes& held = cache.slot(slot);
  putText(held, transactionfield::kCheckNumber, transactionfield::kCheckNumberWidth, fieldText(form, linefield::Num));
  putText(held, transactionfield::kPayee, transactionfield::kPayeeWidth, fieldText(form, linefield::Payee));
  putText(held, transactionfield::kMemo, transactionfield::kMemoWidth, fieldText(form, linefield::Memo));
  putU16(held, transactionfield::kSplitCount, line.split.lineCount);
  putU16(held, transactionfield::kFirstSplitRecord, line.split.firstRecord);

  SpeedupIndex& index = account_.index();
  const IndexEntry before = index.entryAt(position);
  const std::int32_t number = check_number_value(fieldText(form, linefield::Num));
  const bool staysByNumber = number == -1 || number == 0 || number == loaded_.checkValue;
  std::size_t place = position;
  bool moved = false;
  if (line.date != before.entryDate || !staysByNumber) {
    place = placeInRegister(account_, line.date, fieldText(form, linefield::Num), position);
    moved = (place != position && place != position + 1) || !sameSideOfToday(before.entryDate, line.date, today_);
  }
  IndexEntry entry = before;
  entry.entryDate = line.date;
  entry.entryAmount = line.amount;
  entry.entryFlags = static_cast<std::uint8_t>(lineFlags(form, line, before.recordFlags()) |
                                               (before.entryFlags & kIndexBookkeepingBits));
  index.setEntry(position, entry);
  if (!account_.writeTransaction(slot, position)) {
    // The stored record stays what the register shows: the entry as it
    // was, pointing at the record (the cache gave up the slot).
    IndexEntry restored = index.entryAt(position);
    restored.entryDate = before.entryDate;
    restored.entryAmount = before.entryAmount;
    restored.entryFlags =
        static_cast<std::uint8_t>((before.entryFlags & ~kInCacheBit) | (restored.entryFlags & kInCacheBit));
    index.setEntry(position, restored);
    return {};
  }
  const bool amountChanged = line.amount != before.entryAmount;
  if (amountChanged || moved) index.addToBalance(WideAmount(line.amount) - WideAmount(before.entryAmount));
  if (moved) {
    status_.show(StatusWord::Moving);
    place = index.moveEntry(position, place);
  } else {
    place = position;
  }
  return {.success = true, .moved = moved, .amountChanged = amountChanged, .position = place};
}

void RegisterEngine::finishRecord(const RecordOutcome& outcome, bool changed, std::size_t position) {
  (void)account_.commitChange();
  // The stored facts may classify the transaction otherwise than the line did.
  if (tally_) tally_->recorded(cleared_item_of(account_.index().entryAt(outcome.position)));
  if (outcome.wasNew || changed) soundSignal(bios_, options_, Signal::RisingPair);
  const SpeedupIndex& index = account_.index();
  firstCheckToPrint_ =
      outcome.wasNew ? firstCheckToPrintAfterInsert(index, firstCheckToPrint_, outcome.position)
                     : firstCheckToPrintAfterChange(index, firstCheckToPrint_, std::min(position, outcome.position),
                                                    std::max(position, outcome.position));
}

bool RegisterEngine::delete_transaction(std::size_t position) {
  if (!account_.deleteTransaction(position)) return false;
  if (tally_) tally_->recompute(account_.index(), unrecordedNewLine());
  if (rememberedCheckPosition > position) --rememberedCheckPosition;
  firstCheckToPrint_ = firstCheckToPrintAfterRemoval(account_.index(), firstCheckToPrint_, position);
  return true;
}

}  // namespace kestril
