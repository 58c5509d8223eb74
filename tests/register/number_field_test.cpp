// Numbers within a range, and entries that must not be empty.
#include <gtest/gtest.h>

#include "register/fields/number_fields.h"
#include "tests/register/field_fixture.h"

namespace kestril::test {
namespace {

// Checks number entry at two levels: the functions that read a text and word the range message,
// then dialog fields with range and required-entry validators. An accepted number is stored in the
// fixture's variable and normally written back in plain form, while a refusal shows a box and
// keeps the focus.
struct ReadCase {
  std::string text;
  std::optional<int> value;
};

// Reading skips leading blanks and stops at the first character that is not a digit, so " 7 8"
// gives 7. Blanks alone give 0, a text starting with a letter or minus gives no value, and a
// number too large stops at INT_MAX.
TEST(NumberTextTest, CommasGoAndTheLeadingDigitsCount) {
  const std::vector<ReadCase> cases = {
      {"", 0},
      {"   ", 0},
      {"000", 0},
      {" 0042", 42},
      {"1,000", 1000},
      {"12abc", 12},
      {"abc", std::nullopt},
      {"-5", std::nullopt},
      {" 7 8", 7},
      {"99999999999999", INT_MAX},
  };
  for (const ReadCase& c : cases) EXPECT_EQ(read_number_text(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberTextTest, RangeMessages) {
  EXPECT_EQ(range_message({0, 30}), "Please enter a number from 0 to 30");
  EXPECT_EQ(range_message({1, 2}), "Please enter 1 or 2");
  EXPECT_EQ(range_message({10, 17}), "Please enter 10 or 17");
}

constexpr int kNumber = 0, kOptional = 1, kRequired = 2;

class NumberFieldTest : public FieldTest {
 protected:
  NumberFieldTest() {
    FieldSpec number = editField(0, "", 5);
    number.validator = makeNumberRangeValidator(*ring, {0, 30}, value);
    FieldSpec optional = editField(1, "", 5);
    // The third value allows an empty entry, which the first field reads as 0 instead.
    optional.validator = makeNumberRangeValidator(*ring, {1, 2, true}, optionalValue);
    FieldSpec required = editField(2, "", 20);
    required.validator = makeRequiredEntryValidator(*ring);
    open({number, optional, required});
  }
  // Both start at -1, outside either range, so a stored result can be told from the start.
  int value = -1;
  int optionalValue = -1;
};

struct RangeCase {
  int field;
  std::string text;
  bool accepted;
  std::string shown;  // the text written back, or the message line
};

TEST_F(NumberFieldTest, NumbersInTheirRangeAreWrittenBackAndOthersRefused) {
  const std::vector<RangeCase> cases = {
      {kNumber, " 007", true, "7"},
      {kNumber, "30", true, "30"},
      {kNumber, "  ", true, "0"},
      {kNumber, "31", false, "Please enter a number from 0 to 30"},
      {kNumber, "x1", false, "Please enter a number from 0 to 30"},
      {kOptional, "   ", true, "   "},  // empty allowed: kept as it is
      {kOptional, "2", true, "2"},
      {kOptional, "3", false, "Please enter 1 or 2"},
  };
  for (const RangeCase& c : cases) {
    EXPECT_EQ(leaveWith(c.field, c.text), c.accepted) << c.text;
    if (c.accepted) {
      EXPECT_EQ(text(c.field), c.shown) << c.text;
    } else {
      EXPECT_TRUE(someWaitShowed("Invalid Range")) << c.text;
      EXPECT_TRUE(someWaitShowed(c.shown)) << c.text;
      EXPECT_EQ(current(), c.field);
    }
  }
  // The last number accepted in the first field was the blank entry, read as 0; the refused "31"
  // and "x1" must not have replaced it. Likewise "3" must leave the 2 before it.
  EXPECT_EQ(value, 0);
  EXPECT_EQ(optionalValue, 2);
}

TEST_F(NumberFieldTest, ARequiredEntryOfBlanksAndZerosIsRefused) {
  // Zeros count as empty here just like blanks, so "0 00" is refused too.
  for (const std::string empty : {"", "  ", "0 00"}) {
    EXPECT_FALSE(leaveWith(kRequired, empty)) << '"' << empty << '"';
    EXPECT_TRUE(someWaitShowed("Please enter a valid string.")) << '"' << empty << '"';
    EXPECT_TRUE(someWaitShowed("Required Entry"));
  }
  EXPECT_TRUE(leaveWith(kRequired, "Rent"));
}

}  // namespace
}  // namespace kestril::test
