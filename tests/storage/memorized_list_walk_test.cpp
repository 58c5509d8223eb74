// Finding and stepping through the entries of one kind.
#include <gtest/gtest.h>

#include "tests/storage/memorized_list_fixture.h"

namespace kestril::test {
namespace {

// @Auto, Bank, @Food, Rent/April, Rent/June, @Rent, interleaved.
class MemorizedListWalk : public ::testing::Test {
 protected:
  // Entries vary in length, so their byte offsets are gathered by adding each entry's size until
  // the terminator. The tests then name entries by index 0 to 5 in the order given above.
  MemorizedListWalk()
      : list(checkedList(
            listImage({categoryBytes("Auto"), memorizedBytes("Bank"), categoryBytes("Food"),
                       memorizedBytes("Rent", "April"), memorizedBytes("Rent", "June"), categoryBytes("Rent")}))) {
    for (ListPosition p = kFirstEntryOffset; p != list.terminator(); p += list.entryAt(p).size())
      positions.push_back(p);
  }
  std::string nameAt(std::optional<ListPosition> p) const {
    return p ? std::string(entry_name(list.entryAt(*p))) : "(none)";
  }

  MemorizedList list;
  std::vector<ListPosition> positions;
};

TEST_F(MemorizedListWalk, FirstAndLastOfEachKind) {
  EXPECT_EQ(list.firstListEntry(EntryKind::Category), positions[0]);
  EXPECT_EQ(list.lastListEntry(EntryKind::Category), positions[5]);
  EXPECT_EQ(list.firstListEntry(EntryKind::Memorized), positions[1]);
  EXPECT_EQ(list.lastListEntry(EntryKind::Memorized), positions[4]);
}

// A step passes over entries of the other kind without counting them, and running off either end
// gives none instead of stopping at the last match. A count of 0 stays on an entry of the kind,
// but otherwise moves forward to the next: from @Auto to Bank, and from the final @Rent to
// nothing.
TEST_F(MemorizedListWalk, StepCountsOnlyEntriesOfTheKind) {
  struct Case {
    std::size_t from;
    int count;
    EntryKind kind;
    std::optional<std::size_t> to;
  };
  const Case cases[] = {
      {0, 1, EntryKind::Category, 2},    {0, 2, EntryKind::Category, 5},   {0, 3, EntryKind::Category, {}},
      {5, -2, EntryKind::Category, 0},   {5, -3, EntryKind::Category, {}}, {0, 0, EntryKind::Category, 0},
      {0, 0, EntryKind::Memorized, 1},   {5, 0, EntryKind::Memorized, {}}, {4, -2, EntryKind::Memorized, 1},
      {2, 1, EntryKind::Memorized, 3},   {2, -1, EntryKind::Memorized, 1}, {1, 3, EntryKind::Memorized, {}},
      {4, -3, EntryKind::Memorized, {}},
  };
  for (const Case& c : cases) {
    const auto expected = c.to ? std::optional<ListPosition>(positions[*c.to]) : std::nullopt;
    EXPECT_EQ(list.stepListEntry(positions[c.from], c.count, c.kind), expected)
        << "from entry " << c.from << " by " << c.count << " kind " << static_cast<int>(c.kind);
  }
}

// Case and leading blanks do not matter, and the ordinal counts entries of the wanted kind only,
// from 0. "Fox" lands on @Rent, the third category, so its ordinal is 2. A name beyond all
// entries, such as "Zebra", gives the last of the kind, and of two equal names the first is found.
TEST_F(MemorizedListWalk, FindGivesTheFirstEqualOrGreaterAndItsOrdinal) {
  struct Case {
    std::string name;
    EntryKind kind;
    std::size_t at;
    int ordinal;
  };
  const Case cases[] = {
      {"", EntryKind::Category, 0, 0},       {"   food", EntryKind::Category, 2, 1},
      {"Fox", EntryKind::Category, 5, 2},    {"Zebra", EntryKind::Category, 5, 2},
      {"rent", EntryKind::Memorized, 3, 1},  {"Bam", EntryKind::Memorized, 1, 0},
      {"Zebra", EntryKind::Memorized, 4, 2},
  };
  for (const Case& c : cases) {
    const ListFind found = list.findListEntry(c.name, c.kind);
    EXPECT_EQ(found.position, positions[c.at]) << c.name;
    EXPECT_EQ(found.ordinal, c.ordinal) << c.name;
  }
}

TEST(MemorizedListWalkEmpty, NothingOfAKindGivesNone) {
  const MemorizedList empty = checkedList(emptyListImage());
  EXPECT_EQ(empty.firstListEntry(EntryKind::Category), std::nullopt);
  EXPECT_EQ(empty.lastListEntry(EntryKind::Memorized), std::nullopt);
  const ListFind found = empty.findListEntry("Rent", EntryKind::Memorized);
  EXPECT_EQ(found.position, std::nullopt);
  // Ordinal 0 is a real entry, so finding nothing has to be told apart by -1.
  EXPECT_EQ(found.ordinal, -1);
}

TEST(MemorizedListWalkEmpty, OnlyCategoriesGivesNoLastMemorizedWithoutReadingTheGroups) {
  MemorizedList list = checkedList(listImage({categoryBytes("Auto"), categoryBytes("Food")}));
  // Group 9's date ends at byte 253: read as a trailer it would claim an entry.
  TransactionGroup last = TransactionGroup::unused();
  // This date packs to 0xF021, so byte 253 becomes 0xF0. Together with the zero at byte 254 it
  // would read as the word 0x00F0, a length of 240, if the backward walk did not stop at the first
  // entry.
  last.nextDate = make_packed_date(2020, 1, 1);
  list.setGroup(9, last);
  EXPECT_EQ(list.lastListEntry(EntryKind::Memorized), std::nullopt);
  EXPECT_EQ(list.lastListEntry(EntryKind::Category), kFirstEntryOffset + categoryBytes("Auto").size());
}

}  // namespace
}  // namespace kestril::test
