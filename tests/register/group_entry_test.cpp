// Entering a transaction group through the change protocol: a check to
// print with its address block and sixteen split lines, a payment and a
// deposit, each on the date of the run, and the group's date moved on.
#include <gtest/gtest.h>

#include "register/group_execution.h"
#include "register/rules/memorized_transactions.h"
#include "register/rules/transaction_groups.h"
#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

constexpr PackedDate kRunDate = make_packed_date(2026, 12, 1);

class GroupEntryTest : public EngineTest {
 protected:
  GroupEntryTest() { (void)memorized.check(); }

  void memorize(const MemorizedEntry& entry) {
    const auto at = memorized.insertListEntry(entry.encode());
    ASSERT_TRUE(at);
    (void)assign_to_group(memorized, *at, 3);
  }

  MemorizedList memorized{6000};
  MemorizedContext context{.windows = *ring, .bios = machine->bios(), .options = options, .list = memorized};
};

TEST_F(GroupEntryTest, EveryMemberIsRecordedOnTheDateOfTheRun) {
  std::vector<MemorizedSplitLine> sixteen;
  for (int i = 1; i <= 16; ++i) sixteen.push_back({0, -100 * i, "line " + std::to_string(i)});
  memorize(*build_memorized_entry(CheckToMemorize{.payee = "Landlord",
                                                  .memo = "rent",
                                                  .checkAmount = 13600,
                                                  .address = {"Landlord", "Flat 2", "Main St 4", "Springfield"},
                                                  .splits = sixteen}));
  memorize(*build_memorized_entry(LineToMemorize{.checkNumber = "12", .payee = "Power Co", .amount = -4512}));
  memorize(*build_memorized_entry(LineToMemorize{.payee = "Employer", .amount = 250000, .cleared = true}));
  describe_group(memorized, 3, "Bills", GroupFrequency::Monthly, make_packed_date(2027, 1, 31));

  const GroupEntered entered = enter_group(*engine, context, {.number = 3, .date = kRunDate});
  EXPECT_TRUE(entered.complete);
  EXPECT_EQ(entered.entered, 3u);
  EXPECT_EQ(entered.lowest, 2u);  // after the opening balance
  // Placed by date and number: the unnumbered payment after the check to print.
  EXPECT_EQ(payees(), (std::vector<std::string>{"Employer", "Landlord", "Power Co"}));
  EXPECT_EQ(engine->ending_balance(), WideAmount(kOpening + 250000 - 4512 - 13600));

  const auto employer = account->readTransaction(2);
  ASSERT_TRUE(employer);
  EXPECT_EQ(employer->date, kRunDate);
  EXPECT_EQ(cleared_status_of(employer->flags), ClearedStatus::Cleared);
  EXPECT_EQ(transaction_kind_of(account->readTransaction(4)->flags), TransactionKind::Other);

  const auto check = account->readTransaction(3);
  ASSERT_TRUE(check);
  EXPECT_EQ(transaction_kind_of(check->flags), TransactionKind::CheckToPrint);
  EXPECT_EQ(check->amount, -13600);
  AddressBlock address;
  ASSERT_TRUE(account->readAddressBlock(check->addressRecord, address));
  EXPECT_EQ(address.message, "Flat 2");
  EXPECT_EQ(address.lines[0], "Landlord");
  EXPECT_EQ(address.lines[2], "Springfield");
  const auto lines = account->readSplitLines(check->firstSplitRecord, check->splitCount);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 16u);
  EXPECT_EQ((*lines)[15].amount, -1600);
  EXPECT_EQ(engine->first_check_to_print(), 3u);

  // 1/31 monthly: the second day 31 lands on the month's end.
  EXPECT_EQ(memorized.group(3).nextDate, make_packed_date(2027, 2, 28));
  EXPECT_EQ(memorized.groupDueDate(), make_packed_date(2027, 2, 28));
}

}  // namespace
}  // namespace kestril::test
