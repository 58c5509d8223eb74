#pragma once
// The open account's register as the search sees it: the index facts of
// each position, and its texts read from the data file, read ahead in the
// search's direction (TransactionReadAhead) for as long as the source lives.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "register/rules/transaction_search.h"
#include "storage/open_account.h"
#include "storage/transaction_read_ahead.h"

namespace kestril {

class RegisterSearchSource : public SearchSource {
 public:
  // REQUIRES: the account is open and outlives the source.
  explicit RegisterSearchSource(OpenAccount& account) : account_(account), records_(account) {}
  RegisterSearchSource(const RegisterSearchSource&) = delete;
  RegisterSearchSource& operator=(const RegisterSearchSource&) = delete;

  [[nodiscard]] std::size_t count() const override { return account_.index().entryCount(); }
  [[nodiscard]] IndexFacts facts(std::size_t position) const override;
  [[nodiscard]] std::optional<TransactionTexts> texts(std::size_t position, int direction) override;
  // REQUIRES: texts(position) was the last call of texts and it succeeded.
  [[nodiscard]] std::optional<std::vector<std::string>> splitMemos(std::size_t position) override;

 private:
  OpenAccount& account_;
  TransactionReadAhead records_;
  RecordNumber splitFirst_ = 0;  // of the transaction texts() gave last
  std::uint16_t splitCount_ = 0;
};

}  // namespace kestril
