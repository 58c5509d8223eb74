// The speedup index on its own: placing, moving and removing entries,
// finding a record's entry, and the file image.
#include "storage/speedup_index.h"

#include <gtest/gtest.h>

#include "storage/change_clock.h"

namespace kestril {
namespace {

// The tests use offsets from kDay - 2 to kDay + 10; in the index it is their order that counts.
constexpr PackedDate kDay = make_packed_date(2026, 10, 5);

// Index entries hold record, date and flags but no check number, so the numbers map plays the part
// of the transaction records. Positions count from 1.
class SpeedupIndexTest : public ::testing::Test {
 public:
  SpeedupIndexTest() { index.reset(40); }
  // Appends an entry for record `record` with check number `number` (0: none).
  void add(std::uint16_t record, PackedDate date, std::uint32_t number) {
    // A gap at entryCount() + 1 raises the count, so entryAt(entryCount()) below is the new, last
    // entry. Nothing is sorted here: tests must add in date order for the searches to work.
    ASSERT_TRUE(index.openGap(index.entryCount() + 1));
    index.entryAt(index.entryCount()) = {record, -1, date, 0x01};
    numbers[record] = number;
  }
  // The current argument is the position of an entry being re-placed, 0 for a new one. The lambda
  // looks up the check number at a position through that entry's record number.
  std::size_t place(PackedDate date, const char* number, std::size_t current = 0) {
    return index.insertPosition(date, number, current,
                                [this](std::size_t p) { return numbers[index.entryAt(p).entryRecord]; });
  }
  std::vector<std::uint16_t> records() const {
    std::vector<std::uint16_t> result;
    for (std::size_t i = 1; i <= index.entryCount(); ++i) result.push_back(index.entryAt(i).entryRecord);
    return result;
  }
  SpeedupIndex index;
  std::map<std::uint16_t, std::uint32_t> numbers;
};

TEST_F(SpeedupIndexTest, InsertPositionsAroundADayOfChecks) {
  EXPECT_EQ(place(kDay, "101"), 1u);
  // Positions now: 1 the day before, 2 check 101, 3 check 103, 4 no number, 5 the day after. A
  // number equal to 0 does not count as higher, so 104 passes position 4 and lands at 5.
  add(1, kDay - 1, 0);
  add(2, kDay, 101);
  add(3, kDay, 103);
  add(4, kDay, 0);
  add(5, kDay + 1, 0);
  EXPECT_EQ(place(kDay - 2, ""), 1u);
  EXPECT_EQ(place(kDay + 5, ""), 6u);
  EXPECT_EQ(place(kDay, ""), 5u);     // after all of its day
  EXPECT_EQ(place(kDay, "102"), 3u);  // before the first higher check
  EXPECT_EQ(place(kDay, "104"), 5u);  // no higher check: after the day's run
  EXPECT_EQ(place(kDay, "100"), 2u);
  EXPECT_EQ(place(kDay, "102", 3), 3u);  // already where it may stay
  // The answer is counted with the entry still at 2; once it is taken out, the place before the
  // next day is 4.
  EXPECT_EQ(place(kDay, "105", 2), 5u);  // moves past the lower numbers
}

TEST_F(SpeedupIndexTest, MovingAndRemovingEntries) {
  for (std::uint16_t r = 1; r <= 5; ++r) add(r, kDay, 0);
  // The target is an insert position counted before the entry is taken out: moving 1 to 4 puts it
  // before record 4, which is position 3 afterwards. Moving towards the front needs no such
  // correction, and moving 2 to 3 changes nothing.
  EXPECT_EQ(index.moveEntry(1, 4), 3u);
  EXPECT_EQ(records(), (std::vector<std::uint16_t>{2, 3, 1, 4, 5}));
  EXPECT_EQ(index.moveEntry(5, 1), 1u);
  EXPECT_EQ(records(), (std::vector<std::uint16_t>{5, 2, 3, 1, 4}));
  EXPECT_EQ(index.moveEntry(2, 3), 2u);
  index.removeEntry(2);
  EXPECT_EQ(records(), (std::vector<std::uint16_t>{5, 3, 1, 4}));
  // Removal closes the gap, and the place freed behind the last of the four entries becomes
  // filler.
  EXPECT_TRUE(index.entryAt(5).isFiller());
  EXPECT_TRUE(index.changed());
  EXPECT_EQ(index.lowestChanged(), 1u);
}

TEST_F(SpeedupIndexTest, AFullIndexRefusesAGap) {
  // A size of 3 has room for two entries, so the third gap is refused.
  index.reset(3);
  EXPECT_TRUE(index.openGap(1));
  EXPECT_TRUE(index.openGap(1));
  EXPECT_FALSE(index.openGap(1));
}

TEST_F(SpeedupIndexTest, FindingARecordsEntryByDateAndNumber) {
  // With r / 3, up to three records share a date: 15, 16 and 17 fall on kDay + 5. The date finds
  // the run, and the number must pick the entry within it.
  for (std::uint16_t r = 1; r <= 30; ++r) add(r, static_cast<PackedDate>(kDay + r / 3), 0);
  index.entryAt(17).entryFlags |= kInCacheBit;
  index.entryAt(17).entryRecord = 4;  // a cache slot
  EXPECT_EQ(index.findEntry(index.entryAt(20).entryDate, 20, false), 20u);
  EXPECT_EQ(index.findEntry(index.entryAt(17).entryDate, 4, true), 17u);
  // For an entry in the cache entryRecord is a slot, so slot 4 must not be taken for record 4,
  // which lies on kDay + 1.
  EXPECT_EQ(index.findEntry(index.entryAt(17).entryDate, 4, false), 0u);
  EXPECT_EQ(index.findEntry(kDay, 99, false), 0u);
}

TEST_F(SpeedupIndexTest, TheSavedEntriesTakeRecordNumbersBackAndMarkSurplusAsFiller) {
  add(7, kDay, 0);
  add(8, kDay, 0);
  add(9, kDay, 0);
  // The file is said to hold three entries already. After one is removed, three must still be
  // saved, or the old third entry would stay in the file.
  index.setFileEntryCount(3);
  index.entryAt(2).entryFlags |= kInCacheBit;
  index.entryAt(2).entryRecord = 0;  // slot 0 holds record 8
  index.removeEntry(3);
  ASSERT_EQ(index.savedEntryCount(), 3u);
  const auto header = speedupFileHeader(0xA1B2C3D4);
  std::vector<std::uint8_t> image(header.begin(), header.end());
  // The header takes the space of one entry, then come the three saved ones, each 9 bytes.
  image.resize(4 * kIndexEntrySize);
  index.encodeSavedEntries(1, std::span(image).subspan(kIndexEntrySize),
                           [](std::uint16_t slot) { return static_cast<std::uint16_t>(slot + 8); });
  EXPECT_EQ(speedupFileStamp(image), 0xA1B2C3D4u);
  for (std::size_t i = 4; i < 9; ++i) EXPECT_EQ(image[i], 0);
  EXPECT_EQ(decodeIndexEntry(std::span(image).subspan(9)), (IndexEntry{7, -1, kDay, 0x01}));
  // The entry from slot 0 is saved as record 0 + 8 = 8 and without its in-cache bit, since slots
  // mean nothing once the account is closed.
  EXPECT_EQ(decodeIndexEntry(std::span(image).subspan(18)), (IndexEntry{8, -1, kDay, 0x01}));
  EXPECT_TRUE(decodeIndexEntry(std::span(image).subspan(27)).isFiller());
  SpeedupIndex loaded;
  loaded.reset(10);
  EXPECT_EQ(loaded.load(image, 9), IndexStatus::Current);
  // Filler counts towards the entries in the file but not towards those in use.
  EXPECT_EQ(loaded.entryCount(), 2u);
  EXPECT_EQ(loaded.fileEntryCount(), 3u);
}

TEST(ChangeClock, StampsNeverRepeatAndKeepBit31Clear) {
  ChangeClock clock(1'700'000'000, 100'000);
  const ChangeStamp first = clock.next(100'000);
  // 1,700,000,000 * 19 is 32,300,000,000, and the remainder is 300,000,000. Later stamps follow
  // the timer, so 10 ticks add 10; when it stalls or runs back, the last stamp plus 1 is given.
  EXPECT_EQ(first, static_cast<ChangeStamp>((1'700'000'000LL * 19) % 1'000'000'000));
  EXPECT_EQ(clock.next(100'010), first + 10);
  EXPECT_EQ(clock.next(100'010), first + 11);  // a stalled timer
  EXPECT_EQ(clock.next(5), first + 12);        // past midnight
  ChangeClock early(0, 10);
  // A start time of 0 makes the product 0, and the stamp then comes from the timer: 997 * 10 =
  // 9970.
  EXPECT_EQ(early.next(10), 997u * 10);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(clock.next(200'000 + i) & kRebuildStampBit, 0u);
}

}  // namespace
}  // namespace kestril
