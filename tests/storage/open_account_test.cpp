// Creating, opening, recording and closing an account, and the order the
// index keeps.
#include "common/padding.h"
#include "storage/create_account.h"
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

// Being constexpr, the day can be split into its two bytes inside the braced byte list below
// without a narrowing error. It packs to 0xFC6E.
constexpr PackedDate kDay = make_packed_date(2026, 3, 14);

class OpenAccountTest : public StorageTest {};

TEST_F(OpenAccountTest, NewAccountFilesHoldHeaderOpeningBalanceAndIndexEntry) {
  ASSERT_TRUE(create(12345, kDay));
  const std::vector<std::uint8_t> data = hostBytes("KCH");
  // Two records of 96 bytes: the account header, then the opening balance as an ordinary
  // transaction.
  ASSERT_EQ(data.size(), 192u);
  const AccountHeader header = decodeAccountHeader(data);
  EXPECT_EQ(header.magic, kAccountMagic);
  EXPECT_EQ(header.lastCheckNumber, 100);
  EXPECT_EQ(header.nextPrintCheckNumber, 1001);
  EXPECT_EQ(header.changeStamp & kRebuildStampBit, 0u);
  const std::span<const std::uint8_t> opening(data.data() + 96, 96);
  EXPECT_EQ(opening[0], 0x0A);
  EXPECT_EQ(getI32(opening, 1), 12345);
  EXPECT_EQ(getU16(opening, 5), kDay);
  EXPECT_EQ(getText(opening, 7, 5), "     ");
  EXPECT_EQ(getText(opening, 12, 40), blank_padded("Opening Balance", 40));
  EXPECT_EQ(getText(opening, 52, 31), std::string(31, ' '));
  EXPECT_EQ(opening[91], 1);
  EXPECT_EQ(getU16(opening, 94), 1);
  const std::vector<std::uint8_t> index = hostBytes("KIX");
  // The index begins with the first four bytes of the data file, its change stamp, which is how a
  // later open tells whether the two belong together. The entry takes the last nine bytes; it
  // repeats the amount (12345 = 0x3039), the date and the first byte of the transaction record,
  // 0x0A.
  const std::vector<std::uint8_t> expected = {data[0], data[1], data[2], data[3], 0, 0, 0,           0,         0,
                                              1,       0,       0x39,    0x30,    0, 0, kDay & 0xFF, kDay >> 8, 0x0A};
  EXPECT_EQ(index, expected);
  // The list file is only its magic and a used size of zero; no list image is written at creation.
  EXPECT_EQ(hostBytes("KML"), (std::vector<std::uint8_t>{0x05, 0x28, 0, 0}));
}

TEST_F(OpenAccountTest, ExistingAccountIsNotReplacedUnlessAllowed) {
  ASSERT_TRUE(create());
  answer(Answer::Ok);
  EXPECT_FALSE(create());
  EXPECT_TRUE(someWaitShowed("it already exists."));
  // The same path is accepted once replacement is allowed, so the refusal above came from the
  // existing files alone.
  EXPECT_TRUE(createAccountFiles(*files, machine->bios(), *clock,
                                 {.basePath = kBasePath, .openingBalance = 5, .date = kDay, .mayReplace = true}));
}

TEST_F(OpenAccountTest, ADriveNotReadyAsksAgainAndOtherFailuresLeaveNoFiles) {
  faults().notReady['C'] = true;
  answer(Answer::Cancel, 2);  // the critical-error box, then "Drive not ready."
  EXPECT_FALSE(create());
  EXPECT_TRUE(someWaitShowed("Drive not ready."));
  faults().notReady['C'] = false;
  // Answers left over from the first failure would otherwise be taken by the boxes of the second.
  problems.answers.clear();
  // 100 bytes cannot hold even the 192-byte data file, so creation fails after the drive has
  // answered. Whatever was begun must be removed again, or a later attempt would find an account
  // that already exists.
  faults().freeBytes['C'] = 100;
  answer(Answer::Cancel, 3);
  EXPECT_FALSE(create());
  EXPECT_TRUE(someWaitShowed("Could not set up account."));
  EXPECT_FALSE(std::filesystem::exists(hostPath("KCH")));
  EXPECT_FALSE(std::filesystem::exists(hostPath("KIX")));
  EXPECT_FALSE(std::filesystem::exists(hostPath("KML")));
}

TEST_F(OpenAccountTest, RecordedTransactionsSurviveCloseAndReopenWithoutRebuild) {
  ASSERT_TRUE(create(10000, kDay));
  ASSERT_TRUE(open());
  ASSERT_TRUE(record(transaction("Grocer", -2500, kDay, "101")));
  ASSERT_TRUE(record(transaction("Salary", 300000, make_packed_date(2026, 3, 1))));
  // The model is read while the account is still open, then compared with what a rebooted machine
  // reads from disk.
  const Model before = readAll();
  EXPECT_EQ(account->index().accountBalance().cents(), 10000 - 2500 + 300000);
  ASSERT_TRUE(account->saveAndCloseAccount());
  reboot();
  // Starts as true so that the check below passes only if opening clears it, that is, if no
  // rebuild was offered.
  bool asked = true;
  ASSERT_TRUE(openAcceptingRebuild(&asked));
  EXPECT_FALSE(asked);
  EXPECT_EQ(readAll(), before);
  EXPECT_EQ(account->index().entryCount(), 3u);
  // The salary was recorded last but is dated first: the index orders by date, not by time of
  // entry.
  EXPECT_EQ(account->index().firstDate(), make_packed_date(2026, 3, 1));
  EXPECT_EQ(account->index().lastDate(), kDay);
}

TEST_F(OpenAccountTest, ChecksOfOneDayGoInNumberOrderAndDepositsAfterThem) {
  ASSERT_TRUE(create(0, make_packed_date(2026, 1, 1)));
  ASSERT_TRUE(open());
  // Recorded in the reverse of the expected order. Positions count from 1 and the opening balance
  // of January holds the first, so the three transactions of this day take 2, 3 and 4.
  ASSERT_TRUE(record(transaction("Check 105", -100, kDay, "105")));
  ASSERT_TRUE(record(transaction("Check 103", -100, kDay, "103")));
  ASSERT_TRUE(record(transaction("Deposit", 5000, kDay)));
  EXPECT_EQ(positionOf("Check 103"), 2u);
  EXPECT_EQ(positionOf("Check 105"), 3u);
  EXPECT_EQ(positionOf("Deposit"), 4u);
}

TEST_F(OpenAccountTest, RunningBalanceFromEverySideAgreesAndEndsAtTheAccountBalance) {
  ASSERT_TRUE(create(100, make_packed_date(2026, 1, 1)));
  ASSERT_TRUE(open());
  for (int day = 1; day <= 20; ++day)
    ASSERT_TRUE(record(transaction("T" + std::to_string(day), day * 100 - 900, make_packed_date(2026, 2, day))));
  SpeedupIndex& index = account->index();
  // Plain running sums, with expected[0] = 0 for the balance before the first entry. They are the
  // yardstick for the index, which is asked for positions out of order.
  std::vector<Amount> expected(index.entryCount() + 1, 0);
  for (std::size_t i = 1; i <= index.entryCount(); ++i) expected[i] = expected[i - 1] + index.entryAt(i).entryAmount;
  // Mixes both ends, neighbours going up and down, long jumps and a repeated position, so an
  // answer that depended on the position asked before would show.
  const std::size_t order[] = {21, 20, 19, 3, 4, 11, 1, 2, 0, 15, 14, 21};
  for (const std::size_t position : order) EXPECT_EQ(index.balanceThrough(position), expected[position]) << position;
  EXPECT_EQ(index.balanceThrough(index.entryCount()), index.accountBalance().narrow_clamped());
}

TEST_F(OpenAccountTest, BalancesBeyondThirtyTwoBitsAreClamped) {
  ASSERT_TRUE(create(kLargestEnteredAmount, make_packed_date(2026, 1, 1)));
  ASSERT_TRUE(open());
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(
        record(transaction("Big" + std::to_string(i), kLargestEnteredAmount, make_packed_date(2026, 1, 2 + i))));
  // The account balance is kept wide and stays exact at four times the largest amount, while a
  // running balance is narrowed to 32 bits and stops at INT32_MAX. Twice the largest amount still
  // fits and comes back unclamped.
  EXPECT_EQ(account->index().accountBalance().cents(), 4LL * kLargestEnteredAmount);
  EXPECT_EQ(account->index().balanceThrough(4), INT32_MAX);
  EXPECT_EQ(account->index().balanceThrough(2), 2 * kLargestEnteredAmount);
}

// The balance gains 2^31 cents when the lowest amount a record holds is
// deleted: no Amount holds that change.
TEST_F(OpenAccountTest, DeletingTheLowestAmountGivesTheBalanceChangeExactly) {
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain negated
  // literal would have a wider type.
  constexpr Amount kLowest = -2'147'483'647 - 1;
  ASSERT_TRUE(create(0, make_packed_date(2026, 1, 1)));
  ASSERT_TRUE(open());
  ASSERT_TRUE(record(transaction("Lowest", kLowest, make_packed_date(2026, 1, 2))));
  const std::optional<WideAmount> change = account->deleteTransaction(positionOf("Lowest"));
  ASSERT_TRUE(change.has_value());
  // Removing -2^31 raises the balance by 2147483648, one more than INT32_MAX, so the change has to
  // be returned as a WideAmount.
  EXPECT_EQ(*change, WideAmount::wrapped(std::int64_t{1} << 31));
  EXPECT_EQ(account->index().accountBalance(), WideAmount());
}

// Recorded newest first, so the order must come from comparing dates. The last day packs to (127
// << 9) + (12 << 5) + 31 = 0xFF9F; packed dates from 1964 on have the top bit set and would sort
// before older ones if compared as signed 16-bit numbers.
TEST_F(OpenAccountTest, DatesUpToTheEndOf2027AreOrdered) {
  ASSERT_TRUE(create(0, make_packed_date(1900, 1, 1)));
  ASSERT_TRUE(open());
  ASSERT_TRUE(record(transaction("Last", -1, make_packed_date(2027, 12, 31))));
  ASSERT_TRUE(record(transaction("Turn", -1, make_packed_date(2000, 1, 1))));
  ASSERT_TRUE(record(transaction("Old", -1, make_packed_date(1999, 12, 31))));
  EXPECT_EQ(positionOf("Old"), 2u);
  EXPECT_EQ(positionOf("Turn"), 3u);
  EXPECT_EQ(positionOf("Last"), 4u);
  EXPECT_EQ(account->index().lastDate(), 0xFF9F);
  EXPECT_EQ(account->index().firstDate(), 0x0021);
}

}  // namespace
}  // namespace kestril::test
