// A power cut at every write of a sequence of changes: after each, a fresh
// machine reopens the account (rebuilding the index when it is stale) and
// finds every change that had completed, and the one under way either
// whole or not at all.
#include <iostream>

#include "common/padding.h"
#include "register/rules/split_storage.h"
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

// One change, told twice: run makes it on the real account and returns false if it was refused,
// while apply makes the same change to the in-memory model. The two must agree exactly, since what
// is found on disk after a cut is compared with the model before and after the step. A simulated
// power cut leaves run as an exception, not as false.
struct Step {
  std::string name;
  std::function<bool(StorageTest&)> run;
  std::function<void(Model&)> apply;  // what the step does to the account
};

// The lines of each set add up to the amount of the transaction that carries them: -3000 for the
// three and the five, -800 for the four and the one. Memos are padded to 31 characters because the
// model holds these lines as they are and is compared with lines read from disk.
const std::vector<SplitLine> kThreeLines = {
    {1, -1000, blank_padded("@Rent", 31)}, {2, -1500, blank_padded("@Food", 31)}, {3, -500, blank_padded("@Fees", 31)}};
const std::vector<SplitLine> kFourLines = {{1, -200, blank_padded("@A", 31)},
                                           {0, -200, blank_padded("@B", 31)},
                                           {0, -200, blank_padded("@C", 31)},
                                           {0, -200, blank_padded("@D", 31)}};
const std::vector<SplitLine> kFiveLines = {{0, -600, blank_padded("@Rent", 31)},
                                           {0, -600, blank_padded("@Food", 31)},
                                           {0, -600, blank_padded("@Fees", 31)},
                                           {0, -600, blank_padded("@Gas", 31)},
                                           {0, -600, blank_padded("@Car", 31)}};
const std::vector<SplitLine> kOneLine = {{0, -800, blank_padded("@All", 31)}};
const AddressBlock kAddress{.message = "For the roof",
                            .lines = {"Roofer Ltd", "1 High St", "Springfield 12345", "", "USA"}};
const AddressBlock kNewAddress{.message = "Roof, part 2", .lines = {"Roofer Ltd", "PO Box 9", "", "", ""}};

PackedDate day(int d) { return make_packed_date(2026, 4, d); }

class PowerCutTest : public StorageTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The test parameter says whether the data disk counts as removable. GetParam works only in
  // parameterized tests, so a plain TEST_F on a derived fixture must not call this.
  AccountOptions options() const {
    AccountOptions chosen;
    chosen.removableDataDisk = GetParam();
    return chosen;
  }
  // Records `t` and adds it to the model.
  static Step recording(const std::string& payee, Amount amount, int d, const std::string& number,
                        const std::vector<SplitLine>& splits = {}, std::optional<AddressBlock> address = std::nullopt) {
    // The lambdas capture by value because the step is run long after this function has returned.
    const TransactionRecord t = transaction(payee, amount, day(d), number);
    return {"record " + payee, [=](StorageTest& s) { return s.record(t, splits, address); },
            [=](Model& m) { m[payee] = held(t, splits, address); }};
  }
  // Gives the split transaction `payee` the `lines` (adding up to its
  // amount) as the register records a changed split: the new chain written
  // first, the transaction changed, the old chain released.
  static Step resplitting(const std::string& payee, const std::vector<SplitLine>& lines) {
    return {"resplit " + payee,
            [=](StorageTest& s) {
              // Looked up when the step runs, since earlier steps insert and delete transactions
              // and so move positions.
              const std::size_t position = s.positionOf(payee);
              const std::optional<TransactionRecord> stored = s.account->readTransaction(position);
              if (!stored) return false;
              // The descriptor still names the old chain, its first record and line count, so that
              // it can be released at the end; the lines copied in below are the new ones.
              SplitTable table{.descriptor = {.lineCount = static_cast<std::uint16_t>(lines.size()),
                                              .firstRecord = stored->firstSplitRecord,
                                              .source = SplitSource::Loaded,
                                              .changed = true,
                                              .storedLines = stored->splitCount}};
              std::copy(lines.begin(), lines.end(), table.lines.begin());
              const SplitStoring split = store_split(*s.account, table, stored->amount);
              if (split.end != SplitStoreEnd::Stored) return false;
              TransactionValues values = valuesOf(*stored);
              values.splitCount = split.write.lineCount;
              values.firstSplitRecord = split.write.firstRecord;
              // If the transaction cannot be changed, the new chain belongs to nothing and is
              // handed back. The old chain is untouched at that point.
              if (!changeTransaction(*s.account, position, values).done()) {
                split_not_recorded(*s.account, split.write);
                return false;
              }
              // Must come after the change above: were the old chain released first, a cut in
              // between would leave the transaction pointing at records already given up.
              split_recorded(*s.account, table, split.write);
              return true;
            },
            [=](Model& m) {
              m[payee].splits = lines;
              m[payee].record.splitCount = static_cast<std::uint16_t>(lines.size());
            }};
  }
  static Step deleting(const std::string& payee) {
    return {"delete " + payee, [=](StorageTest& s) { return s.remove(payee); }, [=](Model& m) { m.erase(payee); }};
  }

  // The steps build on each other, so their order matters. C gets a longer chain and F a shorter
  // one, and E and F are recorded straight after deletions, when earlier records have been given
  // up. Closing comes last and changes nothing in the model, yet its writes are cut like the
  // others.
  std::vector<Step> steps() {
    return {
        recording("A", -1000, 3, "101"),
        recording("B", 50000, 1, ""),
        recording("C", -3000, 3, "102", kThreeLines),
        recording("D", -4500, 5, "*****", {}, kAddress),
        resplitting("C", kFiveLines),
        {"change A", [](StorageTest& s) { return s.changePayeeAndAmount("A", "A2", -1100); },
         [](Model& m) {
           // The model is keyed by payee, so a new payee means moving the entry to a new key as
           // well as changing its record.
           Held h = m["A"];
           m.erase("A");
           h.record.payee = blank_padded("A2", 40);
           h.record.amount = -1100;
           m["A2"] = h;
         }},
        deleting("B"),
        recording("E", -700, 2, ""),
        deleting("C"),
        recording("F", -800, 4, "103", kFourLines),
        resplitting("F", kOneLine),
        {"address D", [](StorageTest& s) { return s.rewriteAddress("D", kNewAddress); },
         [](Model& m) { m["D"].address = kNewAddress; }},
        recording("G", -10, 6, "104"),
        {"close", [](StorageTest& s) { return s.account->saveAndCloseAccount(); }, [](Model&) {}},
    };
  }

  // Each pass starts from the same new account, so raising k by one moves the cut one write
  // further through the same sequence. The folder is removed while the machine is down.
  void freshAccount() {
    shutDown();
    std::filesystem::remove_all(machine ? machine->profile().driveFolder('C') / "DATA" : folder.path() / "C" / "DATA");
    boot();
    ASSERT_TRUE(create(10000, day(1)));
  }

  // Both files begin with the change stamp, and equal stamps mean the index matches the data. The
  // sizes are tested first because a cut can leave either file too short to read.
  bool speedupFileIsCurrent() {
    const auto data = hostBytes("KCH"), index = hostBytes("KIX");
    return data.size() >= 4 && index.size() >= 9 && getU32(data, 0) == getU32(index, 0);
  }
};

TEST_P(PowerCutTest, EveryCompletedChangeSurvivesACutAtEveryWrite) {
  int cutPoints = 0;
  // There is no upper limit: k grows until a pass finishes without a cut, which shows that every
  // write of the sequence has had its turn.
  for (std::uint64_t k = 0;; ++k) {
    freshAccount();
    ASSERT_TRUE(open(options()));
    Model model = readAll();
    Model under = model;  // the model once the step under way completes
    // Set only after opening, so the writes counted are those of the steps.
    faults().cutAfterWrites = k;
    bool cut = false;
    std::string where = "open";
    try {
      for (const Step& step : steps()) {
        where = step.name;
        // The step is applied to the second model before it runs, because a cut throws out of run
        // and the outcome of the unfinished step is needed afterwards. The first model catches up
        // only once the step has returned.
        under = model;
        step.apply(under);
        ASSERT_TRUE(step.run(*this)) << step.name;
        model = under;
      }
    } catch (const PowerCut&) {
      cut = true;
    }
    if (cut) ++cutPoints;
    reboot();
    // Read before the account is opened, since a rebuild would replace the stale index and hide
    // whether asking was right.
    const bool current = speedupFileIsCurrent();
    bool asked = false;
    ASSERT_TRUE(openAcceptingRebuild(&asked, options())) << "cut " << k << " in " << where;
    EXPECT_EQ(asked, !current) << "cut " << k << " in " << where;
    const Model found = readAll();
    // Either the unfinished step left no trace or it is there completely; a mixture equals neither
    // model. Without a cut the two are the same.
    EXPECT_TRUE(found == model || found == under) << "cut " << k << " in " << where;
    EXPECT_EQ(account->index().accountBalance(), account->index().balanceThrough(account->index().entryCount()));
    // The account goes on working after the cut.
    ASSERT_TRUE(record(transaction("After", -1, day(7), "")));
    ASSERT_TRUE(account->saveAndCloseAccount());
    reboot();
    // One repair has to be enough: after a proper close, the next open may not ask for a rebuild
    // again.
    ASSERT_TRUE(openAcceptingRebuild(&asked, options()));
    EXPECT_FALSE(asked);
    Model afterwards = readAll();
    EXPECT_EQ(afterwards.erase("After"), 1u) << "cut " << k;
    EXPECT_EQ(afterwards, found) << "cut " << k;
    // Leaves only after the checks, so the uncut pass is verified too.
    if (!cut) break;
  }
  std::cout << "power cut points tried: " << cutPoints << "\n";
  RecordProperty("cutPoints", cutPoints);
  // Guards against a test that passes because the cuts never happened.
  EXPECT_GT(cutPoints, 20);
}

INSTANTIATE_TEST_SUITE_P(FixedAndRemovableDisks, PowerCutTest, ::testing::Bool());

class RebuildPowerCutTest : public PowerCutTest {};

TEST_F(RebuildPowerCutTest, ACutDuringARebuildLeavesAnAccountThatRebuildsAgain) {
  int cutPoints = 0;
  for (std::uint64_t k = 0;; ++k) {
    freshAccount();
    ASSERT_TRUE(open());
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(record(transaction("T" + std::to_string(i), -i - 1, day(1 + i % 20), "")));
    const Model model = readAll();
    account->closeAccountFiles();
    // Wrong kinds in some records make the rebuild write them back.
    std::vector<std::uint8_t> data = hostBytes("KCH");
    // Record 0 is the header and record 1 the opening balance, so the damage starts at 2 and hits
    // 2, 5, 8 and so on. Two bits of the first byte are flipped; the rebuild has to restore them
    // for the model to match.
    for (std::size_t r = 2; r < data.size() / kRecordSize; r += 3) data[r * kRecordSize] ^= 0x0C;
    writeHostBytes("KCH", data);
    // Without an index file the next open must rebuild.
    std::filesystem::remove(hostPath("KIX"));
    reboot();
    faults().cutAfterWrites = k;
    bool cut = false;
    try {
      (void)openAcceptingRebuild();
    } catch (const PowerCut&) {
      cut = true;
    }
    // A cut may strike before the queued answer is used, and a leftover would then reach a box of
    // the next open.
    problems.answers.clear();
    reboot();
    ASSERT_TRUE(openAcceptingRebuild()) << "cut " << k;
    EXPECT_EQ(readAll(), model) << "cut " << k;
    if (!cut) break;
    ++cutPoints;
  }
  std::cout << "rebuild power cut points tried: " << cutPoints << "\n";
  EXPECT_GT(cutPoints, 2);
}

TEST_F(RebuildPowerCutTest, ChangesAfterSavingTheIndexEarlyAreNotHiddenByIt) {
  freshAccount();
  ASSERT_TRUE(open());
  ASSERT_TRUE(record(transaction("Saved", -1, day(2), "")));
  ASSERT_TRUE(account->saveIndexNow());
  // At this moment the saved index carries the stamp of the data file and would be accepted as it
  // is.
  EXPECT_EQ(getU32(hostBytes("KIX"), 0), account->dataFile().header().changeStamp);
  // This change must give the data file a new stamp. If the stamp stayed, the index on disk would
  // look current at the next open and the transaction would be missing from it.
  ASSERT_TRUE(record(transaction("Unsaved", -2, day(3), "")));
  const Model model = readAll();
  // The power goes: no close.
  reboot();
  bool asked = false;
  ASSERT_TRUE(openAcceptingRebuild(&asked));
  EXPECT_TRUE(asked);
  EXPECT_EQ(readAll(), model);
}

}  // namespace
}  // namespace kestril::test
