// Each record written and compared with its layout byte for byte.
#include <gtest/gtest.h>

#include "storage/account_header.h"
#include "storage/address_block.h"
#include "storage/index_entry.h"
#include "storage/split_detail.h"
#include "storage/transaction_record.h"

namespace kestril {
namespace {

// Copies the raw bytes as characters, padding included, so a comparison also checks the fill.
// Bounds are not checked: offset + width must not pass the end of bytes.
std::string textAt(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

// The range is half open: allZero(b, 16, 36) reads bytes 16 to 35 and leaves 36 to its own check.
// An empty range gives true.
bool allZero(std::span<const std::uint8_t> bytes, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

// The bytes of the stamp and the two free-list heads all differ, so a swapped byte order shows:
// 0x12345678 must be stored as 78 56 34 12.
TEST(RecordLayout, AccountHeaderBytes) {
  const AccountHeader header{.changeStamp = 0x12345678,
                             .freePairHead = 0x0102,
                             .lastCheckNumber = -2,
                             .nextPrintCheckNumber = 1001,
                             .voucherChecks = 1,
                             .freeRecordHead = 0xA0B0};
  const RecordBytes b = encodeAccountHeader(header);
  EXPECT_EQ(b[0], 0x78);
  EXPECT_EQ(b[1], 0x56);
  EXPECT_EQ(b[2], 0x34);
  EXPECT_EQ(b[3], 0x12);
  EXPECT_EQ(b[4], 0x02);
  EXPECT_EQ(b[5], 0x01);
  // No field set above supplies bytes 6 and 7, yet both must be nonzero, so the encoder has to
  // write them even though the caller never mentions them.
  EXPECT_EQ(b[6], 0xE3);
  EXPECT_EQ(b[7], 0x17);
  // -2 takes four bytes in two's complement, 0xFFFFFFFE, so FE comes first and three FF follow.
  EXPECT_EQ(b[8], 0xFE);
  EXPECT_EQ(b[9], 0xFF);
  EXPECT_EQ(b[10], 0xFF);
  EXPECT_EQ(b[11], 0xFF);
  EXPECT_EQ(b[12], 0xE9);
  EXPECT_EQ(b[13], 0x03);
  EXPECT_EQ(b[14], 0);
  EXPECT_EQ(b[15], 0);
  EXPECT_TRUE(allZero(b, 16, 36));
  EXPECT_EQ(b[36], 1);
  EXPECT_EQ(b[37], 0);
  // With bytes 16 to 37 checked above, this leaves no gap before the free record head at 93, so a
  // stray write between fields is caught.
  EXPECT_TRUE(allZero(b, 38, 93));
  EXPECT_EQ(b[93], 0xB0);
  EXPECT_EQ(b[94], 0xA0);
  EXPECT_EQ(b[95], 0);
  EXPECT_EQ(decodeAccountHeader(b), header);
}

TEST(RecordLayout, TransactionRecordBytes) {
  TransactionRecord t{.flags = 0x91,
                      .amount = -123456,
                      .date = make_packed_date(2027, 12, 31),
                      .checkNumber = "1234",
                      .payee = "Corner Grocery",
                      .memo = "@Food",
                      .splitCount = 3,
                      .firstSplitRecord = 0x0203,
                      .addressRecord = 0x0405,
                      .nextFree = 0x0607,
                      .recordNumber = 0x0809};
  const RecordBytes b = encodeTransaction(t);
  EXPECT_EQ(b[0], 0x91);
  // The amount starts at the odd offset 1, right after the flags, so it can't be read by
  // overlaying an aligned integer. -123456 is 0xFFFE1DC0, stored as C0 1D FE FF.
  EXPECT_EQ(b[1], 0xC0);
  EXPECT_EQ(b[2], 0x1D);
  EXPECT_EQ(b[3], 0xFE);
  EXPECT_EQ(b[4], 0xFF);
  // The year counts from 1900 and is shifted by 9 bits, the month by 5: 127 * 512 + 12 * 32 + 31 =
  // 65439, which is 0xFF9F.
  EXPECT_EQ(b[5], 0x9F);
  EXPECT_EQ(b[6], 0xFF);
  EXPECT_EQ(textAt(b, 7, 5), "1234 ");
  EXPECT_EQ(textAt(b, 12, 40), "Corner Grocery" + std::string(26, ' '));
  EXPECT_EQ(textAt(b, 52, 31), "@Food" + std::string(26, ' '));
  EXPECT_EQ(b[83], 3);
  EXPECT_EQ(b[84], 0);
  EXPECT_EQ(b[85], 0x03);
  EXPECT_EQ(b[86], 0x02);
  EXPECT_EQ(b[87], 0x05);
  EXPECT_EQ(b[88], 0x04);
  EXPECT_EQ(b[89], 0x07);
  EXPECT_EQ(b[90], 0x06);
  // Byte 91 differs by record kind: 1 for a transaction, 2 in both records of an address block, 3
  // for a split detail.
  EXPECT_EQ(b[91], 1);
  EXPECT_EQ(b[92], 0);
  EXPECT_EQ(b[93], 0);
  EXPECT_EQ(b[94], 0x09);
  EXPECT_EQ(b[95], 0x08);
  const TransactionRecord back = decodeTransaction(b);
  // Decoding keeps the padding: the 14 characters written come back as 40. That is why single
  // fields are compared here and not the whole record with t.
  EXPECT_EQ(back.payee, t.payee + std::string(26, ' '));
  EXPECT_EQ(back.amount, t.amount);
  EXPECT_EQ(back.date, 0xFF9F);
  EXPECT_EQ(back.recordNumber, 0x0809);
}

// The ends of the packed range: 1 * 32 + 1 = 0x0021 for year 0, and year 127, the most that seven
// bits hold, which sets the top bit of the word.
TEST(RecordLayout, DateExtremes) {
  EXPECT_EQ(make_packed_date(1900, 1, 1), 0x0021);
  EXPECT_EQ(make_packed_date(2027, 12, 31), 0xFF9F);
  for (const PackedDate date : {PackedDate{0x0021}, PackedDate{0xFF9F}}) {
    TransactionRecord t;
    t.date = date;
    EXPECT_EQ(decodeTransaction(encodeTransaction(t)).date, date);
  }
}

// An address block fills two 96-byte records in a row. The third line has exactly 31 characters,
// the full width, so the cut between the records falls inside real text.
TEST(RecordLayout, AddressBlockBytes) {
  AddressBlock block{.message = "Thank you",
                     .lines = {"Line one", "Line two", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", "Line four", "Line five"}};
  const AddressBlockBytes b = encodeAddressBlock(block, 40);
  EXPECT_EQ(textAt(b, 0, 24), "Thank you" + std::string(15, ' '));
  EXPECT_EQ(b[24], 0);
  EXPECT_EQ(b[25], 0);
  EXPECT_EQ(textAt(b, 26, 31), "Line one" + std::string(23, ' '));
  EXPECT_EQ(textAt(b, 57, 31), "Line two" + std::string(23, ' '));
  // Line three starts at 88 and byte 91 is already taken, so only 3 of its 31 characters fit here;
  // the other 28 open the second record.
  EXPECT_EQ(textAt(b, 88, 3), "ABC");
  EXPECT_EQ(b[91], 2);
  EXPECT_EQ(b[92], 0);
  EXPECT_EQ(b[93], 0);
  EXPECT_EQ(b[94], 40);
  EXPECT_EQ(b[95], 0);
  EXPECT_EQ(textAt(b, 96 + 0, 28), "DEFGHIJKLMNOPQRSTUVWXYZ01234");
  EXPECT_EQ(textAt(b, 96 + 28, 31), "Line four" + std::string(22, ' '));
  EXPECT_EQ(textAt(b, 96 + 59, 31), "Line five" + std::string(22, ' '));
  EXPECT_EQ(b[96 + 90], 0);
  EXPECT_EQ(b[96 + 91], 2);
  // Only one record number, 40, is passed in; the second record gets the next one, so the two must
  // be neighbours.
  EXPECT_EQ(b[96 + 94], 41);
  // Whole blocks can be compared because this decoder strips the padding, unlike
  // decodeTransaction.
  EXPECT_EQ(decodeAddressBlock(b), block);
}

// With two characters the third line ends before the cut. The 28 bytes in the second record must
// still be spaces, and joining both parts must give "AB" without trailing blanks.
TEST(RecordLayout, ShortThirdAddressLineLeavesSecondRecordPartBlank) {
  const AddressBlock block{.message = "", .lines = {"", "", "AB", "", ""}};
  const AddressBlockBytes b = encodeAddressBlock(block, 7);
  EXPECT_EQ(textAt(b, 88, 3), "AB ");
  EXPECT_EQ(textAt(b, 96, 28), std::string(28, ' '));
  EXPECT_EQ(decodeAddressBlock(b), block);
}

// Both split lines share one 36-byte shape: a number byte, a four-byte amount and a 31-byte memo.
// The second therefore starts at 36, its amount at 37 and its memo at 41.
TEST(RecordLayout, SplitDetailBytes) {
  const SplitDetailRecord record{.first = SplitLine{7, -2500, "@Rent"},
                                 .second = SplitLine{9, 300, "@Fees"},
                                 .nextRecord = 0x0A0B,
                                 .nextFree = 0,
                                 .recordNumber = 0x0C0D};
  const RecordBytes b = encodeSplitDetail(record);
  EXPECT_EQ(b[0], 7);
  // -2500 is 0xFFFFF63C, so the lowest byte 3C comes first.
  EXPECT_EQ(b[1], 0x3C);
  EXPECT_EQ(b[2], 0xF6);
  EXPECT_EQ(b[3], 0xFF);
  EXPECT_EQ(b[4], 0xFF);
  EXPECT_EQ(textAt(b, 5, 31), "@Rent" + std::string(26, ' '));
  EXPECT_EQ(b[36], 9);
  EXPECT_EQ(b[37], 0x2C);
  EXPECT_EQ(b[38], 0x01);
  EXPECT_EQ(textAt(b, 41, 31), "@Fees" + std::string(26, ' '));
  EXPECT_TRUE(allZero(b, 72, 85));
  EXPECT_EQ(b[85], 0x0B);
  EXPECT_EQ(b[86], 0x0A);
  EXPECT_EQ(b[91], 3);
  EXPECT_EQ(b[94], 0x0D);
  EXPECT_EQ(b[95], 0x0C);
  const SplitDetailRecord back = decodeSplitDetail(b);
  EXPECT_EQ(back.first.memo, "@Rent" + std::string(26, ' '));
  EXPECT_EQ(back.second->amount, 300);
  EXPECT_EQ(back.nextRecord, 0x0A0B);
}

// The nine bytes are packed without gaps: record number 2, amount 4, date 2, flags 1. The whole
// array is compared, so extra or shifted bytes fail as well.
TEST(RecordLayout, IndexEntryBytes) {
  const IndexEntry entry{0x1234, -100, make_packed_date(2000, 2, 29), 0x0A};
  const IndexEntryBytes b = encodeIndexEntry(entry);
  const IndexEntryBytes expected = {0x34,
                                    0x12,
                                    0x9C,
                                    0xFF,
                                    0xFF,
                                    0xFF,
                                    static_cast<std::uint8_t>(entry.entryDate),
                                    static_cast<std::uint8_t>(entry.entryDate >> 8),
                                    0x0A};
  EXPECT_EQ(b, expected);
  EXPECT_EQ(decodeIndexEntry(b), entry);
}

struct KindCase {
  Amount amount;
  const char* number;
  TransactionFlags flagsIn;
  TransactionFlags expected;
};

// Bits 0x0C are worked out afresh from amount and number: 0x0D with -500 and "101" becomes 0x01,
// asterisks give 0x04, and a positive amount or a number without digits gives 0x08. Bits 0x01,
// 0x02, 0x10 and 0x80 pass through, while 0x61 with an empty number loses 0x60 and becomes 0x09.
TEST(RecordLayout, RebuiltFlagsKeepStatusSplitAndReconcileMarks) {
  const KindCase cases[] = {
      {500, "101", 0x01, 0x09},  {-500, "101", 0x0D, 0x01}, {-500, "*****", 0x01, 0x05},
      {-500, "  7", 0x81, 0x81}, {-500, "ATM", 0x12, 0x1A}, {-500, "", 0x61, 0x09},
  };
  for (const KindCase& c : cases)
    EXPECT_EQ(rebuiltFlags(c.flagsIn, c.amount, c.number), c.expected) << c.amount << " '" << c.number << "'";
}

// Leading spaces are skipped and reading stops at the first character that is no digit, so "12AB "
// gives 12. Text without a leading number gives 0 and not an error.
TEST(RecordLayout, CheckNumberValues) {
  EXPECT_EQ(checkNumberValue("  105"), 105u);
  EXPECT_EQ(checkNumberValue("*****"), 0u);
  EXPECT_EQ(checkNumberValue("12AB "), 12u);
  EXPECT_EQ(checkNumberValue("     "), 0u);
}

}  // namespace
}  // namespace kestril
