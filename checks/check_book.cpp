/*
 * Moves checks between the screen's CheckValues and the register's transaction records, flipping
 * the amount's sign both ways. Loading yields a StoredCheck, which the caller hands back with a
 * change so that the old address text, its link and the cleared status can be carried over or
 * compared. Address text lives in a block of its own, so a write with a new address has two steps,
 * and a failed second step takes back the first.
 */
#include "checks/check_book.h"

#include "checks/check_fields.h"
#include "common/padding.h"
#include "register/rules/register_positions.h"
#include "storage/transaction_record.h"

namespace kestril {

namespace {

std::string trimmed(std::string_view text) { return std::string(without_trailing_blanks(text)); }

// `address` has three cases: nothing when the address text is unchanged, 0 for no block, otherwise
// the new block's number.
TransactionValues valuesOf(const CheckValues& check, ClearedStatus cleared, std::optional<RecordNumber> address) {
  return {.date = check.date,
          .amount = -check.amount,
          .checkNumber = std::string(kToPrintNumber),
          .payee = check.payee,
          .memo = check.memo,
          .cleared = cleared,
          .splitCount = check.splitCount,
          .firstSplitRecord = check.firstSplitRecord,
          .addressRecord = address};
}

// The block of `check`, written as a new pair; 0 for a blank address,
// nothing when it could not be written.
std::optional<RecordNumber> writeNewBlock(OpenAccount& account, const CheckValues& check) {
  if (addressIsBlank(check.address)) return RecordNumber{0};
  const RecordNumber first = account.writeAddressBlock(0, check.address);
  if (first == 0) return std::nullopt;
  return first;
}

}  // namespace

std::optional<StoredCheck> loadCheck(OpenAccount& account, std::size_t position) {
  const std::optional<TransactionRecord> record = account.readTransaction(position);
  if (!record) return std::nullopt;
  StoredCheck check{.values = {.date = record->date,
                               .payee = trimmed(record->payee),
                               .amount = -record->amount,
                               .memo = trimmed(record->memo),
                               .splitCount = record->splitCount,
                               .firstSplitRecord = record->firstSplitRecord},
                    .cleared = cleared_status_of(record->flags),
                    .addressRecord = record->addressRecord};
  // A failed read does not fail the load. It only marks the link as lost, and changeCheck then
  // does not release that number.
  if (check.addressRecord != 0)
    check.addressLost = !account.readAddressBlock(check.addressRecord, check.values.address);
  return check;
}

ChangeOutcome recordNewCheck(OpenAccount& account, const CheckValues& check) {
  const std::optional<RecordNumber> block = writeNewBlock(account, check);
  if (!block) return {};
  const ChangeOutcome outcome = recordTransaction(account, valuesOf(check, ClearedStatus::NotCleared, *block));
  // No transaction refers to the new block now, so without this it would stay allocated.
  if (!outcome.done() && *block != 0) (void)account.releaseAddressBlock(*block);
  return outcome;
}

ChangeOutcome changeCheck(OpenAccount& account, std::size_t position, const StoredCheck& stored,
                          const CheckValues& check) {
  // An equal address writes no block and releases none, so editing just the payee leaves the old
  // block in place.
  if (check.address == stored.values.address)
    return changeTransaction(account, position, valuesOf(check, stored.cleared, std::nullopt));
  const std::optional<RecordNumber> block = writeNewBlock(account, check);
  if (!block) return {};
  const ChangeOutcome outcome = changeTransaction(account, position, valuesOf(check, stored.cleared, *block));
  if (!outcome.done()) {
    if (*block != 0) (void)account.releaseAddressBlock(*block);
    return outcome;
  }
  // Released last, because until the change is done the stored transaction still refers to the old
  // block.
  if (stored.addressRecord != 0 && !stored.addressLost) (void)account.releaseAddressBlock(stored.addressRecord);
  return outcome;
}

bool dropLostAddress(OpenAccount& account, std::size_t position, const StoredCheck& stored) {
  return changeTransaction(account, position, valuesOf(stored.values, stored.cleared, RecordNumber{0})).done();
}

}  // namespace kestril
