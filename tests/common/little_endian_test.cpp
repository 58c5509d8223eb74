/*
 * Checks the byte layout of numbers and fixed-width texts in a byte buffer. The tests compare
 * whole buffers, so a write that strays outside its field shows up as well as a wrong value.
 */
#include "common/little_endian.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kestril {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The fields lie back to back at offsets 0, 1, 3, 5 and 9, some of them odd; the last 0xEE must
// survive.
TEST(LittleEndian, NumbersAreWrittenLowByteFirstAtTheirOffset) {
  Bytes bytes(14, 0xEE);
  putU8(bytes, 0, 0x7F);
  putU16(bytes, 1, 0x1234);
  putI16(bytes, 3, -2);
  putU32(bytes, 5, 0x89ABCDEF);
  putI32(bytes, 9, -2);
  EXPECT_EQ(bytes, (Bytes{0x7F, 0x34, 0x12, 0xFE, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFF, 0xFF, 0xEE}));
}

// The same two bytes FE FF read as 0xFFFE unsigned and as -2 signed.
TEST(LittleEndian, NumbersReadBackWithTheirSign) {
  const Bytes bytes{0x01, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0x00, 0x80};
  EXPECT_EQ(getU8(bytes, 0), 0x01);
  EXPECT_EQ(getU16(bytes, 1), 0xFFFE);
  EXPECT_EQ(getI16(bytes, 1), -2);
  EXPECT_EQ(getU32(bytes, 3), 0x12345678u);
  EXPECT_EQ(getI32(bytes, 7), INT32_MIN);
}

TEST(LittleEndian, AppendingAddsTheBytesAtTheEnd) {
  Bytes out{0xAA};
  appendU16(out, 0x0102);
  appendU32(out, 0x03040506);
  EXPECT_EQ(out, (Bytes{0xAA, 0x02, 0x01, 0x06, 0x05, 0x04, 0x03}));
}

// A width of 4 at offset 1 covers bytes 1 to 4 only; the blanks belong to the field and come back
// on reading.
TEST(LittleEndian, BlankPaddedTextsAreCutOrFilledAndReadWithTheirBlanks) {
  Bytes bytes(8, 0);
  putText(bytes, 1, 4, "AB");
  EXPECT_EQ(bytes, (Bytes{0, 'A', 'B', ' ', ' ', 0, 0, 0}));
  EXPECT_EQ(getText(bytes, 1, 4), "AB  ");
  putText(bytes, 1, 4, "ABCDEF");
  EXPECT_EQ(bytes, (Bytes{0, 'A', 'B', 'C', 'D', 0, 0, 0}));
}

// One byte of the width is kept for the NUL, so four bytes hold three characters. The shorter "A"
// must also clear the old "BC" behind it.
TEST(LittleEndian, TerminatedTextsAlwaysKeepTheirNul) {
  Bytes bytes(6, 0xEE);
  putTerminated(bytes, 1, 4, "ABCDEF");
  EXPECT_EQ(bytes, (Bytes{0xEE, 'A', 'B', 'C', 0, 0xEE}));
  EXPECT_EQ(getTerminated(bytes, 1, 4), "ABC");
  putTerminated(bytes, 1, 4, "A");
  EXPECT_EQ(bytes, (Bytes{0xEE, 'A', 0, 0, 0, 0xEE}));
  EXPECT_EQ(getTerminated(bytes, 1, 4), "A");
}

// Without a NUL, getUpToNul uses the full width, while getTerminated gives up the last byte as the
// terminator's place.
TEST(LittleEndian, AFieldWithoutNulIsReadToItsEndOrToItsLastByte) {
  const Bytes bytes{'W', 'X', 'Y', 'Z'};
  EXPECT_EQ(getUpToNul(bytes, 0, 4), "WXYZ");
  EXPECT_EQ(getTerminated(bytes, 0, 4), "WXY");
  EXPECT_EQ(getUpToNul(Bytes{'W', 0, 'Y'}, 0, 3), "W");
}

}  // namespace
}  // namespace kestril
