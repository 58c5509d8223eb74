// The account maker: what a made account holds, read back through the
// storage code, and that a seed always makes the same account.
#include "tools/account_maker.h"

#include <gtest/gtest.h>

#include <set>

#include "common/padding.h"
#include "storage/memorized_list_entries.h"
#include "storage/memorized_list_store.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

constexpr const char* kBase = "C:\\KESTRIL\\HOME";

std::unique_ptr<ToolMachine> madeAccount(const TempFolder& folder, const AccountRecipe& recipe) {
  auto tool = ToolMachine::start(folder.path().string());
  // makeAccount expects the directory to exist. EXPECT is used here because a fatal ASSERT returns
  // without a value and cannot stand in a function that returns one.
  EXPECT_TRUE(tool->dos().makeDirectory("C:\\KESTRIL").ok());
  std::string error;
  EXPECT_TRUE(makeAccount(*tool, kBase, recipe, error)) << error;
  return tool;
}

// The data file from record 1 on (the header carries this run's stamp).
std::string dataRecords(const TempFolder& folder) {
  // Record 0 is the 96-byte header, so the cut drops exactly that. On a shorter file substr throws
  // std::out_of_range.
  return readFile(folder.path() / "C" / "KESTRIL" / "HOME.KCH").substr(96);
}

class MadeAccount : public ::testing::Test {
 protected:
  // Members are initialized in declaration order: the folder before the machine that lives in it,
  // and the store before the account that is given it. makeAccount has already saved and closed
  // the account, so the tests work on an account opened afresh.
  MadeAccount()
      : tool(madeAccount(folder, {.transactions = 1200, .seed = 5})),
        store(tool->problems()),
        account(tool->files(), tool->bios(), tool->clock(), store) {
    EXPECT_TRUE(account.openAccount(kBase, {}));
  }
  // Runs before the members are destroyed, so the files are closed while the machine still exists.
  ~MadeAccount() override { account.closeAccountFiles(); }

  TempFolder folder;
  std::unique_ptr<ToolMachine> tool;
  MemorizedListStore store;
  OpenAccount account;
};

TEST_F(MadeAccount, RegisterHoldsEveryKindOfTransaction) {
  SpeedupIndex& index = account.index();
  ASSERT_EQ(index.entryCount(), 1201u);
  // The span is 1200 / 3 = 400 days, which puts the opening balance on 10 November 2025. The last
  // item is planned 1 + 1199 * 400 / 1200 = 400 days later, on the recipe's last date; late dating
  // only moves items back.
  EXPECT_EQ(index.lastDate(), make_packed_date(2026, 12, 15));
  EXPECT_LT(full_year_of(index.firstDate()), 2026);
  std::set<ClearedStatus> statuses;
  int toPrint = 0, numbered = 0, splits = 0, categorized = 0;
  for (std::size_t position = 1; position <= index.entryCount(); ++position) {
    const auto t = account.readTransaction(position);
    ASSERT_TRUE(t);
    if (position > 1) {
      // Late items lie out of date order in the data file, but index positions must still run by
      // date.
      EXPECT_GE(t->date, index.entryAt(position - 1).entryDate);
    }
    statuses.insert(cleared_status_of(t->flags));
    if (transaction_kind_of(t->flags) == TransactionKind::CheckToPrint) {
      ++toPrint;
      AddressBlock address;
      ASSERT_TRUE(account.readAddressBlock(t->addressRecord, address));
      EXPECT_FALSE(address.lines[0].empty());
    }
    numbered += transaction_kind_of(t->flags) == TransactionKind::Check ? 1 : 0;
    // Split payments have an empty memo. They hold 8 of the 78 weight units, so roughly 1,080 of
    // the 1,200 items should count here, well above the 900 asked for below.
    categorized += t->memo.starts_with("@") ? 1 : 0;
    if (t->splitCount != 0) {
      ++splits;
      const auto lines = account.readSplitLines(t->firstSplitRecord, t->splitCount);
      ASSERT_TRUE(lines);
      Amount sum = 0;
      for (const SplitLine& line : *lines) sum += line.amount;
      // splitLines gives the last line whatever is left, so the lines add up to the cent.
      EXPECT_EQ(sum, t->amount) << t->payee;
    }
  }
  EXPECT_EQ(statuses.size(), 3u);
  EXPECT_GT(toPrint, 0);
  EXPECT_GT(numbered, 0);
  EXPECT_GT(splits, 0);
  EXPECT_GT(categorized, 900);
  EXPECT_EQ(index.balanceThrough(index.entryCount()), index.accountBalance().narrow_clamped());
}

TEST_F(MadeAccount, MemorizedListHoldsCategoriesTransactionsAndTheGroupOfBills) {
  MemorizedList& list = *store.list();
  const ListFind groceries = list.findListEntry("Groceries", EntryKind::Category);
  ASSERT_TRUE(groceries.position);
  EXPECT_EQ(CategoryEntry::decode(list.entryAt(*groceries.position)).description, "Food and supplies");
  const ListFind rent = list.findListEntry("Harbor Street Apartments", EntryKind::Memorized);
  ASSERT_TRUE(rent.position);
  const MemorizedEntry rentCheck = MemorizedEntry::decode(list.entryAt(*rent.position));
  EXPECT_EQ(rentCheck.type, MemorizedType::Check);
  EXPECT_EQ(rentCheck.group, 1);
  EXPECT_TRUE(rentCheck.address.has_value());
  const TransactionGroup bills = list.group(1);
  EXPECT_TRUE(bills.defined);
  EXPECT_EQ(bills.size, 3);
  EXPECT_EQ(list.groupDueDate(), make_packed_date(2027, 1, 1));
}

TEST(AccountMaker, TheSameSeedMakesTheSameAccount) {
  TempFolder first, second, other;
  (void)madeAccount(first, {.transactions = 150, .seed = 9});
  (void)madeAccount(second, {.transactions = 150, .seed = 9});
  (void)madeAccount(other, {.transactions = 150, .seed = 10});
  EXPECT_EQ(dataRecords(first), dataRecords(second));
  EXPECT_NE(dataRecords(first), dataRecords(other));
}

TEST(AccountMaker, LargeAccountsAreEnteredOverSeveralSessions) {
  TempFolder folder;
  auto tool = madeAccount(folder, {.transactions = 2500});
  const AccountFileSizes sizes = accountFileSizes(*tool, kBase);
  EXPECT_EQ(sizes.speedupFile, 9u + 9u * 2501u);
  // The header and one record per transaction make 2,502 records; split chains and address blocks
  // come on top.
  EXPECT_GE(sizes.dataFile, 96u * 2502u);
  EXPECT_GT(sizes.memorizedList, 260u);
}

}  // namespace
}  // namespace kestril::test
