// Deleting a transaction whose links are damaged: what a link names is
// freed only when it is what the link says. A link into other
// transactions, beyond the file or back into its own chain is reported,
// and the records it names are kept.
#include "common/padding.h"
#include "storage/problem_report.h"
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

PackedDate day(int d) { return make_packed_date(2026, 6, d); }

class DamagedLinkTest : public StorageTest {
 public:
  // The opening balance, two checks, a check to print with four split
  // lines and an address, and a deposit; closed.
  void SetUp() override {
    ASSERT_TRUE(create(10000, day(1)));
    ASSERT_TRUE(open());
    ASSERT_TRUE(record(transaction("One", -100, day(2), "101")));
    ASSERT_TRUE(record(transaction("Two", -200, day(3), "102")));
    const std::vector<SplitLine> lines = {{0, -1, blank_padded("@A", 31)},
                                          {0, -2, blank_padded("@B", 31)},
                                          {0, -3, blank_padded("@C", 31)},
                                          {0, -4, blank_padded("@D", 31)}};
    ASSERT_TRUE(record(transaction("Check", -10, day(4), "*****"), lines,
                       AddressBlock{.message = "m", .lines = {"a", "b", "c", "d", "e"}}));
    ASSERT_TRUE(record(transaction("Three", 300, day(5))));
    check = *account->readTransaction(positionOf("Check"));
    kept = readAll();
    kept.erase("Check");
    records = static_cast<RecordNumber>(account->dataFile().recordCount());
    ASSERT_TRUE(account->saveAndCloseAccount());
    reboot();
  }
  TransactionRecord check;
  RecordNumber records = 0;  // the last record of the file
  Model kept;                // everything but the check
};

TEST_F(DamagedLinkTest, DeletingKeepsWhatABadLinkNamesAndTellsTheUser) {
  const struct {
    const char* name;
    RecordNumber damaged;  // the record whose link is changed
    std::size_t offset;
    RecordNumber link;
    int warning;
  } cases[] = {
      {"address block at the opening balance", check.recordNumber, transactionfield::kAddressRecord, 1, 502},
      {"address block past the end of the file", check.recordNumber, transactionfield::kAddressRecord, records, 502},
      {"split chain at a transaction", check.recordNumber, transactionfield::kFirstSplitRecord, 2, 502},
      {"split chain linked back to itself", check.firstSplitRecord, splitfield::kNextRecord, check.firstSplitRecord,
       400},
  };
  const Bytes good = hostBytes("KCH"), index = hostBytes("KIX"), list = hostBytes("KML");
  for (const auto& c : cases) {
    Bytes data = good;
    putU16(data, c.damaged * kRecordSize + c.offset, c.link);
    writeHostBytes("KCH", data);
    writeHostBytes("KIX", index);
    writeHostBytes("KML", list);
    ASSERT_TRUE(openAnswering(Answer::Cancel)) << c.name;
    EXPECT_FALSE(someWaitShowed("Missing Speedup File")) << c.name;
    answer(Answer::Ok);
    ASSERT_TRUE(account->deleteTransaction(positionOf("Check")).has_value()) << c.name;
    EXPECT_TRUE(someWaitShowed(internalErrorText(kGeneralRoutine, c.warning))) << c.name;
    EXPECT_EQ(readAll(), kept) << c.name;
    // What was freed is reused once each.
    Model now = kept;
    for (const char* payee : {"New1", "New2", "New3", "New4"}) {
      const TransactionRecord added = transaction(payee, -7, day(6));
      ASSERT_TRUE(record(added)) << c.name;
      now[payee] = held(added);
    }
    EXPECT_EQ(readAll(), now) << c.name;
    ASSERT_TRUE(account->saveAndCloseAccount()) << c.name;
    reboot();
    ASSERT_TRUE(openAnswering(Answer::Cancel)) << c.name;
    EXPECT_FALSE(someWaitShowed("Missing Speedup File")) << c.name;
    EXPECT_EQ(readAll(), now) << c.name;
    account->closeAccountFiles();
  }
}

}  // namespace
}  // namespace kestril::test
