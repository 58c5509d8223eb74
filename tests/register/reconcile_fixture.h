#pragma once
// An account on a machine that can be started afresh on the same folder
// (what a restart after a power cut sees), with transactions entered as
// the register records them and the data file read back as plain records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/padding.h"
#include "register/rules/reconcile_totals.h"
#include "storage/create_account.h"
#include "storage/open_account.h"
#include "storage/transaction_record.h"
#include "tests/support/data_file_records.h"
#include "tests/support/entered_transaction.h"
#include "tests/support/plain_list_store.h"
#include "tests/support/recorded_problems.h"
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
    tool = ToolMachine::start(folder.path().string(), problems, "C:\\KESTRIL");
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
    problems.forgetAll();
    problems.answer(RecordedProblems::Answer::Ok, 5);
    ASSERT_TRUE(account->openAccount(kReconciledAccount, {}));
    problems.forgetAll();
  }

  void createAndOpen() {
    ASSERT_TRUE(createAccountFiles(
        tool->files(), tool->bios(), tool->clock(),
        {.basePath = kReconciledAccount, .openingBalance = 100000, .date = make_packed_date(2026, 1, 2)}));
    ASSERT_TRUE(account->openAccount(kReconciledAccount, {}));
  }

  // Records a transaction as the register does, one day after the last
  // one; `lastReconciliation` as a completed reconciliation marks it.
  std::size_t add(const std::string& payee, Amount amount, ClearedStatus status, const std::string& number = "",
                  bool lastReconciliation = false) {
    return enterEntry(*account, entries.next(payee, amount, status, number, lastReconciliation));
  }

  // The transaction records of the data file, in file order.
  std::vector<TransactionRecord> recordsOnDisk() {
    return transactionRecordsIn(readFile(tool->dos().hostPath(std::string(kReconciledAccount) + ".KCH")));
  }

  TempFolder folder;
  RecordedProblems problems;
  std::unique_ptr<ToolMachine> tool;
  PlainListStore list;
  std::unique_ptr<OpenAccount> account;

  DailyEntries entries;
};

// The record's payee without its blanks.
inline std::string payeeOf(const TransactionRecord& record) {
  return std::string(without_trailing_blanks(record.payee));
}

}  // namespace kestril::test
