// Checking and repairing a loaded memorized list image.
#include <gtest/gtest.h>

#include "tests/storage/memorized_list_fixture.h"

namespace kestril::test {
namespace {

// Runs sound and damaged list images through the check and compares the bytes that remain. The
// damage cases derive from one sound image of three entries, by cutting it short or overwriting
// single bytes, and also state the repair to be reported. A broken entry ends the list there and
// keeps what came before, while a zero length too early or a used size below 256 empties it. The
// later tests show what the check leaves alone, such as the order of entries, and what it
// recomputes.
Bytes imageOf(const MemorizedList& list) { return Bytes(list.image().begin(), list.image().end()); }

Bytes first(const Bytes& bytes, std::size_t count) { return Bytes(bytes.begin(), bytes.begin() + count); }

const Bytes kAuto = categoryBytes("Auto", "Car costs");
const Bytes kRent = memorizedBytes("Rent", "June");
const Bytes kZoo = categoryBytes("Zoo");

struct DamageCase {
  std::string what;
  Bytes loaded;  // the usedSize bytes read from the file
  ListRepair repair;
  Bytes checked;  // the image after the check
};

// Takes the image by value, so the cases can share one sound original. The offset must lie inside
// the image, since it is not checked.
Bytes withByte(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

std::vector<DamageCase> damageCases() {
  const Bytes three = listImage({kAuto, kRent, kZoo});
  // Entries lie end to end, so adding sizes gives their offsets. An entry starts with its header
  // and ends with its trailer, so zooAt - 1 is the last byte of Rent and rentAt - 2 lies in the
  // trailer of Auto.
  const std::size_t rentAt = kFirstEntryOffset + kAuto.size();
  const std::size_t zooAt = rentAt + kRent.size();
  return {
      {"sound", three, ListRepair::None, three},
      {"empty file", {}, ListRepair::Initialised, emptyListImage()},
      {"garbage terminator byte", withByte(three, three.size() - 1, 0xAB), ListRepair::None, three},
      {"truncated inside an entry", first(three, rentAt + 6), ListRepair::Cut, listImage({kAuto})},
      {"truncated at the trailer", first(three, zooAt - 1), ListRepair::Cut, listImage({kAuto})},
      {"bad trailer", withByte(three, zooAt - 1, 0x11), ListRepair::Cut, listImage({kAuto})},
      {"header claims too much", withByte(three, rentAt + 1, 0x17), ListRepair::Cut, listImage({kAuto})},
      {"bad trailer of the first entry", withByte(three, rentAt - 2, 0), ListRepair::Cut, listImage({})},
      {"zero length before the end", withByte(withByte(three, rentAt, 0), rentAt + 1, 0), ListRepair::Emptied,
       emptyListImage()},
      {"used size below 256", first(three, 100), ListRepair::Emptied, emptyListImage()},
      {"used size 255", first(three, 255), ListRepair::Emptied, emptyListImage()},
  };
}

TEST(MemorizedListCheck, DamagedImages) {
  for (const DamageCase& c : damageCases()) {
    MemorizedList list(4000);
    const auto area = list.loadArea(static_cast<std::uint16_t>(c.loaded.size()));
    // The area has to be filled before check() runs, because the check judges and repairs these
    // bytes in place.
    std::copy(c.loaded.begin(), c.loaded.end(), area.begin());
    EXPECT_EQ(list.check(), c.repair) << c.what;
    EXPECT_EQ(imageOf(list), c.checked) << c.what;
    // A garbage terminator is set right again but reported as None, so it does not mark the list
    // as changed.
    EXPECT_EQ(list.changed(), c.repair != ListRepair::None) << c.what;
  }
}

TEST(MemorizedListCheck, UnsortedEntriesAreKeptAndStayUsable) {
  const Bytes unsorted = listImage({kZoo, memorizedBytes("Rent"), kAuto, memorizedBytes("Bank")});
  MemorizedList list = checkedList(unsorted);
  EXPECT_EQ(imageOf(list), unsorted);
  EXPECT_FALSE(list.changed());
  // The search stops at the first category not less than the name, here Zoo. The result is where
  // Auto would belong, not the Auto entry further down.
  EXPECT_EQ(list.findListEntry("Auto", EntryKind::Category).position, kFirstEntryOffset);
  const auto food = list.insertListEntry(categoryBytes("Food"));
  ASSERT_TRUE(food);
  EXPECT_EQ(*food, kFirstEntryOffset);  // before Zoo, the first greater one
  // From Food two steps over categories pass Zoo and reach Auto, the last one; the memorized Rent
  // between them is not counted.
  EXPECT_EQ(list.stepListEntry(*food, 2, EntryKind::Category), list.lastListEntry(EntryKind::Category));
}

TEST(MemorizedListCheck, SpareByteIsClearedAndTheGroupDueDateRecomputed) {
  Bytes image = listImage({kAuto});
  image[kSpareByteOffset] = 0x5A;
  image[0] = 0x12;  // a stale due date
  Bytes group(28);
  TransactionGroup{.name = "Bills", .defined = true, .nextDate = make_packed_date(2027, 12, 31)}.encode(group);
  // Groups count from 1 and take 28 bytes each after the two-byte due date, so this offset is
  // group 5.
  std::copy(group.begin(), group.end(), image.begin() + 2 + 28 * 4);
  const MemorizedList list = checkedList(image);
  EXPECT_EQ(list.image()[kSpareByteOffset], 0);
  EXPECT_EQ(list.groupDueDate(), make_packed_date(2027, 12, 31));
  EXPECT_EQ(list.group(5).name, "Bills               ");
}

TEST(MemorizedListCheck, EmptiedListLosesItsGroupsToo) {
  // The 200 bytes still hold group 1 whole, at offsets 2 to 29, yet it is dropped because the used
  // size is below 256.
  Bytes image = first(listImage({kAuto}), 200);
  Bytes group(28);
  TransactionGroup{.name = "Bills", .defined = true}.encode(group);
  std::copy(group.begin(), group.end(), image.begin() + 2);
  const MemorizedList list = checkedList(image);
  EXPECT_EQ(list.group(1), TransactionGroup::unused());
}

}  // namespace
}  // namespace kestril::test
