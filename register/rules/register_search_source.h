#pragma once
// The open account's register as the search sees it: the index facts of
// each position, and its texts read from the data file. Records are read
// ahead in the search's direction, a run of neighbouring records with one
// read, into memory the record cache lends for as long as the source
// lives; a transaction the cache holds is taken from there.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "register/rules/transaction_search.h"
#include "storage/open_account.h"

namespace kestril {

class RegisterSearchSource : public SearchSource {
 public:
  // REQUIRES: the account is open and outlives the source.
  explicit RegisterSearchSource(OpenAccount& account) : account_(account) {}
  ~RegisterSearchSource() override;
  RegisterSearchSource(const RegisterSearchSource&) = delete;
  RegisterSearchSource& operator=(const RegisterSearchSource&) = delete;

  [[nodiscard]] std::size_t count() const override { return account_.index().entryCount(); }
  [[nodiscard]] IndexFacts facts(std::size_t position) const override;
  [[nodiscard]] std::optional<TransactionTexts> texts(std::size_t position, int direction) override;
  // REQUIRES: texts(position) was the last call of texts and it succeeded.
  [[nodiscard]] std::optional<std::vector<std::string>> splitMemos(std::size_t position) override;

 private:
  // The record of the transaction at `position` as read ahead, or nothing
  // when it must come through the cache.
  [[nodiscard]] const std::uint8_t* readAhead(std::size_t position, int direction);
  // Reads the records of the positions from `position` on in `direction`
  // that lie within one stretch of the file the lent memory holds.
  [[nodiscard]] bool readBlock(std::size_t position, int direction);
  [[nodiscard]] std::size_t blockCapacity();

  OpenAccount& account_;
  std::optional<std::span<std::uint8_t>> lent_;  // borrowed at the first read
  RecordNumber blockFirst_ = 0;                  // the records held: blockFirst_ ..
  std::size_t blockRecords_ = 0;                 // .. blockFirst_ + blockRecords_ - 1
  RecordNumber splitFirst_ = 0;                  // of the transaction texts() gave last
  std::uint16_t splitCount_ = 0;
};

}  // namespace kestril
