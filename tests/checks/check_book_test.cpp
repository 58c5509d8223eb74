// Checks to print as the write-checks screen records them: the record of a
// check to print, its address block only when the address or the message
// holds something, a changed address in a new block with the old one
// freed, and a lost block noticed and dropped.
#include "checks/check_book.h"

#include <gtest/gtest.h>

#include "checks/check_fields.h"
#include "common/padding.h"
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

PackedDate day(int d) { return make_packed_date(2026, 12, d); }

// Every field is filled to its last character, with a different letter for each line, so a text
// cut short or lines swapped on the way to disk would show.
const AddressBlock kFullAddress{.message = std::string(kCheckMessageWidth, 'M'),
                                .lines = {std::string(kAddressLineWidth, 'A'), std::string(kAddressLineWidth, 'B'),
                                          std::string(kAddressLineWidth, 'C'), std::string(kAddressLineWidth, 'D'),
                                          std::string(kAddressLineWidth, 'E')}};

// The amount is given as a positive number, as written on a check. Leaving out the address gives a
// check whose message and five lines are all empty.
CheckValues check(const std::string& payee, Amount amount, const AddressBlock& address = {}) {
  return {.date = day(20), .payee = payee, .amount = amount, .address = address, .memo = "@Utilities"};
}

class CheckBookTest : public StorageTest {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can rely on an open
  // account.
  void SetUp() override {
    ASSERT_TRUE(create(10000, day(1)));
    ASSERT_TRUE(open());
  }
  // Reads the record straight from the account. The check is found by its payee, so each test
  // gives its checks different payees, and the payee must exist because the result is used
  // unchecked.
  TransactionRecord stored(const std::string& payee) { return *account->readTransaction(positionOf(payee)); }
};

TEST_F(CheckBookTest, ACheckToPrintKeepsItsAddressBlockOnlyWhenItHasAnAddressOrMessage) {
  struct Case {
    std::string payee;
    AddressBlock address;
    bool block;
  };
  // The cases show that any single filled field is enough for a block, be it the message or just
  // the last address line.
  const std::vector<Case> cases = {
      {std::string(kCheckPayeeWidth, 'P'), kFullAddress, true},  // every field full to its last character
      {"Only a message", {.message = "Thanks!"}, true},
      {"Only line 5", {.lines = {"", "", "", "", "Springfield"}}, true},
      {"No address", {}, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(recordNewCheck(*account, check(c.payee, 9'999'999'99, c.address)).done()) << c.payee;
    const TransactionRecord t = stored(c.payee);
    // Five asterisks stand where the number will be, as the check has not been printed.
    EXPECT_EQ(t.checkNumber, "*****") << c.payee;
    EXPECT_EQ(transaction_kind_of(t.flags), TransactionKind::CheckToPrint) << c.payee;
    EXPECT_EQ(cleared_status_of(t.flags), ClearedStatus::NotCleared) << c.payee;
    // The record holds the payment as a negative amount, while loading the check below gives the
    // positive one back.
    EXPECT_EQ(t.amount, -9'999'999'99) << c.payee;
    // Record number 0 means that the check has no address block.
    EXPECT_EQ(t.addressRecord != 0, c.block) << c.payee;
    const std::optional<StoredCheck> loaded = loadCheck(*account, positionOf(c.payee));
    ASSERT_TRUE(loaded) << c.payee;
    // The whole set of values is compared, so the date, memo and empty lines must survive the
    // round trip too.
    EXPECT_EQ(loaded->values, check(c.payee, 9'999'999'99, c.address)) << c.payee;
  }
}

TEST_F(CheckBookTest, AChangedAddressGoesIntoANewBlockAndTheOldOneIsFreed) {
  ASSERT_TRUE(recordNewCheck(*account, check("Roofer", 500'00, kFullAddress)).done());
  const RecordNumber first = stored("Roofer").addressRecord;
  std::optional<StoredCheck> loaded = loadCheck(*account, positionOf("Roofer"));
  ASSERT_TRUE(loaded);

  const AddressBlock moved{.lines = {"Roofer Ltd", "PO Box 9", "", "", ""}};
  // The change is given the check as it was loaded, next to the new values.
  ASSERT_TRUE(changeCheck(*account, positionOf("Roofer"), *loaded, check("Roofer", 500'00, moved)).done());
  const RecordNumber second = stored("Roofer").addressRecord;
  EXPECT_NE(second, first);
  // The old block is now the first on the free list, ready to be used again.
  EXPECT_EQ(account->dataFile().header().freePairHead, first);
  // Loaded again, because the next change has to start from the address now stored and not from
  // the one just replaced.
  loaded = loadCheck(*account, positionOf("Roofer"));
  EXPECT_EQ(loaded->values.address, moved);

  // All six lines cleared: no block at all.
  ASSERT_TRUE(changeCheck(*account, positionOf("Roofer"), *loaded, check("Roofer", 500'00)).done());
  EXPECT_EQ(stored("Roofer").addressRecord, 0);
  // The second block was freed last and so stands at the head of the list.
  EXPECT_EQ(account->dataFile().header().freePairHead, second);
}

TEST_F(CheckBookTest, AnUnchangedAddressKeepsItsBlock) {
  ASSERT_TRUE(recordNewCheck(*account, check("Grocer", 12'34, kFullAddress)).done());
  const RecordNumber block = stored("Grocer").addressRecord;
  const std::optional<StoredCheck> loaded = loadCheck(*account, positionOf("Grocer"));
  // Only the amount and the date differ. The address is equal, so the check keeps its block number
  // while the rest of the record is updated.
  CheckValues changed = check("Grocer", 56'78, kFullAddress);
  changed.date = day(21);
  ASSERT_TRUE(changeCheck(*account, positionOf("Grocer"), *loaded, changed).done());
  EXPECT_EQ(stored("Grocer").addressRecord, block);
  EXPECT_EQ(stored("Grocer").amount, -56'78);
  EXPECT_EQ(stored("Grocer").date, day(21));
}

TEST_F(CheckBookTest, ALostAddressBlockIsNoticedAndCanBeDropped) {
  ASSERT_TRUE(recordNewCheck(*account, check("Lost", 1'00, kFullAddress)).done());
  const RecordNumber block = stored("Lost").addressRecord;
  // The account is closed first, so that the file on the host disk is complete before its bytes
  // are changed.
  ASSERT_TRUE(account->saveAndCloseAccount());
  // The block's first record becomes a free record.
  std::vector<std::uint8_t> data = hostBytes("KCH");
  // Records have a fixed size and are numbered from the start of the file, so the block number
  // times the record size finds the record, and kKind the byte to change in it.
  data[block * kRecordSize + recordfield::kKind] = static_cast<std::uint8_t>(RecordKind::Free);
  writeHostBytes("KCH", data);
  // Starting afresh makes the program read the changed file instead of anything it still held in
  // memory.
  reboot();
  ASSERT_TRUE(open());
  answer(Answer::Ok, 3);
  std::optional<StoredCheck> loaded = loadCheck(*account, positionOf("Lost"));
  // The check still loads without its address; only the flag tells that the block is gone.
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->addressLost);
  // Dropping sets the record's block number to 0, so the next load finds a check without an
  // address and reports no loss.
  EXPECT_TRUE(dropLostAddress(*account, positionOf("Lost"), *loaded));
  EXPECT_EQ(stored("Lost").addressRecord, 0);
  loaded = loadCheck(*account, positionOf("Lost"));
  EXPECT_FALSE(loaded->addressLost);
}

}  // namespace
}  // namespace kestril::test
