// Copying the open account: whole, by date range, across a full disk and
// between diskettes in one drive.
#include "storage/account_copy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/padding.h"
#include "platform/machine/disk_drives.h"
#include "storage/create_account.h"
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

// Copies an account under a second base path, in one piece or limited to a date range, and
// compares the result with the source. Most tests fill the open account with createYears, take a
// model of it with readAll, run the copy on a fresh job(), then check the source again and open
// the copy through openCopy. A range copy needs its opening balance worked out first, by
// copyOpening on the index of the open account, and that value is passed on to copyAccountRange.
// The failing copies must return false and leave no file of the copy behind. The last test uses
// one base path for both sides, so the disk in the drive is what tells them apart.
constexpr const char* kCopyBase = "C:\\DATA\\BACKUP";

PackedDate on(int year, int month, int day) { return make_packed_date(year, month, day); }

TransactionRecord withStatus(TransactionRecord t, ClearedStatus status) {
  t.flags = with_cleared_status(t.flags, status);
  return t;
}

// The lines add up to -1000 - 1500 - 500 = -3000, the amount of the Roof check they are recorded
// with. Three lines take two split records in the file, which the record numbers in the range copy
// test depend on.
const std::vector<SplitLine> kRoofLines = {{1, -1000, blank_padded("@Roof", 31)},
                                           {0, -1500, blank_padded("@Gutter", 31)},
                                           {0, -500, blank_padded("@Fees", 31)}};
const AddressBlock kRoofer{.message = "Roof", .lines = {"Roofer Ltd", "1 High St", "Springfield", "", ""}};

class AccountCopyTest : public StorageTest {
 protected:
  // Built anew for each copy from the fixture's own objects, with no account list attached.
  AccountCopy job() {
    return {.files = *files, .bios = machine->bios(), .clock = *clock, .account = *account, .list = nullptr};
  }

  // An account of 2025 and 2026: the opening balance of $100.00 and a
  // reconciled, an uncleared and a newly cleared item in 2025, then two
  // items in the first half of 2026 (one a split check with an address)
  // and one in December.
  void createYears() {
    // The ASSERT_ macros return from the function without a value, so this helper has to stay
    // void.
    ASSERT_TRUE(create(10000, on(2025, 1, 2)));
    ASSERT_TRUE(open());
    ASSERT_TRUE(record(withStatus(transaction("OldX", -500, on(2025, 3, 1), "101"), ClearedStatus::Reconciled)));
    ASSERT_TRUE(record(transaction("OldOpen", -700, on(2025, 4, 1), "102")));
    ASSERT_TRUE(record(withStatus(transaction("OldStar", -300, on(2025, 5, 1)), ClearedStatus::Cleared)));
    // The number "*****" makes this the check that result->firstCheckToPrint is expected to report
    // after a range copy.
    TransactionRecord roof = transaction("Roof", -3000, on(2026, 2, 1), "*****");
    ASSERT_TRUE(record(roof, kRoofLines, kRoofer));
    ASSERT_TRUE(record(transaction("Salary", 20000, on(2026, 3, 1))));
    ASSERT_TRUE(record(transaction("Late", -50, on(2026, 12, 1), "104")));
  }

  // The copy at `base`, opened on its own; fails the test when it asks anything.
  struct Opened {
    // The account is given this list when it is constructed. Declaring the list first means it is
    // destroyed last, and keeping both in one heap object leaves the list at the same address when
    // openCopy returns.
    PlainListStore list;
    std::unique_ptr<OpenAccount> account;
  };
  std::unique_ptr<Opened> openCopy(const std::string& base, AccountOptions options = {}) {
    auto opened = std::make_unique<Opened>();
    opened->account = std::make_unique<OpenAccount>(*files, machine->bios(), *clock, opened->list);
    // Drops the messages collected so far, so that the text shown on failure comes from this open.
    problems.forgetAll();
    EXPECT_TRUE(opened->account->openAccount(base, options))
        << (problems.messages.empty() ? "" : problems.messages.back());
    return opened;
  }

  std::vector<std::uint8_t> copyBytes(const std::string& extension) const {
    return readBytes(machine->profile().driveFolder('C') / "DATA" / ("BACKUP." + extension));
  }
  static std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    const std::string text = readFile(path);
    return {text.begin(), text.end()};
  }
};

TEST_F(AccountCopyTest, AWholeCopyHoldsEveryTransactionSplitAndAddressUnderOneNewStamp) {
  createYears();
  const Model before = readAll();
  AccountCopy copy = job();
  ASSERT_TRUE(copyWholeAccount(copy, kBasePath, kCopyBase));
  const std::vector<std::uint8_t> original = hostBytes("KCH");
  const auto opened = openCopy(kCopyBase);  // no rebuild is asked for
  EXPECT_EQ(modelOf(*opened->account), before);
  EXPECT_EQ(opened->account->index().accountBalance(), account->index().accountBalance());
  EXPECT_EQ(readAll(), before);
  const std::vector<std::uint8_t> data = copyBytes("KCH"), speedup = copyBytes("KIX");
  ASSERT_EQ(data.size(), original.size());
  // The first four bytes hold the stamp. Data and speedup file of the copy must agree on it, and
  // it must differ from the original's; from byte 4 on the data file is identical.
  EXPECT_EQ(getU32(data, 0), getU32(speedup, 0));
  EXPECT_NE(getU32(data, 0), getU32(original, 0));
  EXPECT_TRUE(std::equal(data.begin() + 4, data.end(), original.begin() + 4));
}

// The name becomes the suffix of the test name, so it must be unique and made of letters and
// digits. Copied lists payees as keys into the model and leaves out the opening balance, which the
// test adds itself.
struct RangeCase {
  const char* name;
  bool alsoPriorUncleared;
  Amount carried;
  PackedDate openingDate;
  std::vector<std::string> copied;
};

class RangeCopyTest : public AccountCopyTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeCopyTest, CarriesWhatTheRangeLeavesOutIntoTheOpeningBalance) {
  const RangeCase& c = GetParam();
  createYears();
  const Model before = readAll();
  // The three Old items lie before this range and Late, in December, after it. Late must neither
  // be copied nor change the carried amount.
  const CopyRange range{.from = on(2026, 1, 1), .to = on(2026, 6, 30), .alsoPriorUncleared = c.alsoPriorUncleared};
  // The last argument, 12/22/2026, shows up in neither case: the opening date expected is that of
  // the earliest transaction copied.
  const CopyOpening opening = copyOpening(account->index(), range, on(2026, 12, 22));
  EXPECT_EQ(opening.carried, c.carried);
  EXPECT_EQ(opening.date, c.openingDate);
  AccountCopy copy = job();
  ASSERT_TRUE(copyAccountRange(copy, range, opening, kCopyBase));
  EXPECT_EQ(readAll(), before);
  const auto opened = openCopy(kCopyBase);
  const Model copiedModel = modelOf(*opened->account);
  Model expected;
  // Expected records are taken from the source model, and at() throws if a payee in the case isn't
  // there.
  for (const std::string& payee : c.copied) {
    expected[payee] = before.at(payee);
    // The copy keeps the cleared status but no mark of the last reconciliation.
    expected[payee].record.flags &= static_cast<TransactionFlags>(~kLastReconciliationFlag);
  }
  TransactionRecord carried = transaction("Opening Balance", c.carried, c.openingDate);
  carried.flags = kOpeningBalanceFlags;
  expected["Opening Balance"] = held(carried);
  EXPECT_EQ(copiedModel, expected);
}

// Amounts are in cents. With prior uncleared items copied, just the reconciled OldX is carried:
// 10000 - 500 = 9500, dated 4/1/2025 like OldOpen. OldStar is cleared but not reconciled, so it is
// copied too. Without them all three are carried: 10000 - 500 - 700 - 300 = 8500, dated 2/1/2026
// like Roof.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeCopyTest,
    ::testing::Values(
        RangeCase{"PriorUnclearedCopied", true, 10000 - 500, on(2025, 4, 1), {"OldOpen", "OldStar", "Roof", "Salary"}},
        RangeCase{"EverythingBeforeCarried", false, 10000 - 500 - 700 - 300, on(2026, 2, 1), {"Roof", "Salary"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountCopyTest, ARangeCopyWithNothingCarriedStartsWithItsFirstTransaction) {
  createYears();
  // Starts a day before the opening balance of 1/2/2025, so no transaction precedes the range and
  // the carried amount is 0.
  const CopyRange range{.from = on(2025, 1, 1), .to = on(2026, 6, 30)};
  const CopyOpening opening = copyOpening(account->index(), range, on(2026, 12, 22));
  EXPECT_EQ(opening.carried, 0);
  AccountCopy copy = job();
  const auto result = copyAccountRange(copy, range, opening, kCopyBase);
  ASSERT_TRUE(result);
  // The records: the opening balance copied as it was; OldX, OldOpen and
  // OldStar; the address pair, the two split records and Roof; Salary.
  EXPECT_EQ(result->records, 11u);
  const std::vector<std::uint8_t> data = copyBytes("KCH");
  ASSERT_EQ(data.size(), 11u * kRecordSize);
  auto recordAt = [&](std::size_t n) { return std::span(data).subspan(n * kRecordSize, kRecordSize); };
  EXPECT_EQ(decodeTransaction(recordAt(1)).amount, 10000);
  const RecordKind kinds[] = {RecordKind::Transaction, RecordKind::Transaction,  RecordKind::Transaction,
                              RecordKind::Transaction, RecordKind::AddressBlock, RecordKind::AddressBlock,
                              RecordKind::SplitDetail, RecordKind::SplitDetail,  RecordKind::Transaction,
                              RecordKind::Transaction};
  // Record 0 is the header, which is why 11 records hold ten kinds and the loop starts at 1. Every
  // record also stores its own number, which must match its place in the new file.
  for (std::size_t n = 1; n <= 10; ++n) {
    EXPECT_EQ(recordKindOf(recordAt(n)), kinds[n - 1]) << n;
    EXPECT_EQ(ownNumberOf(recordAt(n)), n);
  }
  const TransactionRecord roof = decodeTransaction(recordAt(9));
  // The links must point into the copy: opening balance 1, the Old items 2 to 4, address 5 and 6,
  // splits 7 and 8, Roof itself 9. splitCount counts the three lines, not the two records.
  EXPECT_EQ(roof.addressRecord, 5);
  EXPECT_EQ(roof.firstSplitRecord, 7);
  EXPECT_EQ(roof.splitCount, 3);
  EXPECT_EQ(result->firstCheckToPrint, on(2026, 2, 1));
}

TEST_F(AccountCopyTest, ADiskThatFillsUpLeavesTheOriginalAndNoCopy) {
  createYears();
  // Forty more records of 96 bytes are 3840 bytes, so neither kind of copy fits in the 2500 bytes
  // left free below. They are dated inside the range, so the range copy takes them as well.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(record(transaction("Item" + std::to_string(i), -100, on(2026, 4, 1))));
  const Model before = readAll();
  for (const bool whole : {true, false}) {
    problems.forgetAll();
    faults().freeBytes['C'] = 2500;
    AccountCopy copy = job();
    const CopyRange range{.from = on(2025, 6, 1), .to = on(2026, 12, 31)};
    const bool copied =
        whole ? copyWholeAccount(copy, kBasePath, kCopyBase)
              : copyAccountRange(copy, range, copyOpening(account->index(), range, 0), kCopyBase).has_value();
    // The limit is lifted before the checks, so the second pass starts from a normal disk and sets
    // its own.
    faults().freeBytes.erase('C');
    EXPECT_FALSE(copied);
    EXPECT_TRUE(someWaitShowed("Disk is Full.")) << whole;
    for (const char* extension : {"KCH", "KIX", "KML"})
      EXPECT_FALSE(
          std::filesystem::exists(machine->profile().driveFolder('C') / "DATA" / ("BACKUP." + std::string(extension))))
          << extension << " " << whole;
    EXPECT_EQ(readAll(), before);
  }
}

TEST_F(AccountCopyTest, EscStopsACopyAndLeavesNoPartOfIt) {
  createYears();
  for (const bool whole : {true, false}) {
    problems.forgetAll();
    // The stop is requested before the copy begins, so it is already waiting when the copy first
    // looks for it.
    problems.requestStop();
    AccountCopy copy = job();
    const CopyRange range{.from = on(2025, 6, 1), .to = on(2026, 12, 31)};
    EXPECT_FALSE(whole ? copyWholeAccount(copy, kBasePath, kCopyBase)
                       : copyAccountRange(copy, range, copyOpening(account->index(), range, 0), kCopyBase).has_value());
    EXPECT_EQ(problems.progressOpen, 0);
    for (const char* extension : {"KCH", "KIX", "KML"})
      EXPECT_FALSE(
          std::filesystem::exists(machine->profile().driveFolder('C') / "DATA" / ("BACKUP." + std::string(extension))))
          << extension << " " << whole;
  }
}

TEST_F(AccountCopyTest, OneDriveCopiesSwapDisksUntilTheRightOneIsIn) {
  DiskDrives drives(machine->profile(), machine->dos());
  // These calls return something that tests true on failure, hence ASSERT_FALSE for success.
  ASSERT_FALSE(drives.makeBlankDisk("SOURCE", "SOURCE"));
  ASSERT_FALSE(drives.makeBlankDisk("TARGET", "TARGET"));
  ASSERT_FALSE(drives.insert('A', "SOURCE"));
  ASSERT_TRUE(createAccountFiles(*files, machine->bios(), *clock, {.basePath = "A:\\BANK", .openingBalance = 500}));
  ASSERT_TRUE(account->openAccount("A:\\BANK", {.removableDataDisk = true}));
  ASSERT_TRUE(record(transaction("Rent", -400, on(2026, 3, 1), "101"), {}, kRoofer));
  const Model before = readAll();
  // The first time the TO disk is asked for, the source stays in: asked again.
  int toPrompts = 0;
  // Plays the user changing disks. The counter goes up on TO prompts alone, because && skips it
  // for other questions; the first leaves SOURCE in the drive and the second inserts TARGET.
  problems.whileAsking = [&](const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    if (lines[0] == "Insert the disk you are copying TO in drive A." && ++toPrompts > 1)
      (void)drives.insert('A', "TARGET");
    if (lines[0] == "Insert the disk you are copying FROM in drive A.") (void)drives.insert('A', "SOURCE");
  };
  problems.answer(Answer::Ok, 30);
  AccountCopy copy = job();
  ASSERT_TRUE(copyWholeAccount(copy, "A:\\BANK", "A:\\BANK"));
  EXPECT_GE(toPrompts, 2);
  EXPECT_TRUE(someWaitShowed("Insert the disk you are copying FROM in drive A."));
  // The callback refers to the local drives and toPrompts, which are gone before the fixture's
  // problems object, so it is removed here. No prompt from openCopy can then swap disks either.
  problems.whileAsking = nullptr;
  // The source is closed while its disk is still in; the copy is then opened under the same path
  // from TARGET.
  account->closeAccountFiles();
  ASSERT_FALSE(drives.insert('A', "TARGET"));
  const auto opened = openCopy("A:\\BANK", {.removableDataDisk = true});
  EXPECT_EQ(modelOf(*opened->account), before);
}

}  // namespace
}  // namespace kestril::test
