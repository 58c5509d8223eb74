// The register's two-part date: month and day, and the year below them.
#include <gtest/gtest.h>

#include "common/date_text.h"
#include "common/edit_mask.h"
#include "register/fields/date_fields.h"
#include "tests/register/field_fixture.h"

namespace kestril::test {
namespace {

// These are positions in the list given to open(), so the year is the third field although the
// date fields' third member, the one Tab leads to from the year, is the second.
constexpr int kMonthDay = 0, kNum = 1, kYear = 2;
const std::string kInvalidDate = "Please enter a valid date";

// Opens a three-field form in which both date parts work on the same date member. A test sets or
// types the texts, then compares that member and the rewritten texts.
class RegisterDateTest : public FieldTest {
 protected:
  RegisterDateTest() {
    const RegisterDateFields fields{kMonthDay, kYear, kNum};
    FieldSpec monthDay = editField(0, std::string(editmask::kMonthDay));
    // The tests read date after the validator has run, so the validator and both key handlers must
    // work on the fixture's own members, not on copies made here.
    monthDay.validator = makeRegisterDateValidator(*ring, fields, {today, date});
    monthDay.keyHandler = makeRegisterMonthDayKeyHandler(*ring, fields, {today, date});
    FieldSpec year = editField(2, "", 4);
    year.validator = monthDay.validator;
    year.keyHandler = makeRegisterYearKeyHandler(*ring, fields, {today, date});
    open({monthDay, editField(1, "", 5), year});
  }

  // Both parts set, then the month/day part left with Tab.
  bool leaveWithDate(const std::string& monthDay, const std::string& year) {
    // The year is written straight into its field, so the one validation that runs is the one on
    // leaving the month/day part, and it has to read both texts.
    text(kYear) = year;
    return leaveWith(kMonthDay, monthDay);
  }

  PackedDate today = kToday;
  PackedDate date = 0;
};

struct RegisterDateCase {
  std::string monthDay;
  std::string year;
  PackedDate date;  // 0: refused
  std::string message;
};

TEST_F(RegisterDateTest, TheValidatorReadsBothPartsAndRewritesThem) {
  // The range ends show in the last rows: 12/31/2027 passes while 2028 and 1939 get the range
  // message. "28" is refused too, since 1928 and 2028 both lie outside. February 29 passes in 1988
  // and 2000 but not in 1989.
  const std::vector<RegisterDateCase> cases = {
      {"1225", "", make_packed_date(2026, 12, 25), ""},  // an empty year is this year
      {"1225", "    ", make_packed_date(2026, 12, 25), ""},
      {"1225", "88", make_packed_date(1988, 12, 25), ""},
      {"1225", "1988", make_packed_date(1988, 12, 25), ""},
      {"1 5", "2005", make_packed_date(2005, 1, 5), ""},
      {" 229", "1988", make_packed_date(1988, 2, 29), ""},
      {" 229", "2000", make_packed_date(2000, 2, 29), ""},
      {"1231", "27", make_packed_date(2027, 12, 31), ""},
      {" 229", "1989", 0, kInvalidDate},
      {"13 1", "1988", 0, kInvalidDate},
      {"1225", "0000", 0, kInvalidDate},
      {"1225", "x19", 0, kInvalidDate},
      {"1225", "19x", make_packed_date(2019, 12, 25), ""},  // the number the year starts with
      {"1225", "1939", 0, std::string(kDateRangeMessage)},
      {"1225", "2028", 0, std::string(kDateRangeMessage)},
      {"1225", "28", 0, std::string(kDateRangeMessage)},
  };
  for (const RegisterDateCase& c : cases) {
    // Cleared for each case, so a refused date must leave it at 0 and cannot pass on the date of
    // the case before.
    date = 0;
    const bool accepted = leaveWithDate(c.monthDay, c.year);
    EXPECT_EQ(accepted, c.date != 0) << c.monthDay << "/" << c.year;
    EXPECT_EQ(date, c.date) << c.monthDay << "/" << c.year;
    if (accepted) {
      // An accepted date is written back in full form, so a typed "88" must read 1988 afterwards.
      EXPECT_EQ(text(kMonthDay), month_day_field_text(c.date));
      EXPECT_EQ(text(kYear), full_year_text(c.date));
    } else {
      EXPECT_TRUE(someWaitShowed(c.message)) << c.monthDay << "/" << c.year;
      EXPECT_EQ(current(), kMonthDay);
    }
  }
}

TEST_F(RegisterDateTest, SlashesAndTypingMoveOnToTheYearAndTabInTheYearGoesToNum) {
  focus(kMonthDay);
  text(kYear) = "2026";
  // "1/5/" ends the month/day part; the year's old text is replaced by typing.
  EXPECT_EQ(typeAndRun("1/5/88", {keys::Tab, keys::Esc}), Event::key(keys::Esc));
  EXPECT_EQ(date, make_packed_date(1988, 1, 5));
  EXPECT_EQ(text(kYear), "1988");
  // Tab in the year goes back to the second field, not on from the third.
  EXPECT_EQ(current(), kNum);
}

TEST_F(RegisterDateTest, ACharacterTypedBehindFourGoesOnIntoTheYear) {
  focus(kMonthDay);
  (void)typeAndRun("12251990", {keys::Esc});
  // The mask holds four characters; the fifth, "1", lands in the year and the rest follow it
  // there.
  EXPECT_EQ(text(kMonthDay), "1225");
  EXPECT_EQ(text(kYear), "1990");
  EXPECT_EQ(current(), kYear);
  focus(kMonthDay);
  (void)typeAndRun("1231/", {keys::Esc});
  EXPECT_EQ(current(), kYear) << "\"/\" behind four characters";
}

TEST_F(RegisterDateTest, MovingBetweenThePartsDoesNotValidate) {
  // This year would be refused with kInvalidDate if moving between the parts ran the validator.
  text(kYear) = "0000";
  focus(kMonthDay);
  EXPECT_EQ(typeAndRun("", {keys::Down, keys::ShiftTab, keys::Down, keys::Up, keys::Esc}), Event::key(keys::Esc));
  EXPECT_FALSE(someWaitShowed(kInvalidDate));
  EXPECT_EQ(current(), kMonthDay);
}

struct RegisterStepCase {
  std::string monthDay;
  std::string year;
  int part;
  keys::KeyCode key;
  PackedDate date;
};

TEST_F(RegisterDateTest, StepKeysInEitherPartRewriteBoth) {
  // '=' and '_' are pressed at the two ends of the range, where the date stays. In the last row
  // the year 0000 gives no date, so '-' steps from today, December 22, 2026, to the 21st.
  const std::vector<RegisterStepCase> cases = {
      {"1231", "1999", kMonthDay, '+', make_packed_date(2000, 1, 1)},
      {" 3 1", "1988", kYear, '-', make_packed_date(1988, 2, 29)},
      {"1231", "2027", kYear, '=', make_packed_date(2027, 12, 31)},
      {" 1 1", "1940", kMonthDay, '_', make_packed_date(1940, 1, 1)},
      {"1231", "0000", kMonthDay, '-', make_packed_date(2026, 12, 21)},  // not a date: from today
  };
  for (const RegisterStepCase& c : cases) {
    text(kMonthDay) = c.monthDay;
    text(kYear) = c.year;
    focus(c.part);
    (void)typeAndRun(std::string(1, static_cast<char>(c.key)), {keys::Esc});
    // The date is not cleared between cases, but neighbouring rows expect different dates, so a
    // key that did nothing would be noticed.
    EXPECT_EQ(date, c.date) << c.monthDay << "/" << c.year << " " << static_cast<char>(c.key);
    EXPECT_EQ(text(kMonthDay), month_day_field_text(c.date));
    EXPECT_EQ(text(kYear), full_year_text(c.date));
  }
}

}  // namespace
}  // namespace kestril::test
