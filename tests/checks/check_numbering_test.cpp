// Numbering printed checks: only the first checks to print in register
// order get numbers (with their address blocks freed), the rest stay to
// print with theirs, five-digit numbers wrap after 99,999, a register
// that runs out is told, and a power cut during the numbering leaves each
// check either numbered without its block or still to print with it.
#include "checks/check_numbering.h"

#include <gtest/gtest.h>

#include "checks/check_book.h"
#include "common/padding.h"
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

PackedDate day(int d) { return make_packed_date(2026, 12, d); }

const std::vector<std::string> kPayees = {"First", "Second", "Third"};

class CheckNumberingTest : public StorageTest {
 protected:
  void SetUp() override { makeThreeChecks(); }

  void makeThreeChecks() {
    ASSERT_TRUE(create(10000, day(1)));
    ASSERT_TRUE(open());
    account->dataFile().useCommitSwitch(commitsOn);
    // A numbered check of the same day sorts among them.
    ASSERT_TRUE(record(transaction("Numbered", -5'00, day(10), "1500")));
    for (std::size_t i = 0; i < kPayees.size(); ++i)
      ASSERT_TRUE(recordNewCheck(*account, {.date = day(10 + static_cast<int>(i)),
                                            .payee = kPayees[i],
                                            .amount = 10'00,
                                            .address = {.message = "Msg " + kPayees[i], .lines = {kPayees[i] + " St"}}})
                      .done());
  }

  TransactionRecord stored(const std::string& payee) { return *account->readTransaction(positionOf(payee)); }
  bool numbered(const std::string& payee, const std::string& number) {
    const TransactionRecord t = stored(payee);
    return t.checkNumber == blank_padded(number, 5) && transaction_kind_of(t.flags) == TransactionKind::Check &&
           t.addressRecord == 0;
  }
  bool stillToPrint(const std::string& payee) {
    const TransactionRecord t = stored(payee);
    AddressBlock block;
    return t.checkNumber == "*****" && transaction_kind_of(t.flags) == TransactionKind::CheckToPrint &&
           t.addressRecord != 0 && account->readAddressBlock(t.addressRecord, block) && block.message == "Msg " + payee;
  }

  bool commitsOn = true;
};

TEST_F(CheckNumberingTest, OnlyTheChecksBeforeTheOneThatPrintedWronglyAreNumbered) {
  const RecordNumber firstBlock = stored("First").addressRecord;
  const NumberingOutcome outcome = numberChecks(*account, 1001, 1, commitsOn);
  EXPECT_EQ(outcome.end, NumberingEnd::Done);
  EXPECT_EQ(outcome.numbered, 1u);
  EXPECT_TRUE(commitsOn);
  EXPECT_TRUE(numbered("First", "1001"));
  EXPECT_EQ(account->dataFile().header().freePairHead, firstBlock);
  EXPECT_TRUE(stillToPrint("Second"));
  EXPECT_TRUE(stillToPrint("Third"));
  EXPECT_EQ(account->index().accountBalance(), account->index().balanceThrough(account->index().entryCount()));
}

TEST_F(CheckNumberingTest, NumbersWrapAfter99999AndEachCheckMovesToItsNumbersPlace) {
  ASSERT_EQ(numberChecks(*account, 99'999, 3, commitsOn).end, NumberingEnd::Done);
  EXPECT_TRUE(numbered("First", "99999"));
  EXPECT_TRUE(numbered("Second", "0"));
  EXPECT_TRUE(numbered("Third", "1"));
  // On the same day the numbered check 1500 sorts before 99999.
  EXPECT_LT(positionOf("Numbered"), positionOf("First"));
}

TEST_F(CheckNumberingTest, ARegisterThatRunsOutOfChecksToPrintIsTold) {
  const NumberingOutcome outcome = numberChecks(*account, 2001, 5, commitsOn);
  EXPECT_EQ(outcome.end, NumberingEnd::OutOfChecks);
  EXPECT_EQ(outcome.numbered, 3u);
  for (const std::string& payee : kPayees) EXPECT_EQ(transaction_kind_of(stored(payee).flags), TransactionKind::Check);
}

TEST_F(CheckNumberingTest, APowerCutDuringTheNumberingLeavesEveryCheckWholeOneWayOrTheOther) {
  int cutPoints = 0;
  for (std::uint64_t k = 0;; ++k) {
    shutDown();
    std::filesystem::remove_all(folder.path() / "C" / "DATA");
    boot();
    makeThreeChecks();
    faults().cutAfterWrites = k;
    bool cut = false;
    try {
      (void)numberChecks(*account, 1001, 3, commitsOn);
    } catch (const PowerCut&) {
      cut = true;
    }
    reboot();
    ASSERT_TRUE(openAcceptingRebuild()) << "cut " << k;
    // The checks numbered are the first ones, in order.
    bool numberedSoFar = true;
    for (std::size_t i = 0; i < kPayees.size(); ++i) {
      const bool isNumbered = numbered(kPayees[i], std::to_string(1001 + i));
      EXPECT_TRUE(isNumbered || stillToPrint(kPayees[i])) << "cut " << k << " at " << kPayees[i];
      EXPECT_TRUE(numberedSoFar || !isNumbered) << "cut " << k << " at " << kPayees[i];
      numberedSoFar = isNumbered;
    }
    if (!cut) break;
    ++cutPoints;
  }
  EXPECT_GT(cutPoints, 3);
}

}  // namespace
}  // namespace kestril::test
