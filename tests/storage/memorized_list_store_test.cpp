// The memorized list as an open account keeps it: loaded, checked, changed
// and written back through opening and closing the account.
#include "storage/memorized_list_store.h"

#include <gtest/gtest.h>

#include "storage/change_clock.h"
#include "storage/create_account.h"
#include "storage/open_account.h"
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

}  // namespace
}  // namespace kestril::test
