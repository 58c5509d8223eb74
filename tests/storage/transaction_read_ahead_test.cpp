// Reading the register's transactions ahead: every record it gives is the
// one the cache gives, in either direction, whatever the cache holds and
// however little it can lend, and the lent memory goes back.
#include "storage/transaction_read_ahead.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "storage/recovery.h"
#include "tests/support/plain_list_store.h"
#include "tests/support/test_support.h"
#include "tools/account_maker.h"

namespace kestril::test {
namespace {

constexpr const char* kBase = "C:\\KESTRIL\\HOME";

class TransactionReadAheadTest : public ::testing::Test {
 protected:
  TransactionReadAheadTest() : tool(ToolMachine::start(folder.path().string())) {
    EXPECT_TRUE(tool->dos().makeDirectory("C:\\KESTRIL").ok());
    std::string error;
    EXPECT_TRUE(makeAccount(*tool, kBase, {.transactions = 1500, .seed = 5}, error)) << error;
    account = std::make_unique<OpenAccount>(tool->files(), tool->bios(), tool->clock(), list);
  }
  ~TransactionReadAheadTest() override { account->closeAccountFiles(); }

  // Every transaction as the reader gives it, walked in `direction`.
  std::vector<TransactionRecord> readAll(int direction) {
    const std::size_t count = account->index().entryCount();
    std::vector<TransactionRecord> records(count);
    TransactionReadAhead reader(*account);
    for (std::size_t step = 0; step < count; ++step) {
      const std::size_t position = direction > 0 ? step + 1 : count - step;
      const auto record = reader.record(position, direction);
      EXPECT_TRUE(record) << position;
      if (record) records[position - 1] = decodeTransaction(*record);
    }
    return records;
  }

  TempFolder folder;
  std::unique_ptr<ToolMachine> tool;
  PlainListStore list;
  std::unique_ptr<OpenAccount> account;
};

TEST_F(TransactionReadAheadTest, GivesWhatTheCacheGivesInEitherDirection) {
  struct Machine {
    const char* name;
    int freeMemoryKb;  // the cache lends some 70 slots, or many
  };
  for (const Machine machine : {Machine{"small", 40}, Machine{"default", kDefaultFreeMemoryKb}}) {
    ASSERT_TRUE(account->openAccount(kBase, {.freeMemoryKb = machine.freeMemoryKb})) << machine.name;
    // Some transactions are in the cache, as the register leaves them.
    for (std::size_t position = 700; position < 720; ++position) ASSERT_TRUE(account->readTransaction(position));
    const std::size_t slots = account->cache().slotCount();
    for (const int direction : {+1, -1}) {
      const std::vector<TransactionRecord> read = readAll(direction);
      EXPECT_EQ(account->cache().slotCount(), slots) << machine.name;  // the lent memory went back
      for (std::size_t position = 1; position <= read.size(); ++position)
        ASSERT_EQ(read[position - 1], *account->readTransaction(position)) << machine.name << " " << position;
    }
    account->closeAccountFiles();
  }
}

TEST_F(TransactionReadAheadTest, ARecordThatDisagreesWithTheIndexIsTheStoragesFatalError) {
  ASSERT_TRUE(account->openAccount(kBase, {}));
  const RecordNumber number = account->index().entryAt(900).entryRecord;
  account->closeAccountFiles();
  {
    std::fstream file(folder.path() / "C" / "KESTRIL" / "HOME.KCH", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(number) * kRecordSize + 1);
    file.put('\x7F');  // the amount's low byte
  }
  ASSERT_TRUE(account->openAccount(kBase, {}));
  EXPECT_THROW((void)readAll(+1), FatalError);
}

}  // namespace
}  // namespace kestril::test
