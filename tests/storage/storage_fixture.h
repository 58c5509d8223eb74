#pragma once
// A machine with a data folder and the checked file access reporting to a
// RecordedProblems, and the open account under test, with its transactions
// recorded, changed and deleted through the change protocol.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/address_block.h"
#include "storage/open_account.h"
#include "storage/split_detail.h"
#include "storage/transaction_changes.h"
#include "storage/transaction_record.h"
#include "tests/support/plain_list_store.h"
#include "tests/support/recorded_problems.h"
#include "tests/support/test_support.h"
#include "tools/tool_machine.h"

namespace kestril::test {

inline constexpr const char* kBasePath = "C:\\DATA\\CHECKING";

// What a transaction is, as the tests compare it.
struct Held {
  TransactionRecord record;  // record numbers and links zeroed
  std::vector<SplitLine> splits;
  std::optional<AddressBlock> address;
  friend bool operator==(const Held&, const Held&) = default;
};
// By payee; every test transaction has its own payee.
using Model = std::map<std::string, Held>;

TransactionRecord transaction(const std::string& payee, Amount amount, PackedDate date, const std::string& number = "");
// The values a stored record holds, its links but the split chain's left out.
TransactionValues valuesOf(const TransactionRecord& t);

class StorageTest : public ::testing::Test {
 public:
  using Answer = RecordedProblems::Answer;

  StorageTest() { boot(); }
  ~StorageTest() override { shutDown(); }

  // A fresh machine on the same folder (what a restart after a power cut sees).
  void boot();
  void shutDown();
  void reboot() {
    shutDown();
    boot();
  }

  [[nodiscard]] bool create(Amount opening = 10000, PackedDate date = make_packed_date(2026, 1, 2));
  [[nodiscard]] bool open(AccountOptions options = {});
  // Opens, answering OK to a "Missing Speedup File" question; tells whether one came.
  [[nodiscard]] bool openAcceptingRebuild(bool* asked = nullptr, AccountOptions options = {});
  // Opens answering every question (up to five) with `answer`; the
  // messages it gave are kept for someWaitShowed.
  [[nodiscard]] bool openAnswering(Answer answer, AccountOptions options = {});

  // Creates the account with $100.00 on `day`, opens it and records three
  // transactions in June 2026: checks 101 "One" (-1.00) and 102 "Two"
  // (-2.00), and the deposit "Three" (3.00).
  void createWithThreeTransactions(PackedDate day);

  // Changes through the change protocol.
  [[nodiscard]] bool record(const TransactionRecord& t, const std::vector<SplitLine>& splits = {},
                            const std::optional<AddressBlock>& address = std::nullopt);
  [[nodiscard]] std::size_t positionOf(const std::string& payee);
  [[nodiscard]] bool changePayeeAndAmount(const std::string& payee, const std::string& newPayee, Amount amount);
  [[nodiscard]] bool remove(const std::string& payee);
  [[nodiscard]] bool rewriteAddress(const std::string& payee, const AddressBlock& block);

  // Everything the open account holds, read through the index.
  [[nodiscard]] Model readAll() { return modelOf(*account); }
  [[nodiscard]] static Model modelOf(OpenAccount& account);
  // The model entry `record` would give.
  static Held held(const TransactionRecord& t, const std::vector<SplitLine>& splits = {},
                   const std::optional<AddressBlock>& address = std::nullopt);

  std::filesystem::path hostPath(const std::string& extension) const;
  std::vector<std::uint8_t> hostBytes(const std::string& extension) const;
  void writeHostBytes(const std::string& extension, const std::vector<std::uint8_t>& bytes) const;
  FaultPlan& faults() { return machine->dos().faults(); }
  void answer(Answer answer, int times = 1) { problems.answer(answer, times); }
  bool someWaitShowed(const std::string& text) const { return problems.saw(text); }

  TempFolder folder;
  // The machine and its parts, as the storage tools have them; the
  // pointers name the parts of `tool` while it is running.
  RecordedProblems problems;
  std::unique_ptr<ToolMachine> tool;
  Machine* machine = nullptr;
  CheckedFileAccess* files = nullptr;
  ChangeClock* clock = nullptr;
  PlainListStore list;
  std::unique_ptr<OpenAccount> account;
};

}  // namespace kestril::test
