// Describing, deleting and filling transaction groups, the assignment
// list's cancel, moving a stored date on, and a group's list line.
#include "register/rules/transaction_groups.h"

#include <gtest/gtest.h>

#include "storage/memorized_list_entries.h"

namespace kestril {
namespace {

constexpr PackedDate d(int year, int month, int day) { return make_packed_date(year, month, day); }

// The payees go in unsorted, but the list keeps them as Pay, Power, Rent, Water, the order
// groupsOf uses. Members are built before the constructor body runs, so list is ready there
// although it is declared last.
class Groups : public ::testing::Test {
 protected:
  Groups() {
    (void)list.check();
    for (const char* payee : {"Rent", "Power", "Pay", "Water"})
      (void)list.insertListEntry(MemorizedEntry{.description = payee}.encode());
  }
  // The payee must be one of the four inserted, as the position found is dereferenced.
  ListPosition at(const char* payee) const { return *list.findListEntry(payee, EntryKind::Memorized).position; }
  std::vector<int> groupsOf() const {
    std::vector<int> groups;
    for (const char* payee : {"Pay", "Power", "Rent", "Water"}) groups.push_back(member_group(list, at(payee)));
    return groups;
  }
  MemorizedList list{4000};
};

TEST_F(Groups, DescribingSetsTheDaysAndTheGroupDueDate) {
  describe_group(list, 4, "Bills", GroupFrequency::Monthly, d(2026, 12, 30));
  describe_group(list, 2, "Pay", GroupFrequency::TwiceAMonth, d(2027, 1, 5));
  const TransactionGroup bills = list.group(4);
  EXPECT_EQ(bills.name, "Bills               ");
  EXPECT_TRUE(bills.defined);
  EXPECT_EQ(bills.firstDay, 16);
  EXPECT_EQ(bills.secondDay, 30);
  // The list's due date is the earliest next date among its groups: December 30 comes before
  // January 5. Once group 4 is deleted, January 5 is left.
  EXPECT_EQ(list.groupDueDate(), d(2026, 12, 30));
  EXPECT_TRUE(list.changed());
  delete_group(list, 4);
  EXPECT_EQ(list.group(4), TransactionGroup::unused());
  EXPECT_EQ(list.groupDueDate(), d(2027, 1, 5));
}

TEST_F(Groups, NamesKeepTwentyCharactersOfAnyKind) {
  // The literal is in two parts because a hex escape takes in all the hex digits after it, so 100
  // would run into \xfe. The parts give 16 + 4 = 20 characters.
  const std::string odd =
      "<Rent & \"Co\"> \x81\xfe"
      "100%";  // 20 characters
  ASSERT_EQ(odd.size(), kGroupNameWidth);
  describe_group(list, 1, odd, GroupFrequency::Weekly, d(2027, 3, 1));
  EXPECT_EQ(list.group(1).name, odd);
  describe_group(list, 2, odd + "longer", GroupFrequency::Weekly, d(2027, 3, 1));
  EXPECT_EQ(list.group(2).name, odd);
  EXPECT_EQ(group_list_line(list.group(1), 1).substr(2, kGroupNameWidth), odd);
}

TEST_F(Groups, CancellingTheAssignmentListRestoresEveryMembership) {
  describe_group(list, 1, "One", GroupFrequency::Monthly, d(2027, 1, 1));
  describe_group(list, 2, "Two", GroupFrequency::Monthly, d(2027, 1, 2));
  (void)assign_to_group(list, at("Rent"), 1);
  (void)assign_to_group(list, at("Power"), 2);
  // Notes the memberships that cancelling goes back to, so it must come after the two assignments
  // above.
  open_assignment(list);
  const std::vector<int> before = groupsOf();  // Pay, Power, Rent, Water
  EXPECT_EQ(before, (std::vector<int>{0, 2, 1, 0}));

  toggle_in_group(list, at("Rent"), 2);   // from group 1 to 2
  toggle_in_group(list, at("Pay"), 2);    // from none to 2
  toggle_in_group(list, at("Power"), 2);  // out of 2: back to none, as it was in 2 at the start
  EXPECT_EQ(groupsOf(), (std::vector<int>{2, 0, 2, 0}));
  EXPECT_EQ(list.group(1).size, 0);
  // One member at first, Rent and Pay added, Power taken out: 1 + 2 - 1 = 2.
  EXPECT_EQ(list.group(2).size, 2);
  // False is the answer when there is nothing to do: Pay is already in group 2, and Water isn't in
  // it.
  EXPECT_FALSE(assign_to_group(list, at("Pay"), 2));
  EXPECT_FALSE(unassign_from_group(list, at("Water"), 2));

  cancel_assignment(list);
  EXPECT_EQ(groupsOf(), before);
  EXPECT_EQ(list.group(1).size, 1);
  EXPECT_EQ(list.group(2).size, 1);
}

// Taken out of group 3, Rent goes back to 1 and not to no group, because 1 was its group when
// open_assignment ran.
TEST_F(Groups, UnassigningReturnsToTheGroupItHadWhenTheListOpened) {
  describe_group(list, 1, "One", GroupFrequency::None, 0);
  (void)assign_to_group(list, at("Rent"), 1);
  open_assignment(list);
  (void)assign_to_group(list, at("Rent"), 3);
  (void)unassign_from_group(list, at("Rent"), 3);
  EXPECT_EQ(member_group(list, at("Rent")), 1);
  EXPECT_EQ(list.group(1).size, 1);
  EXPECT_EQ(list.group(3).size, 0);
}

TEST_F(Groups, MembersComeInListOrderAndLeaveWithADeletedGroup) {
  // Assigned in a different order from the list's, so the result shows that members follow the
  // list and not the time of assignment.
  for (const char* payee : {"Water", "Pay", "Rent"}) (void)assign_to_group(list, at(payee), 5);
  const std::vector<ListPosition> members = group_members(list, 5);
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(MemorizedEntry::decode(list.entryAt(members[0])).description, "Pay");
  EXPECT_EQ(MemorizedEntry::decode(list.entryAt(members[2])).description, "Water");
  delete_group(list, 5);
  EXPECT_TRUE(group_members(list, 5).empty());
}

// A name of blanks counts as no name, and a frequency alone doesn't keep a group. Group 7 has no
// name or date either, but its one member keeps it defined.
TEST_F(Groups, AGroupLeftWithoutMembersNameOrDateIsUndefinedAgain) {
  describe_group(list, 6, "   ", GroupFrequency::Weekly, 0);
  finish_assignment(list, 6);
  EXPECT_EQ(list.group(6), TransactionGroup::unused());
  describe_group(list, 7, "", GroupFrequency::None, 0);
  (void)assign_to_group(list, at("Pay"), 7);
  finish_assignment(list, 7);
  EXPECT_TRUE(list.group(7).defined);
}

TEST_F(Groups, AdvancingStoresTheNextDateOrKeepsThePastLastOne) {
  describe_group(list, 1, "Rent", GroupFrequency::Monthly, d(2027, 1, 31));
  EXPECT_EQ(advance_stored_group(list, 1), GroupAdvance::Advanced);
  // February 2027 has no 31st, so the date falls on the last day of the month.
  EXPECT_EQ(list.group(1).nextDate, d(2027, 2, 28));
  EXPECT_EQ(list.groupDueDate(), d(2027, 2, 28));
  // A year on would be March 1, 2028, which is past the last date, so the stored date stays.
  describe_group(list, 2, "Late", GroupFrequency::Annually, d(2027, 3, 1));
  EXPECT_EQ(advance_stored_group(list, 2), GroupAdvance::PastLastDate);
  EXPECT_EQ(list.group(2).nextDate, d(2027, 3, 1));
}

// After the number come the name padded to 20, the size right-aligned in four places, the
// frequency and the date. An unused group ends after its name column.
TEST(GroupListLine, ShowsSizeFrequencyAndDateInTheirColumns) {
  const TransactionGroup bills{.name = "Monthly bills",
                               .size = 3,
                               .frequency = GroupFrequency::Monthly,
                               .defined = true,
                               .nextDate = make_packed_date(2027, 1, 4)};
  EXPECT_EQ(group_list_line(bills, 2), "2 Monthly bills           3 Monthly          1/ 4/27 (Monday)");
  EXPECT_EQ(group_list_line(TransactionGroup::unused(), 9), "9 <unused>            ");
  TransactionGroup big = bills;
  // Five digits don't fit the four places, so stars stand in for them. The next date of 0 set
  // below leaves the date out.
  big.size = 10000;
  big.nextDate = 0;
  big.name = std::string(20, '\xdb');
  EXPECT_EQ(group_list_line(big, 1), "1 " + std::string(20, '\xdb') + " **** Monthly");
}

}  // namespace
}  // namespace kestril
