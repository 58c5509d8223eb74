#pragma once
// The one change protocol of the open account: recording a new
// transaction, changing one (which moves it when its date or check number
// puts it elsewhere) and deleting one. Each operation takes the
// transaction's values, not a form, and does the steps of a change in
// their order: it places the transaction by date and check number, opens
// the index's gap for a new one, sets its index entry, writes its record
// through the record's encoder, adjusts the balance memo, moves the entry
// to its place and commits the header by its policy. Every caller that
// records transactions (the register, the account maker and those to
// come) goes through here.
//
// A split chain or an address block that a transaction refers to is
// written before it (OpenAccount::writeSplitLines, writeAddressBlock), and
// one it no longer refers to is released only after the change, so that a
// power cut never leaves a transaction pointing at freed records.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/amount.h"
#include "common/packed_date.h"
#include "common/transaction_flags.h"
#include "common/wide_amount.h"
#include "storage/open_account.h"

namespace kestril {

// What a transaction is, as the forms that enter it give it.
struct TransactionValues {
  PackedDate date = 0;
  Amount amount = 0;        // payments negative
  std::string checkNumber;  // as typed; "*****" for a check to print
  std::string payee;
  std::string memo;
  ClearedStatus cleared = ClearedStatus::NotCleared;
  std::uint16_t splitCount = 0;  // the split chain, written already; 0: none
  RecordNumber firstSplitRecord = 0;
  // The address block, written already. A change keeps the stored link
  // when this is empty.
  std::optional<RecordNumber> addressRecord;
};

enum class ChangeStatus : std::uint8_t {
  Done,
  NoRoom,  // the index or the account can take no more: nothing was written or told
  Failed,  // the user has been told; the stored state is as it was
};

struct ChangeOutcome {
  ChangeStatus status = ChangeStatus::Failed;
  bool moved = false;  // the transaction changed places in the register
  bool amountChanged = false;
  std::size_t position = 0;  // where the transaction is now

  [[nodiscard]] bool done() const { return status == ChangeStatus::Done; }
};

// Called once, before a transaction changes places.
using MoveNotice = std::function<void()>;

// The flag byte of `values`: the bits of `kept` beyond the cleared status,
// the kind and the split bit, with those three from the values.
[[nodiscard]] TransactionFlags flagsOf(const TransactionValues& values, TransactionFlags kept = 0);

// Records `values` as a new transaction at its place by date and check
// number. NoRoom when the index is full or the account could no longer be
// opened on this machine with one more record (roomForTransaction).
[[nodiscard]] ChangeOutcome recordTransaction(OpenAccount& account, const TransactionValues& values,
                                              const MoveNotice& moving = {});

// Changes the transaction at `position` to `values`. It stays at its place
// unless its date changed, or its check number changed to another number;
// then it moves to where its date and number belong.
[[nodiscard]] ChangeOutcome changeTransaction(OpenAccount& account, std::size_t position,
                                              const TransactionValues& values, const MoveNotice& moving = {});

// Changes only the marks of the transaction at `position`: its cleared
// status and the last-reconciliation mark (kLastReconciliationFlag). Its
// record is written again through the record's encoder and its entry gets
// the same flags; its place, amount and balance stay. Commits by the
// policy. False after a failure the user has been told of; the entry is
// then what the stored record holds.
[[nodiscard]] bool changeTransactionMarks(OpenAccount& account, std::size_t position, ClearedStatus status,
                                          bool lastReconciliation);

// Deletes the transaction at `position` with its split chain and address
// block and commits: OpenAccount::deleteTransaction.
[[nodiscard]] inline std::optional<WideAmount> deleteTransaction(OpenAccount& account, std::size_t position) {
  return account.deleteTransaction(position);
}

}  // namespace kestril
