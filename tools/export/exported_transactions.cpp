/*
 * Selects the part of the register that falls within a date range and hands it out as finished
 * transactions. The constructor fixes the range as positions in the speedup index; forEach then
 * walks them, keeping the running balance from index entries while make() reads the full record,
 * its split lines and its address. One ExportedTransaction is reused for the whole walk, so a
 * visitor that wants to keep something must copy it.
 */
#include "tools/export/exported_transactions.h"

#include "tools/export/export_text.h"

namespace kestril {

namespace {

constexpr std::size_t kProgressStep = 1000;

AddressBlock exportedAddress(const AddressBlock& stored) {
  AddressBlock address{.message = exportedText(stored.message)};
  for (std::size_t i = 0; i < kAddressLineCount; ++i) address.lines[i] = exportedText(stored.lines[i]);
  return address;
}

}  // namespace

// Both scans rely on the index being in date order. With entries dated the 1st, 5th and 9th, a
// range from the 3rd to the 6th gives first_ 2 and last_ 2.
ExportedTransactions::ExportedTransactions(ReadOnlyAccount& account, PackedDate from, PackedDate to)
    : account_(account) {
  const SpeedupIndex& index = account.index();
  while (first_ <= index.entryCount() && index.entryAt(first_).entryDate < from) ++first_;
  // Starting one below first_ makes an empty range count as 0, even when first_ has run past the
  // last entry.
  last_ = first_ - 1;
  while (last_ < index.entryCount() && index.entryAt(last_ + 1).entryDate <= to) ++last_;
}

std::optional<WideAmount> ExportedTransactions::balanceBefore() const {
  if (first_ == 1) return std::nullopt;
  WideAmount balance;
  // Adds up index entries, so the transactions before the range are not read from the data file.
  for (std::size_t position = 1; position < first_; ++position)
    balance += account_.index().entryAt(position).entryAmount;
  return balance;
}

bool ExportedTransactions::make(std::size_t position, WideAmount balance, ExportedTransaction& exported) {
  const auto transaction = account_.transactionAt(position);
  if (!transaction) return false;
  std::vector<SplitLine> lines;
  if (transaction->splitCount != 0) {
    auto read = account_.splitLines(*transaction);
    if (!read) return false;
    lines = std::move(*read);
  }
  // The whole object is assigned anew, which also clears the split lines and the address left by
  // the previous transaction.
  exported = ExportedTransaction{
      .date = transaction->date,
      .checkNumber = exportedText(transaction->checkNumber),
      .payee = exportedText(transaction->payee),
      .memo = exportedText(transaction->memo),
      .amount = transaction->amount,
      .cleared = cleared_status_of(transaction->flags),
      .kind = transaction_kind_of(transaction->flags),
      .balance = balance,
      .memoPath = categoryPath(account_.categories(), transaction->memo),
  };
  // Categories are looked up in the stored texts, not in the UTF-8 ones. The result holds one
  // amount per split line in the same order, or a single one without lines, which the code below
  // relies on.
  std::vector<CountedAmount> counted =
      countedAmounts(account_.categories(), transaction->amount, transaction->memo, lines);
  if (lines.empty()) {
    exported.whole = std::move(counted.front());
  } else {
    // The lines carry the counting here; `whole` is still filled, with the memo's own path and the
    // full amount.
    exported.whole = {transaction->amount, exported.memoPath, transaction->amount >= 0};
    for (std::size_t i = 0; i < lines.size(); ++i)
      exported.splits.push_back({exportedText(lines[i].memo), std::move(counted[i])});
  }
  if (transaction->addressRecord != 0) {
    const auto address = account_.address(*transaction);
    if (!address) return false;
    exported.address = exportedAddress(*address);
  }
  return true;
}

bool ExportedTransactions::forEach(const Visitor& visit, const Progress& progress) {
  WideAmount balance = balanceBefore().value_or(WideAmount{});
  ExportedTransaction exported;
  for (std::size_t position = first_; position <= last_; ++position) {
    // Added before make(), as a transaction's balance includes its own amount.
    balance += account_.index().entryAt(position).entryAmount;
    if (!make(position, balance, exported)) return false;
    visit(exported);
    // A range of 2500 reports 1000 and 2000; the end is not reported, and fewer than 1000 give no
    // call.
    if (progress && (position - first_ + 1) % kProgressStep == 0) progress(position - first_ + 1);
  }
  return true;
}

}  // namespace kestril
