// Marking a completed reconciliation in the account: "*" becomes "X" with
// the last-reconciliation mark, which leaves every other transaction; on
// disk in the records and the index entries, and through a power cut.
#include "register/reconcile_marking.h"

#include <map>

#include "storage/index_entry.h"
#include "tests/register/reconcile_fixture.h"

namespace kestril::test {
namespace {

// Marks the cleared items of an account in a temporary folder and judges the outcome from the
// account's own files. A test enters transactions through the fixture, calls mark(), then reads
// the record flags from the KCH file and, in one test, the entry flags from the KIX file. The two
// failure tests arm a fault on the machine just before marking and restart before reading, so they
// check what a reopened account finds.
class ReconcileMarkingTest : public ReconcileAccountTest {
 protected:
  MarkingResult mark() {
    bool commitsOn = true;
    const MarkingResult result = mark_cleared_items(*account, commitsOn);
    // The flag must come back true even after a failed write. A PowerCut thrown by the marking
    // leaves before this check.
    EXPECT_TRUE(commitsOn);
    return result;
  }

  // Payee to flag byte, of the records on disk.
  std::map<std::string, TransactionFlags> flagsOnDisk() {
    // Keyed by payee, so a repeated payee would keep only the flags of its later record; entries
    // need distinct payees.
    std::map<std::string, TransactionFlags> flags;
    for (const TransactionRecord& record : recordsOnDisk()) flags[payeeOf(record)] = record.flags;
    return flags;
  }

  // The flag bytes of the speedup file's entries, by the record each names.
  std::map<RecordNumber, std::uint8_t> entryFlagsOnDisk() {
    const std::string bytes = readFile(tool->dos().hostPath(std::string(kReconciledAccount) + ".KIX"));
    std::map<RecordNumber, std::uint8_t> flags;
    // The walk begins one entry size into the file, so the first slot is not read as an entry, and
    // a trailing partial entry is ignored.
    for (std::size_t at = kIndexEntrySize; at + kIndexEntrySize <= bytes.size(); at += kIndexEntrySize) {
      const auto* entry = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
      // Entries with the filler bit name no record to compare. For the others the record number is
      // stored low byte first: bytes 2 and 1 give 2 + 256 = 258.
      if (!(entry[indexfield::kFlags] & kFillerBit))
        flags[static_cast<RecordNumber>(entry[0] | entry[1] << 8)] = entry[indexfield::kFlags];
    }
    return flags;
  }
};

TEST_F(ReconcileMarkingTest, TheSecondReconciliationMarksOnlyItsOwnItems) {
  createAndOpen();
  (void)add("First check", -1000, ClearedStatus::Cleared, "101");
  (void)add("First deposit", 5000, ClearedStatus::Cleared);
  (void)add("Open item", -300, ClearedStatus::NotCleared);
  // This marking puts the last-reconciliation mark on the two "First" items; the second one has to
  // take it off them again while leaving them reconciled.
  ASSERT_EQ(mark(), MarkingResult::Marked);
  (void)add("Second check", -2000, ClearedStatus::Cleared, "102");
  (void)add("Second payment", -400, ClearedStatus::Cleared);
  ASSERT_EQ(mark(), MarkingResult::Marked);
  ASSERT_TRUE(account->saveAndCloseAccount());

  const std::map<std::string, TransactionFlags> flags = flagsOnDisk();
  const std::map<std::string, std::pair<ClearedStatus, bool>> expected = {
      {"Opening Balance", {ClearedStatus::Reconciled, false}}, {"First check", {ClearedStatus::Reconciled, false}},
      {"First deposit", {ClearedStatus::Reconciled, false}},   {"Open item", {ClearedStatus::NotCleared, false}},
      {"Second check", {ClearedStatus::Reconciled, true}},     {"Second payment", {ClearedStatus::Reconciled, true}}};
  // Equal sizes, together with at() throwing for a payee that is absent, rule out both extra and
  // lost records.
  ASSERT_EQ(flags.size(), expected.size());
  for (const auto& [payee, want] : expected) {
    EXPECT_EQ(cleared_status_of(flags.at(payee)), want.first) << payee;
    EXPECT_EQ((flags.at(payee) & kLastReconciliationFlag) != 0, want.second) << payee;
  }
  // Each index entry on disk carries the flags of its record.
  std::map<RecordNumber, TransactionFlags> recordFlags;
  for (const TransactionRecord& record : recordsOnDisk()) recordFlags[record.recordNumber] = record.flags;
  // Comparing whole maps also catches a record without an entry and an entry without a record.
  EXPECT_EQ(entryFlagsOnDisk(), recordFlags);
}

TEST_F(ReconcileMarkingTest, NothingClearedWritesNothing) {
  createAndOpen();
  (void)add("Open item", -300, ClearedStatus::NotCleared);
  (void)add("Old item", -100, ClearedStatus::Reconciled, "", true);
  const std::string before = readFile(tool->dos().hostPath(std::string(kReconciledAccount) + ".KCH"));
  // The write count catches a write that puts back identical bytes, which comparing the file
  // contents alone would miss.
  const std::uint64_t writes = tool->dos().faults().writesSeen;
  EXPECT_EQ(mark(), MarkingResult::NothingCleared);
  EXPECT_EQ(tool->dos().faults().writesSeen, writes);
  EXPECT_EQ(readFile(tool->dos().hostPath(std::string(kReconciledAccount) + ".KCH")), before);
}

TEST_F(ReconcileMarkingTest, AFailedWriteStopsWithTheMarksWrittenSoFarAndCommitsOn) {
  createAndOpen();
  for (const char* payee : {"A", "B", "C"}) (void)add(payee, -100, ClearedStatus::Cleared);
  // Armed after the three entries are recorded, so it strikes the marking: A's write goes through,
  // B's fails, and C must not be tried after it.
  tool->dos().faults().failWriteNumber = 2;
  problems.answer(RecordedProblems::Answer::Ok, 5);  // the write fault is not retried
  EXPECT_EQ(mark(), MarkingResult::Failed);
  restartAndOpen();
  const std::map<std::string, TransactionFlags> flags = flagsOnDisk();
  EXPECT_EQ(cleared_status_of(flags.at("A")), ClearedStatus::Reconciled);
  EXPECT_EQ(cleared_status_of(flags.at("B")), ClearedStatus::Cleared);
  EXPECT_EQ(cleared_status_of(flags.at("C")), ClearedStatus::Cleared);
}

// A power cut at every write of the marking: afterwards each item that was
// "*" is "*" or "X", and the totals from the reopened index are those of
// the records on disk, with the total cleared unchanged.
TEST_F(ReconcileMarkingTest, APowerCutLeavesEveryItemClearedOrReconciled) {
  const std::vector<std::string> cleared = {"Check 1", "Check 2", "Deposit 1", "Deposit 2"};
  // There is no upper bound: each round lets one more write through, and the loop ends with the
  // first round in which the marking finishes.
  for (std::uint64_t cut = 0;; ++cut) {
    SCOPED_TRACE("cut after " + std::to_string(cut) + " writes");
    // The machine is shut down before its folder is deleted, then boot() makes the folder again,
    // so each round starts from a new account.
    shutDown();
    std::filesystem::remove_all(folder.path() / "C" / "DATA");
    boot();
    createAndOpen();
    (void)add("Check 1", -1000, ClearedStatus::Cleared, "101");
    (void)add("Deposit 1", 7000, ClearedStatus::Cleared);
    (void)add("Old check", -500, ClearedStatus::Reconciled, "99", true);
    (void)add("Open check", -250, ClearedStatus::NotCleared, "103");
    (void)add("Check 2", -1200, ClearedStatus::Cleared, "102");
    (void)add("Deposit 2", 300, ClearedStatus::Cleared);
    // Marking moves an amount from newly to previously cleared without changing this total: 100000
    // - 1000 + 7000 - 500 - 1200 + 300 = 104600, with the open check left out.
    const WideAmount totalCleared = reconcile_totals(account->index()).totalCleared();

    tool->dos().faults().cutAfterWrites = cut;
    bool finished = false;
    try {
      finished = mark() == MarkingResult::Marked;
    } catch (const PowerCut&) {}
    // Lifted before the restart, since rebuilding a stale index has to be able to write.
    tool->dos().faults().cutAfterWrites.reset();
    restartAndOpen();

    ReconcileTotals onDisk;
    for (const TransactionRecord& record : recordsOnDisk()) {
      const ClearedStatus status = cleared_status_of(record.flags);
      if (std::find(cleared.begin(), cleared.end(), payeeOf(record)) != cleared.end()) {
        EXPECT_TRUE(status == ClearedStatus::Cleared || status == ClearedStatus::Reconciled) << payeeOf(record);
      }
      onDisk.add({record.amount, transaction_kind_of(record.flags), status});
    }
    const ReconcileTotals reopened = reconcile_totals(account->index());
    EXPECT_EQ(reopened, onDisk);
    EXPECT_EQ(reopened.totalCleared(), totalCleared);
    if (finished) {
      EXPECT_FALSE(reopened.anyNewlyCleared());
      // With four items the marking may not finish before cut 4; finishing earlier would mean that
      // some item had no write of its own.
      EXPECT_GE(cut, cleared.size()) << "every item's write was cut once";
      break;
    }
  }
}

}  // namespace
}  // namespace kestril::test
