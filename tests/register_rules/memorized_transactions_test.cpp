// The memorized transaction a register line or a check makes, and what
// recalling one puts into either form.
#include "register/rules/memorized_transactions.h"

#include <gtest/gtest.h>

#include <vector>

#include "storage/memorized_list.h"

namespace kestril {
namespace {

// A negative amount makes a check when the number holds asterisks, and a payment otherwise. A
// positive amount is a deposit even with asterisks, and the row with a zero amount has no type.
TEST(BuildMemorizedEntry, TheLinesTypeComesFromItsAmountAndNumber) {
  const struct {
    const char* number;
    Amount amount;
    MemorizedType type;
  } cases[] = {
      {"*****", -5000, MemorizedType::Check},  {"*", -1, MemorizedType::Check},
      {"1043", -5000, MemorizedType::Payment}, {"", -5000, MemorizedType::Payment},
      {"*****", 5000, MemorizedType::Deposit}, {"", 0, MemorizedType::None},
  };
  for (const auto& c : cases) {
    // The payee is what makes the row with no number and no amount an entry at all. Its trailing
    // blanks must be gone from the description.
    const auto entry =
        build_memorized_entry(LineToMemorize{.checkNumber = c.number, .payee = "Rent  ", .amount = c.amount});
    ASSERT_TRUE(entry) << c.number;
    EXPECT_EQ(entry->type, c.type) << c.number << " " << c.amount;
    EXPECT_EQ(entry->amount, c.amount);
    EXPECT_EQ(entry->description, "Rent");
  }
}

// Fields of blanks count as empty, and a check number alone is not worth memorizing. A cleared
// mark or a single filled address line is enough.
TEST(BuildMemorizedEntry, AnEmptyLineOrCheckMakesNoEntry) {
  EXPECT_FALSE(build_memorized_entry(LineToMemorize{.checkNumber = "1043", .payee = "   ", .memo = " "}));
  EXPECT_FALSE(build_memorized_entry(CheckToMemorize{.payee = "  "}));
  EXPECT_TRUE(build_memorized_entry(LineToMemorize{.cleared = true}));
  EXPECT_TRUE(build_memorized_entry(CheckToMemorize{.address = {"", "Thanks"}}));
}

TEST(BuildMemorizedEntry, ACheckKeepsItsAddressOnlyWhenOneLineIsFilled) {
  const auto plain = build_memorized_entry(CheckToMemorize{.payee = "Power Co", .checkAmount = 4512});
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->type, MemorizedType::Check);
  // A check is written with a positive amount, but an entry holds money going out as negative, as
  // a register line does.
  EXPECT_EQ(plain->amount, -4512);
  EXPECT_FALSE(plain->address);

  const auto addressed = build_memorized_entry(
      CheckToMemorize{.payee = "Power Co", .checkAmount = 4512, .address = {"Power Co  ", "", "", "Main St 4"}});
  ASSERT_TRUE(addressed && addressed->address);
  // Trailing blanks go, but empty lines between filled ones keep their places, and the address is
  // filled up to six lines.
  EXPECT_EQ(*addressed->address, (std::array<std::string, 6>{"Power Co", "", "", "Main St 4", "", ""}));
}

// Each kind of entry comes back from the list as it went in.
TEST(BuildMemorizedEntry, EntriesRoundTripThroughTheList) {
  std::vector<MemorizedSplitLine> sixteen;
  // The amounts run from -100 to -1600 and add up to -13600, the amount of the "Market" entry
  // below. The blanks at the end of each memo are there to be trimmed.
  for (int i = 0; i < 16; ++i) sixteen.push_back({0, -100 * (i + 1), "@Food line " + std::to_string(i) + "  "});
  const std::vector<MemorizedEntry> entries = {
      *build_memorized_entry(LineToMemorize{.checkNumber = "*****", .payee = "Landlord", .amount = -90000}),
      *build_memorized_entry(
          LineToMemorize{.payee = "Grocer", .memo = "@Food weekly", .amount = -4000, .cleared = true}),
      *build_memorized_entry(LineToMemorize{.payee = "Employer", .memo = "@Salary", .amount = 250000}),
      *build_memorized_entry(LineToMemorize{.payee = "Market", .amount = -13600, .splits = sixteen}),
      *build_memorized_entry(CheckToMemorize{.payee = "Power Co",
                                             .memo = "@Utilities",
                                             .checkAmount = 4512,
                                             .address = {"Power Co", "Account 7", "Main St 4", "Springfield"}}),
  };
  MemorizedList list(8000);
  (void)list.check();
  // All entries go in before the first lookup, so each one is found in the finished list. They are
  // looked up by description, which is why the descriptions must differ.
  for (const MemorizedEntry& entry : entries) ASSERT_TRUE(list.insertListEntry(entry.encode()));
  for (const MemorizedEntry& entry : entries) {
    const ListFind found = list.findListEntry(entry.description, EntryKind::Memorized);
    ASSERT_TRUE(found.position) << entry.description;
    EXPECT_EQ(MemorizedEntry::decode(list.entryAt(*found.position)), entry) << entry.description;
  }
  // The comparison above would also pass if both sides had kept the blanks, so the last split's
  // memo is checked against its trimmed text.
  EXPECT_EQ(MemorizedEntry::decode(list.entryAt(*list.findListEntry("Market", EntryKind::Memorized).position))
                .splits[15]
                .memo,
            "@Food line 15");
}

// Fills each text, all six address lines and sixteen splits at once. A field added to the encoding
// has to leave this size within the limit.
TEST(BuildMemorizedEntry, TheLargestEntryStaysWithinTheLimit) {
  std::vector<MemorizedSplitLine> lines(16, {0, -999999999, std::string(40, 'm')});
  const auto entry = build_memorized_entry(
      CheckToMemorize{.payee = std::string(60, 'p'),
                      .memo = std::string(60, 'm'),
                      .checkAmount = 999999999,
                      .address = {std::string(40, 'a'), std::string(40, 'b'), std::string(40, 'c'),
                                  std::string(40, 'd'), std::string(40, 'e'), std::string(40, 'f')},
                      .splits = lines});
  ASSERT_TRUE(entry);
  EXPECT_LE(entry->encode().size(), kLargestMemorizedEntry);
}

// Fields are looked at in the order payee, amount, cleared, memo, and the first one the entry
// leaves empty gets the focus. The cleared mark counts only while reconciling, so the same entry
// leads to Memo in one row and to Cleared in the next.
TEST(RecallIntoLine, FillsWhatTheEntryHasAndFindsTheFirstFieldLeftOpen) {
  const struct {
    MemorizedEntry entry;
    bool reconciling;
    RecallFocus focus;
  } cases[] = {
      {{.amount = -500, .memo = "m"}, false, RecallFocus::Payee},
      {{.description = "Rent"}, false, RecallFocus::Amount},
      {{.amount = -500, .description = "Rent"}, false, RecallFocus::Memo},
      {{.amount = -500, .description = "Rent"}, true, RecallFocus::Cleared},
      {{.cleared = true, .amount = -500, .description = "Rent"}, true, RecallFocus::Memo},
      {{.amount = -500, .description = "Rent", .memo = "m"}, false, RecallFocus::Unchanged},
  };
  for (const auto& c : cases) EXPECT_EQ(recall_into_line(c.entry, c.reconciling).focus, c.focus) << c.entry.description;

  // What the entry lacks stays unset in the result, so an absent amount can be told from a
  // recalled one.
  const LineRecall payeeOnly = recall_into_line({.description = "Rent"}, false);
  EXPECT_EQ(payeeOnly.payee, "Rent");
  EXPECT_FALSE(payeeOnly.amount);
  EXPECT_FALSE(payeeOnly.memo);
  EXPECT_FALSE(payeeOnly.cleared);
  const LineRecall deposit = recall_into_line({.cleared = true, .amount = 1200, .description = "Pay"}, false);
  EXPECT_EQ(deposit.amount, 1200);
  // The mark is carried over even when not reconciling; that flag affects where the focus goes.
  EXPECT_TRUE(deposit.cleared);
}

// A check cannot carry a deposit, so that amount is left out and the focus goes to the amount
// field. A payment's sign is turned round: -90000 becomes 90000.
TEST(RecallIntoCheck, TakesOnlyAPaymentsAmount) {
  const CheckRecall deposit = recall_into_check({.type = MemorizedType::Deposit, .amount = 1200, .description = "Pay"});
  EXPECT_EQ(deposit.payee, "Pay");
  EXPECT_FALSE(deposit.checkAmount);
  EXPECT_EQ(deposit.focus, RecallFocus::Amount);
  const CheckRecall check = recall_into_check({.type = MemorizedType::Check, .amount = -90000, .description = "Rent"});
  EXPECT_EQ(check.checkAmount, 90000);
  // This entry has no memo either, yet the focus stays, whereas a register line would stop at
  // Memo.
  EXPECT_EQ(check.focus, RecallFocus::Unchanged);
  EXPECT_EQ(recall_into_check({.amount = -5}).focus, RecallFocus::Payee);
}

}  // namespace
}  // namespace kestril
