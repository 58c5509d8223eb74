// Sorted insert and remove on the memorized list image.
#include <gtest/gtest.h>

#include "tests/storage/memorized_list_fixture.h"

namespace kestril::test {
namespace {

// The sort keys of the entries in list order, "@" marking @Categories.
std::vector<std::string> keysInOrder(const MemorizedList& list) {
  std::vector<std::string> keys;
  // In an empty list the terminator stands at the first entry offset, so the loop does not run.
  // Otherwise the sizes must lead exactly onto the terminator, or the walk would run past it.
  for (ListPosition p = kFirstEntryOffset; p != list.terminator(); p += list.entryAt(p).size()) {
    const auto entry = list.entryAt(p);
    if (list.kindAt(p) == EntryKind::Category)
      keys.push_back("@" + std::string(entry_name(entry)));
    else
      keys.push_back(std::string(entry_name(entry)) + "/" + std::string(entry_memo(entry)));
  }
  return keys;
}

// An insert looks for the first greater entry of its own kind and goes before it, or at the end if
// there is none. Rent therefore lands behind Landlord/June, and Auto goes directly before Rent,
// behind the memorized entries. Case is ignored: by byte value "city power" would sort after
// "Landlord".
TEST(MemorizedListEdit, InsertKeepsEachKindSortedAndInterleavesInInsertionOrder) {
  MemorizedList list = checkedList(emptyListImage());
  ASSERT_TRUE(list.insertListEntry(memorizedBytes("Landlord", "June")));
  ASSERT_TRUE(list.insertListEntry(categoryBytes("Rent")));
  ASSERT_TRUE(list.insertListEntry(memorizedBytes("city power", "Bill")));
  ASSERT_TRUE(list.insertListEntry(categoryBytes("Auto")));
  ASSERT_TRUE(list.insertListEntry(memorizedBytes("Landlord", "April")));
  // Named after all existing ones: at the very end, after the memorized ones.
  ASSERT_TRUE(list.insertListEntry(categoryBytes("Utilities")));
  EXPECT_EQ(keysInOrder(list), (std::vector<std::string>{"city power/Bill", "Landlord/April", "Landlord/June", "@Auto",
                                                         "@Rent", "@Utilities"}));
  EXPECT_TRUE(list.changed());
}

TEST(MemorizedListEdit, InsertMovesTheTerminatorAndUsedSize) {
  MemorizedList list = checkedList(emptyListImage());
  const Bytes auto_ = categoryBytes("Auto");
  EXPECT_EQ(list.insertListEntry(auto_), kFirstEntryOffset);
  // The 256 bytes of an empty list already include the terminator, so an insert adds just the
  // entry's length: 256 + 15 = 271.
  EXPECT_EQ(list.usedSize(), 256 + auto_.size());
  Bytes expected = listImage({auto_});
  EXPECT_EQ(Bytes(list.image().begin(), list.image().end()), expected);
}

// Case and outer blanks do not count in the comparison, so " RENT " with "june" equals "Rent" with
// "June". The group numbers 1 and 2 tell the two apart afterwards. The position in first is out of
// date once the second insert has moved that entry.
TEST(MemorizedListEdit, EqualDescriptionAndMemoGoesBeforeTheExistingEntry) {
  MemorizedList list = checkedList(emptyListImage());
  const auto first = list.insertListEntry(memorizedBytes("Rent", "June", 1));
  const auto second = list.insertListEntry(memorizedBytes(" RENT ", "june", 2));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*second, kFirstEntryOffset);
  EXPECT_EQ(MemorizedEntry::decode(list.entryAt(kFirstEntryOffset)).group, 2);
}

TEST(MemorizedListEdit, InsertFailsWhenTheEntryDoesNotFit) {
  const Bytes entry = categoryBytes("Auto");  // 15 bytes
  // usedSize + length + 1 may reach the capacity but not exceed it.
  MemorizedList roomy = checkedList(emptyListImage(), 256 + entry.size() + 1);
  // The sum is 256 + 15 + 1 = 272, exactly the capacity. The next list has 271, which would equal
  // the new used size but lacks the one byte more, so it refuses and stays untouched.
  EXPECT_TRUE(roomy.insertListEntry(entry));
  MemorizedList tight = checkedList(emptyListImage(), 256 + entry.size());
  EXPECT_FALSE(tight.insertListEntry(entry));
  EXPECT_EQ(Bytes(tight.image().begin(), tight.image().end()), emptyListImage());
  EXPECT_FALSE(tight.changed());
}

struct GrowthCase {
  std::size_t mostUsed;  // what the growth rule allows
  bool inserted, longerReplaced, shorterReplaced;
};

// Beside the buffer the growth rule decides what the list may grow to; a
// change that does not grow it always fits. A list with Rent (24 bytes,
// used size 280): Auto takes it to 295, a longer Rent to 285, a shorter
// one to 271.
TEST(MemorizedListEdit, TheGrowthRuleRefusesWhatWouldGrowTheListPastIt) {
  // At 295 even Auto fits exactly. At 285 Auto is refused but the longer Rent just fits, and at
  // 280 the longer one is refused too. At 0 the shorter Rent still passes with 271, because the
  // rule is not applied to a change that does not grow the list.
  for (const GrowthCase& c : {GrowthCase{295, true, true, true}, GrowthCase{285, false, true, true},
                              GrowthCase{280, false, false, true}, GrowthCase{0, false, false, true}}) {
    // Builds a new list for each attempt, so that an accepted change does not alter the used size
    // the next attempt starts from.
    const auto limitedList = [&c] {
      MemorizedList list = checkedList(listImage({categoryBytes("Rent", "Apartment")}));
      list.limitGrowth([&c](std::size_t usedSize) { return usedSize <= c.mostUsed; });
      return list;
    };
    EXPECT_EQ(limitedList().insertListEntry(categoryBytes("Auto")).has_value(), c.inserted) << c.mostUsed;
    for (const auto& [description, replaced] :
         {std::pair{"Apartment rent", c.longerReplaced}, std::pair{"", c.shorterReplaced}}) {
      MemorizedList changed = limitedList();
      const Bytes entry = categoryBytes("Rent", description);
      EXPECT_EQ(changed.replaceListEntry(kFirstEntryOffset, entry).has_value(), replaced) << c.mostUsed;
      // After a refusal the image must equal the original list byte for byte, not merely lack the
      // new entry.
      const Bytes expected = listImage({replaced ? entry : categoryBytes("Rent", "Apartment")});
      EXPECT_EQ(Bytes(changed.image().begin(), changed.image().end()), expected) << c.mostUsed << description;
      EXPECT_EQ(changed.changed(), replaced);
    }
  }
}

// A replacement refused leaves the old entry in its group and at its place.
TEST(MemorizedListEdit, ARefusedReplacementKeepsTheOldEntryInItsGroup) {
  MemorizedList list = checkedList(emptyListImage());
  TransactionGroup bills = TransactionGroup::unused();
  // The insert below does not count the entry into its group, so the size is set by hand to match.
  // Had the replacement removed the old entry before finding that the new one is refused, the size
  // would be 0 and the held position lost.
  bills.size = 1;
  list.setGroup(3, bills);
  ASSERT_TRUE(list.insertListEntry(memorizedBytes("Rent", "June", 3)));
  list.holdPosition(kFirstEntryOffset);
  // Setting up the list has marked it as changed; without this the last check could not tell
  // whether the refused replacement did so.
  list.clearChanged();
  const Bytes before(list.image().begin(), list.image().end());
  // The limit is the present used size, so the longer memo "June and July" is too much.
  list.limitGrowth([&before](std::size_t usedSize) { return usedSize <= before.size(); });
  EXPECT_FALSE(list.replaceListEntry(kFirstEntryOffset, memorizedBytes("Rent", "June and July", 3)));
  EXPECT_EQ(Bytes(list.image().begin(), list.image().end()), before);
  EXPECT_EQ(list.group(3).size, 1);
  EXPECT_EQ(list.heldPosition(), kFirstEntryOffset);
  EXPECT_FALSE(list.changed());
}

TEST(MemorizedListEdit, RemoveClosesTheGapAndLowersTheGroupSize) {
  MemorizedList list = checkedList(emptyListImage());
  TransactionGroup bills = TransactionGroup::unused();
  bills.size = 2;
  bills.defined = true;
  list.setGroup(3, bills);
  ASSERT_TRUE(list.insertListEntry(categoryBytes("Auto")));
  // This position stays valid for the removal because Zoo is inserted behind it; an entry inserted
  // before it would shift it.
  const auto rent = list.insertListEntry(memorizedBytes("Rent", "", 3));
  ASSERT_TRUE(list.insertListEntry(categoryBytes("Zoo")));
  list.removeListEntry(*rent);
  EXPECT_EQ(list.group(3).size, 1);
  EXPECT_EQ(keysInOrder(list), (std::vector<std::string>{"@Auto", "@Zoo"}));
  const Bytes expected = listImage({categoryBytes("Auto"), categoryBytes("Zoo")});
  // Compared from the first entry on, since group 3 is still defined in the fixed area and a
  // freshly made image has no such group.
  EXPECT_EQ(Bytes(list.image().begin() + kFirstEntryOffset, list.image().end()),
            Bytes(expected.begin() + kFirstEntryOffset, expected.end()));
  EXPECT_EQ(list.image()[list.terminator()], 0);
}

// The held position belongs to an entry, not to an offset. It moves up by the size of Bank when
// that goes in before Rent, ignores Zinc behind it, and moves back when Bank is removed. Removing
// Rent itself clears it, although Zinc then stands at the same offset.
TEST(MemorizedListEdit, HeldPositionFollowsInsertsAndRemoves) {
  MemorizedList list = checkedList(emptyListImage());
  const Bytes bank = memorizedBytes("Bank");
  ASSERT_TRUE(list.insertListEntry(memorizedBytes("Rent")));
  list.holdPosition(kFirstEntryOffset);
  ASSERT_TRUE(list.insertListEntry(bank));  // before it
  EXPECT_EQ(list.heldPosition(), kFirstEntryOffset + bank.size());
  ASSERT_TRUE(list.insertListEntry(memorizedBytes("Zinc")));  // after it
  EXPECT_EQ(list.heldPosition(), kFirstEntryOffset + bank.size());
  list.removeListEntry(kFirstEntryOffset);
  EXPECT_EQ(list.heldPosition(), kFirstEntryOffset);
  list.removeListEntry(kFirstEntryOffset);
  EXPECT_EQ(list.heldPosition(), std::nullopt);
}

TEST(MemorizedListEdit, MemorizedGroupIsWrittenInPlace) {
  MemorizedList list = checkedList(emptyListImage());
  const auto rent = list.insertListEntry(MemorizedEntry{.type = MemorizedType::Check, .description = "Rent"}.encode());
  // Cleared after the insert, so that the changed mark checked at the end comes from the two
  // setters.
  list.clearChanged();
  list.setMemorizedGroup(*rent, 7);
  list.setMemorizedScratch(*rent, 4);
  const MemorizedEntry decoded = MemorizedEntry::decode(list.entryAt(*rent));
  EXPECT_EQ(decoded.group, 7);
  // The type is read back to show that writing the group and the scratch value leaves the rest of
  // the entry as it was.
  EXPECT_EQ(decoded.type, MemorizedType::Check);
  EXPECT_EQ(decoded.scratch, 4);
  EXPECT_TRUE(list.changed());
}

// Group 4 has the earliest date but is not defined, and group 9 is defined with date 0, which
// counts as no date. That leaves 2027-03-01 and 2026-12-31, of which the second is earlier.
TEST(MemorizedListEdit, GroupDueDateIsTheEarliestDefinedDate) {
  MemorizedList list = checkedList(emptyListImage());
  auto scheduled = [](bool defined, PackedDate date) {
    TransactionGroup g = TransactionGroup::unused();
    g.defined = defined;
    g.nextDate = date;
    return g;
  };
  list.setGroup(1, scheduled(true, make_packed_date(2027, 3, 1)));
  list.setGroup(4, scheduled(false, make_packed_date(2001, 1, 1)));
  list.setGroup(8, scheduled(true, make_packed_date(2026, 12, 31)));
  list.setGroup(9, scheduled(true, 0));
  list.recomputeGroupDueDate();
  EXPECT_EQ(list.groupDueDate(), make_packed_date(2026, 12, 31));
  // The due date fills the first two bytes of the image, low byte first: 0xFD9F is stored as 9F
  // FD.
  EXPECT_EQ(list.image()[0], 0x9F);
  EXPECT_EQ(list.image()[1], 0xFD);
}

}  // namespace
}  // namespace kestril::test
