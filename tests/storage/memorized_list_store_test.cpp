// The memorized list as an open account keeps it: loaded, checked, changed
// and written back through opening and closing the account.
#include "storage/memorized_list_store.h"

#include <gtest/gtest.h>

#include "storage/change_clock.h"
#include "storage/create_account.h"
#include "storage/open_account.h"
#include "storage/transaction_changes.h"
#include "tests/acceptance/account_records.h"
#include "tests/storage/memorized_list_fixture.h"

namespace kestril::test {
namespace {

constexpr const char* kBase = "C:\\DATA\\HOME";

class MemorizedListStoreTest : public MemorizedListFileTest {
 protected:
  MemorizedListStoreTest()
      : clock(ChangeClock::start(dos(), machine->bios())),
        store(problems),
        account(*files, machine->bios(), clock, store) {
    EXPECT_TRUE(createAccountFiles(*files, machine->bios(), clock,
                                   {.basePath = kBase, .openingBalance = 5000, .date = make_packed_date(2026, 3, 1)}));
  }
  ~MemorizedListStoreTest() override { account.closeAccountFiles(); }

  ChangeClock clock;
  MemorizedListStore store;
  OpenAccount account;
};

TEST_F(MemorizedListStoreTest, NewAccountGetsItsEmptyListAtTheFirstClose) {
  EXPECT_EQ(listFile(), (Bytes{0x05, 0x28, 0x00, 0x00}));
  ASSERT_TRUE(account.openAccount(kBase, {}));
  ASSERT_NE(store.list(), nullptr);
  EXPECT_TRUE(store.changed());
  ASSERT_TRUE(account.saveAndCloseAccount());
  EXPECT_EQ(listFile(), listFileBytes(256, emptyListImage()));
  EXPECT_EQ(store.list(), nullptr);
}

TEST_F(MemorizedListStoreTest, EntriesMadeWhileOpenAreThereAtTheNextOpen) {
  ASSERT_TRUE(account.openAccount(kBase, {}));
  ASSERT_TRUE(store.list()->insertListEntry(categoryBytes("Rent", "Apartment")));
  ASSERT_TRUE(store.list()->insertListEntry(memorizedBytes("Landlord", "@Rent")));
  const Bytes image(store.list()->image().begin(), store.list()->image().end());
  ASSERT_TRUE(account.saveAndCloseAccount());
  ASSERT_TRUE(account.openAccount(kBase, {}));
  EXPECT_EQ(Bytes(store.list()->image().begin(), store.list()->image().end()), image);
  EXPECT_FALSE(store.changed());
  EXPECT_EQ(waitsShowing("Memorized list file is"), 0);
}

TEST_F(MemorizedListStoreTest, DamagedListIsCutAtOpenAndTheAccountStillOpens) {
  const Bytes image = listImage({categoryBytes("Auto"), memorizedBytes("Rent")});
  Bytes file = listFileBytes(static_cast<std::uint16_t>(image.size()), image);
  file.resize(file.size() - 4);
  writeListFile(file);
  answer(Answer::Ok);
  ASSERT_TRUE(account.openAccount(kBase, {}));
  EXPECT_EQ(waitsShowing("Memorized list file is damaged.  Some"), 1);
  EXPECT_EQ(Bytes(store.list()->image().begin(), store.list()->image().end()), listImage({categoryBytes("Auto")}));
  EXPECT_TRUE(store.changed());
}

TEST_F(MemorizedListStoreTest, MissingListIsMadeAnewWhenTheUserAgrees) {
  ASSERT_TRUE(dos().remove(kPath).ok());
  answer(Answer::Ok);
  ASSERT_TRUE(account.openAccount(kBase, {}));
  EXPECT_EQ(waitsShowing(std::string(kListMissingOrInvalid)), 1);
  EXPECT_EQ(store.list()->usedSize(), 256);
  ASSERT_TRUE(account.saveAndCloseAccount());
  EXPECT_EQ(listFile().size(), 260u);
}

TEST_F(MemorizedListStoreTest, CancelledMissingListLeavesTheAccountClosed) {
  writeListFile(bytesOf("not a list"));
  answer(Answer::Cancel);
  EXPECT_FALSE(account.openAccount(kBase, {}));
  EXPECT_FALSE(account.isOpen());
  EXPECT_EQ(listFile(), bytesOf("not a list"));
}

// The default machine's budget gives 35,000 index entries beside a list of
// at most 517 bytes: the new list's 256 and eleven categories of 22 bytes.
constexpr std::size_t kNearlyFull = 35'000;
constexpr int kCategoriesThatFit = 11;

class NearlyFullAccountTest : public MemorizedListStoreTest {
 protected:
  // Fills the account with fillers up to kNearlyFull transactions and opens
  // it, with OK to the rebuild of its speedup file.
  void openNearlyFull() {
    appendTransactions(dos().hostPath(std::string(kBase) + ".KCH"),
                       std::vector<DiskTransaction>(kNearlyFull - 1, {"Filler", -1}), make_packed_date(2026, 3, 10));
    answer(Answer::Ok);
    ASSERT_TRUE(account.openAccount(kBase, {}));
    ASSERT_EQ(account.index().entryCount(), kNearlyFull);
  }

  // Adds categories until one does not fit; how many did.
  int addCategoriesWhileTheyFit() {
    int added = 0;
    while (store.list()->insertListEntry(category(added))) ++added;
    return added;
  }

  static Bytes category(int number) { return categoryBytes("Category" + std::to_string(100 + number)); }
  Bytes image() { return Bytes(store.list()->image().begin(), store.list()->image().end()); }

  // Saves, closes and opens the account again: true when it opened without
  // a memory box.
  bool reopens() {
    EXPECT_TRUE(account.saveAndCloseAccount());
    return account.openAccount(kBase, {}) && waitsShowing("Not enough memory to ") == 0;
  }
};

// Filling the list's buffer here would make the next open say "Not enough
// memory to load Memorized list.": the entry that would is refused instead.
TEST_F(NearlyFullAccountTest, TheListGrowsOnlyAsFarAsTheNextOpenLoadsIt) {
  openNearlyFull();
  EXPECT_EQ(addCategoriesWhileTheyFit(), kCategoriesThatFit);
  EXPECT_GT(store.list()->capacity(), store.list()->usedSize() + category(0).size()) << "the buffer had room";
  const Bytes full = image();

  ASSERT_TRUE(reopens());
  EXPECT_EQ(image(), full);
  EXPECT_FALSE(store.list()->insertListEntry(category(kCategoriesThatFit)));
  // A replacement that would grow the list is refused as well, and changes nothing.
  const Bytes longer = categoryBytes("Category100", "Twenty-five characters ok");
  EXPECT_FALSE(store.list()->replaceListEntry(*store.list()->firstListEntry(EntryKind::Category), longer));
  EXPECT_EQ(image(), full);
  EXPECT_FALSE(store.changed());
}

// The other way round: transactions recorded beside a full list stop where
// the next open still loads the list.
TEST_F(NearlyFullAccountTest, TransactionsLeaveTheListItsRoomAtTheNextOpen) {
  openNearlyFull();
  ASSERT_EQ(addCategoriesWhileTheyFit(), kCategoriesThatFit);
  const Bytes full = image();
  int recorded = 0;
  const TransactionValues shop{.date = make_packed_date(2026, 3, 11), .amount = -100, .payee = "Shop"};
  for (ChangeOutcome outcome; (outcome = recordTransaction(account, shop)).done();) ++recorded;
  EXPECT_EQ(recordTransaction(account, shop).status, ChangeStatus::NoRoom);
  EXPECT_EQ(recorded, 2);

  ASSERT_TRUE(reopens());
  EXPECT_EQ(account.index().entryCount(), kNearlyFull + 2);
  EXPECT_EQ(image(), full);
}

}  // namespace
}  // namespace kestril::test
