// The byte layouts of memorized list entries and transaction groups.
#include <gtest/gtest.h>

#include "storage/memorized_list_entries.h"
#include "storage/memorized_list_group.h"
#include "tests/storage/memorized_list_fixture.h"

namespace kestril::test {
namespace {

// Each part can be counted: a two-byte header word, a four-byte budget, one flags byte, two
// zero-ended texts and the header word again, 2 + 4 + 1 + 5 + 13 + 2 = 27 = 0x1B. Encoding drops
// the trailing blanks of both texts, so decoding cannot give them back.
TEST(MemorizedListLayout, CategoryEntryBytes) {
  const CategoryEntry rent{.budget = 12345, .reportFlag = true, .name = "Rent   ", .description = "Monthly rent  "};
  // The explicit lengths keep the zero byte that ends each text; a string built from the literal
  // alone would stop before it.
  const Bytes expected = Bytes{0x1B, 0x08, 0x39, 0x30, 0x00, 0x00, 0x02} + bytesOf(std::string("Rent\0", 5)) +
                         bytesOf(std::string("Monthly rent\0", 13)) + Bytes{0x1B, 0x08};
  EXPECT_EQ(rent.encode(), expected);
  const CategoryEntry decoded = CategoryEntry::decode(expected);
  EXPECT_EQ(decoded.name, "Rent");
  EXPECT_EQ(decoded.description, "Monthly rent");
  EXPECT_EQ(decoded.budget, 12345);
  EXPECT_TRUE(decoded.reportFlag);
}

// Both flags are kept, so that editing a category's description keeps them.
TEST(MemorizedListLayout, CategoryFlagBits) {
  const struct {
    bool report, budget;
    std::uint8_t byte;
  } cases[] = {{false, false, 0x00}, {false, true, 0x01}, {true, false, 0x02}, {true, true, 0x03}};
  for (const auto& c : cases) {
    const CategoryEntry entry{.reportFlag = c.report, .budgetInclude = c.budget, .name = "Auto"};
    const Bytes bytes = entry.encode();
    // The flags byte comes after the header word and the budget, hence index 6. Bit 0 is the
    // budget flag and bit 1 the report flag.
    EXPECT_EQ(bytes[6], c.byte);
    EXPECT_EQ(CategoryEntry::decode(bytes), entry);
  }
}

// An absent description still takes its ending zero byte: 2 + 4 + 1 + 5 + 1 + 2 = 15 = 0x0F for a
// name of four letters.
TEST(MemorizedListLayout, CategoryWithoutDescriptionIsElevenBytesPlusName) {
  const Bytes bytes = CategoryEntry{.name = "Auto"}.encode();
  EXPECT_EQ(bytes, (Bytes{0x0F, 0x08, 0, 0, 0, 0, 0} + bytesOf(std::string("Auto\0\0", 6)) + Bytes{0x0F, 0x08}));
}

// A name keeps 15 characters and a description 25, so the longest category entry has 11 + 15 + 25
// = 51 bytes.
TEST(MemorizedListLayout, CategoryTextsAreCutToTheirWidths) {
  const CategoryEntry decoded = CategoryEntry::decode(
      CategoryEntry{.name = "Household supplies", .description = "Everything bought for the house"}.encode());
  EXPECT_EQ(decoded.name, "Household suppl");
  EXPECT_EQ(decoded.description, "Everything bought for the");
}

// Uses the optional parts together, an address and two splits, and ends one text of each sort in
// blanks (description, last address line, second split memo) so that trimming is tried in all of
// these places.
MemorizedEntry rentCheck() {
  return {.group = 3,
          .type = MemorizedType::Check,
          .cleared = true,
          .amount = -12500,
          .description = "Rent  ",
          .memo = "June",
          .address = std::array<std::string, 6>{"Jo Smith", "Thanks", "1 Main St", "", "", "   "},
          .splits = {{.state = 0, .amount = -10000, .memo = "@Rent"}, {.state = 1, .amount = -2500, .memo = "@Fees "}}};
}

TEST(MemorizedListLayout, MemorizedEntryBytes) {
  // The flags word 0x11D3 is 0x1000 for the address, 0x0180 for two splits, 0x50 for a cleared
  // check and 3 for the group. The length is 9 + 10 + 29 + 11 + 11 + 2 = 72 = 0x48. An empty
  // address line still takes one zero byte, so six lines can be read back.
  const Bytes expected = Bytes{0x48, 0x10, 0xD3, 0x11, 0x00, 0x2C, 0xCF, 0xFF, 0xFF} +
                         bytesOf(std::string("Rent\0June\0", 10)) +
                         bytesOf(std::string("Jo Smith\0Thanks\0"
                                             "1 Main St\0\0\0\0",
                                             29)) +
                         Bytes{0x00, 0xF0, 0xD8, 0xFF, 0xFF} + bytesOf(std::string("@Rent\0", 6)) +
                         Bytes{0x01, 0x3C, 0xF6, 0xFF, 0xFF} + bytesOf(std::string("@Fees\0", 6)) + Bytes{0x48, 0x10};
  EXPECT_EQ(rentCheck().encode(), expected);
}

TEST(MemorizedListLayout, MemorizedEntryRoundTrip) {
  // Only the texts that ended in blanks come back different, so the expected entry is the sample
  // with those three trimmed.
  MemorizedEntry expected = rentCheck();
  expected.description = "Rent";
  expected.address->back() = "";
  expected.splits[1].memo = "@Fees";
  EXPECT_EQ(MemorizedEntry::decode(rentCheck().encode()), expected);
}

struct FlagsCase {
  MemorizedEntry entry;
  std::uint16_t flags;
};

TEST(MemorizedListLayout, MemorizedFlags) {
  // The split count is stored less one above a presence bit of 0x80: one line gives 0x0080 and
  // sixteen give 0x0F80, which fills the four count bits.
  const std::vector<MemorizedSplitLine> sixteen(16);
  const FlagsCase cases[] = {
      {{}, 0x0000},
      {{.group = 9}, 0x0009},
      {{.type = MemorizedType::Payment}, 0x0020},
      {{.type = MemorizedType::Deposit, .cleared = true}, 0x0070},
      {{.splits = {{}}}, 0x0080},
      {{.splits = sixteen}, 0x0F80},
      {{.address = std::array<std::string, 6>{}}, 0x1000},
  };
  for (const FlagsCase& c : cases) EXPECT_EQ(c.entry.flags(), c.flags) << "expected " << std::hex << c.flags;
}

// The count field has no value for a seventeenth line, so encoding has to leave it out rather than
// let it run into the address flag.
TEST(MemorizedListLayout, SplitLinesBeyondSixteenAreDropped) {
  const MemorizedEntry entry{.splits = std::vector<MemorizedSplitLine>(17, {.amount = 1, .memo = "x"})};
  EXPECT_EQ(MemorizedEntry::decode(entry.encode()).splits.size(), 16u);
}

TEST(MemorizedListLayout, ShortEntriesDecodeAsEmptyFields) {
  // Only the header and the trailer, yet its flags claim an address and splits.
  EXPECT_EQ(MemorizedEntry::decode(Bytes{0x04, 0x10, 0x04, 0x10}), MemorizedEntry{});
  // Flags 0x1F80 announce an address and sixteen splits, but the trailer already starts at byte 5.
  // Decoding must not read past the entry; it still yields the announced parts, with empty
  // contents.
  const Bytes claimsMore{0x07, 0x10, 0x80, 0x1F, 0x00, 0x07, 0x10};
  const MemorizedEntry decoded = MemorizedEntry::decode(claimsMore);
  EXPECT_TRUE(decoded.address.has_value());
  EXPECT_EQ(decoded.splits.size(), 16u);
  EXPECT_EQ(entry_name(claimsMore), "");
  EXPECT_EQ(CategoryEntry::decode(Bytes{0x04, 0x08, 0x04, 0x08}), CategoryEntry{});
}

TEST(MemorizedListLayout, SortKeys) {
  EXPECT_EQ(entry_name(categoryBytes("Utilities", "Power")), "Utilities");
  EXPECT_EQ(entry_name(memorizedBytes("City Power", "Bill")), "City Power");
  EXPECT_EQ(entry_memo(memorizedBytes("City Power", "Bill")), "Bill");
}

TEST(MemorizedListLayout, TransactionGroupBytes) {
  const TransactionGroup bills{.name = "Bills",
                               .size = 0x0102,
                               .frequency = GroupFrequency::TwiceAMonth,
                               .firstDay = 5,
                               .secondDay = 19,
                               .defined = true,
                               .nextDate = make_packed_date(2026, 12, 31)};
  // The filler 0xEE would show up in the comparison if encoding left a byte of the record
  // unwritten.
  Bytes record(28, 0xEE);
  bills.encode(record);
  // The date packs as (126 << 9) + (12 << 5) + 31 = 0xFD9F, with years counted from 1900 and the
  // low byte stored first.
  EXPECT_EQ(record, bytesOf("Bills               ") + Bytes({0x02, 0x01, 0x03, 0x05, 0x13, 0x01, 0x9F, 0xFD}));
  TransactionGroup expected = bills;
  // Unlike the texts of entries, a group's name keeps its padding to 20 characters when decoded.
  expected.name = "Bills               ";
  EXPECT_EQ(TransactionGroup::decode(record), expected);
}

TEST(MemorizedListLayout, UnusedGroupBytes) {
  Bytes record(28, 0xEE);
  TransactionGroup::unused().encode(record);
  EXPECT_EQ(record, bytesOf("<unused>            ") + Bytes(8, 0));
}

TEST(MemorizedListLayout, EntryHeaderWord) {
  // The header word is the kind times 0x800 plus the length: 0x0800 + 51 = 0x0833 and 0x1000 + 889
  // = 0x1379. A length of 0x800 or more would spill into the kind.
  EXPECT_EQ(make_entry_header(EntryKind::Category, 51), 0x0833);
  EXPECT_EQ(make_entry_header(EntryKind::Memorized, 889), 0x1379);
  EXPECT_EQ(entry_length_of(0x1379), 889u);
  EXPECT_EQ(entry_kind_of(0x1379), 2u);
}

}  // namespace
}  // namespace kestril::test
