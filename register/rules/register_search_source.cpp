/*
 * Answers a search about one register position at a time: amount, date and flags from the
 * account's index, the texts from the transaction record, and split memos from the chain that
 * record points to. texts() leaves the chain's first record and line count in two fields, and
 * splitMemos() reads from those, so texts() must succeed for the position first.
 */
#include "register/rules/register_search_source.h"

#include "storage/transaction_record.h"

namespace kestril {

IndexFacts RegisterSearchSource::facts(std::size_t position) const {
  const IndexEntry& entry = account_.index().entryAt(position);
  return {.amount = entry.entryAmount, .date = entry.entryDate, .flags = entry.recordFlags()};
}

std::optional<TransactionTexts> RegisterSearchSource::texts(std::size_t position, int direction) {
  using namespace transactionfield;
  const auto record = records_.record(position, direction);
  if (!record) return std::nullopt;
  splitCount_ = getU16(*record, kSplitCount);
  splitFirst_ = getU16(*record, kFirstSplitRecord);
  return TransactionTexts{.number = transactionText(*record, kCheckNumber, kCheckNumberWidth),
                          .payee = transactionText(*record, kPayee, kPayeeWidth),
                          .memo = transactionText(*record, kMemo, kMemoWidth)};
}

std::optional<std::vector<std::string>> RegisterSearchSource::splitMemos(std::size_t) {
  // No lines is an empty list, not nullopt, which the search reports as unreadable.
  if (splitCount_ == 0) return std::vector<std::string>{};
  const std::optional<std::vector<SplitLine>> lines = account_.readSplitLines(splitFirst_, splitCount_);
  if (!lines) return std::nullopt;
  std::vector<std::string> memos;
  for (const SplitLine& line : *lines) memos.push_back(line.memo);
  return memos;
}

}  // namespace kestril
