#pragma once
// A machine with a data folder, a window ring and the checked file access,
// and the open account under test, with the steps the register engine
// takes to record, change and delete transactions.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/address_block.h"
#include "storage/open_account.h"
#include "tests/support/plain_list_store.h"
#include "storage/split_detail.h"
#include "storage/transaction_record.h"
#include "tests/support/scripted_backend.h"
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

class StorageTest : public ::testing::Test {
 public:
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
  // Opens, answering OK to a "Missing Speedup File" box; tells whether one came.
  [[nodiscard]] bool openAcceptingRebuild(bool* asked = nullptr, AccountOptions options = {});
  // Opens answering every box (up to five) with `key`; the screens it
  // waited on are kept for someWaitShowed.
  [[nodiscard]] bool openAnswering(keys::KeyCode key, AccountOptions options = {});

  // Creates the account with $100.00 on `day`, opens it and records three
  // transactions in June 2026: checks 101 "One" (-1.00) and 102 "Two"
  // (-2.00), and the deposit "Three" (3.00).
  void createWithThreeTransactions(PackedDate day);

  // The register engine's steps.
  [[nodiscard]] bool record(const TransactionRecord& t, const std::vector<SplitLine>& splits = {},
                            const std::optional<AddressBlock>& address = std::nullopt);
  [[nodiscard]] std::size_t positionOf(const std::string& payee);
  [[nodiscard]] bool changePayeeAndAmount(const std::string& payee, const std::string& newPayee, Amount amount);
  [[nodiscard]] bool remove(const std::string& payee);
  [[nodiscard]] bool rewriteAddress(const std::string& payee, const AddressBlock& block);

  // Everything the open account holds, read through the index.
  [[nodiscard]] Model readAll();
  // The model entry `record` would give.
  static Held held(const TransactionRecord& t, const std::vector<SplitLine>& splits = {},
                   const std::optional<AddressBlock>& address = std::nullopt);

  std::filesystem::path hostPath(const std::string& extension) const;
  std::vector<std::uint8_t> hostBytes(const std::string& extension) const;
  void writeHostBytes(const std::string& extension, const std::vector<std::uint8_t>& bytes) const;
  FaultPlan& faults() { return machine->dos().faults(); }
  void pushKeys(keys::KeyCode key, int times = 1) {
    for (int i = 0; i < times; ++i) backend->pushKey(key);
  }
  bool someWaitShowed(const std::string& text) const { return backend->someWaitShowed(text); }

  TempFolder folder;
  // The machine and its parts, as the storage tools have them; the
  // pointers name the parts of `tool` while it is running.
  std::unique_ptr<ToolMachine> tool;
  ScriptedBackend* backend = nullptr;
  Machine* machine = nullptr;
  Desktop* desktop = nullptr;
  WindowRing* ring = nullptr;
  CheckedFileAccess* files = nullptr;
  ChangeClock* clock = nullptr;
  PlainListStore list;
  std::unique_ptr<OpenAccount> account;
};

}  // namespace kestril::test
