#pragma once
// An account on a machine that can be started afresh on the same folder
// (what a restart after a power cut sees), with transactions entered as
// the register records them and the data file read back as plain records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/padding.h"
#include "register/reconcile_totals.h"
#include "storage/create_account.h"
#include "storage/open_account.h"
#include "storage/transaction_record.h"
#include "tests/support/plain_list_store.h"
#include "tests/support/scripted_backend.h"
#include "tests/support/test_support.h"
#include "tools/account_maker.h"
#include "tools/tool_machine.h"

namespace kestril::test {

inline constexpr const char* kReconciledAccount = "C:\\DATA\\CHECKING";

class ReconcileAccountTest : public ::testing::Test {
 protected:
  ReconcileAccountTest() { boot(); }
  ~ReconcileAccountTest() override { shutDown(); }

  void boot() {
    auto scripted = std::make_unique<ScriptedBackend>();
    backend = scripted.get();
    tool = ToolMachine::start(folder.path().string(), std::move(scripted), "C:\\KESTRIL");
    ASSERT_NE(tool, nullptr);
    (void)tool->dos().makeDirectory("C:\\DATA");
    account = std::make_unique<OpenAccount>(tool->files(), tool->bios(), tool->clock(), list);
  }
  void shutDown() {
    if (account) account->closeAccountFiles();
    account.reset();
    tool.reset();
  }
  // A fresh machine that opens the account again, rebuilding its index
  // when it is stale (the boxes answered with Enter).
  void restartAndOpen() {
    shutDown();
    boot();
    for (int i = 0; i < 5; ++i) backend->pushKey(keys::Enter);
    ASSERT_TRUE(account->openAccount(kReconciledAccount, {}));
    backend->events.clear();
  }

  void createAndOpen() {
    ASSERT_TRUE(createAccountFiles(tool->files(), tool->bios(), tool->clock(),
                                   {.basePath = kReconciledAccount, .openingBalance = 100000,
                                    .date = make_packed_date(2026, 1, 2)}));
    ASSERT_TRUE(account->openAccount(kReconciledAccount, {}));
  }

  // Records a transaction with the flags the register gives it, plus `marks`.
  std::size_t add(const std::string& payee, Amount amount, ClearedStatus status, const std::string& number = "",
                  TransactionFlags marks = 0) {
    const std::string checkNumber = blank_padded(number, transactionfield::kCheckNumberWidth);
    const TransactionFlags flags =
        rebuiltFlags(static_cast<TransactionFlags>(status), amount, checkNumber) | marks;
    const std::optional<std::size_t> position =
        recordTransaction(*account, {.record = {.flags = flags,
                                                .amount = amount,
                                                .date = make_packed_date(2026, 3, 1 + day_++ % 28),
                                                .checkNumber = checkNumber,
                                                .payee = blank_padded(payee, transactionfield::kPayeeWidth),
                                                .memo = blank_padded("", transactionfield::kMemoWidth)}});
    EXPECT_TRUE(position.has_value()) << payee;
    return position.value_or(0);
  }

  // The transaction records of the data file, in file order.
  std::vector<TransactionRecord> recordsOnDisk() {
    const std::string bytes = readFile(tool->dos().hostPath(std::string(kReconciledAccount) + ".KCH"));
    std::vector<TransactionRecord> records;
    for (std::size_t offset = kRecordSize; offset + kRecordSize <= bytes.size(); offset += kRecordSize) {
      const TransactionRecord decoded =
          decodeTransaction({reinterpret_cast<const std::uint8_t*>(bytes.data() + offset), kRecordSize});
      if (decoded.kind == RecordKind::Transaction) records.push_back(decoded);
    }
    return records;
  }

  TempFolder folder;
  std::unique_ptr<ToolMachine> tool;
  ScriptedBackend* backend = nullptr;
  PlainListStore list;
  std::unique_ptr<OpenAccount> account;

 private:
  int day_ = 0;
};

// The record's payee without its blanks.
inline std::string payeeOf(const TransactionRecord& record) {
  return std::string(without_trailing_blanks(record.payee));
}

}  // namespace kestril::test
