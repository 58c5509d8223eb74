#include "register/line_recording.h"

#include "register/rules/split_storage.h"

namespace kestril {

RecordOutcome recordLine(RegisterEngine& engine, Form& form, RegisterLine& line, std::size_t position) {
  const bool changed = engine.line_changed(form, line);
  TransactionValues values = lineValues(form, line);
  const bool isNew = position > engine.count();
  if (!changed && !isNew) return engine.record_transaction(values, position, changed);
  // Lines never read, of a transaction whose amount stays, stay as stored:
  // even a damaged chain does not keep the other changes from being recorded.
  OpenAccount& account = engine.account();
  if (!isNew && !line.split.linesHeld() && account.index().entryAt(position).entryAmount == values.amount)
    return engine.record_transaction(values, position, changed);
  // The split chain goes to the file before the transaction that points to it.
  const SplitStoring split = store_split(account, line.split, values.amount);
  if (split.end != SplitStoreEnd::Stored) return {};
  values.splitCount = split.write.lineCount;
  values.firstSplitRecord = split.write.firstRecord;
  const RecordOutcome outcome = engine.record_transaction(values, position, changed);
  if (!outcome.success) {
    split_not_recorded(account, split.write);
    return outcome;
  }
  split_recorded(account, line.split, split.write);
  if (outcome.wasNew) engine.startNextNewLine(form, line);
  return outcome;
}

}  // namespace kestril
