// The full date field: its validator, the step keys and "/".
#include <gtest/gtest.h>

#include "common/date_text.h"
#include "common/edit_mask.h"
#include "register/fields/date_fields.h"
#include "tests/register/field_fixture.h"

namespace kestril::test {
namespace {

// Drives one date field through the scripted keyboard and checks three ways its text changes:
// validation on Tab, the step keys, and typing with "/". The validator and the key handler share
// the fixture's today and date: they read the first for a missing year or an unusable text and
// store their result in the second. The tests therefore compare both date and the field's text,
// which holds two slots each for month, day and year without the slashes.
constexpr int kDate = 0;
const std::string kInvalidDate = "Please enter a valid date";

class FullDateTest : public FieldTest {
 protected:
  // Both makers get the same two members, which have their starting values before this body runs.
  // The second field is plain and gives Tab somewhere to go.
  FullDateTest() {
    FieldSpec entry = editField(0, std::string(editmask::kFullDate));
    entry.validator = makeFullDateValidator(*ring, {today, date});
    entry.keyHandler = makeFullDateKeyHandler({today, date});
    open({entry, editField(1, "", 10)});
  }
  PackedDate today = kToday;
  PackedDate date = 0;
};

struct DateCase {
  std::string typed;
  PackedDate date;      // 0: refused
  std::string message;  // of a refusal
};

// The length decides how the text is read: three or four characters are month and day of this
// year, six include the year, and five or seven are refused. Years 40 to 99 fall in the 1900s and
// lower ones in the 2000s, so "39" is read as 2039 and refused by the range, not as a malformed
// date.
TEST_F(FullDateTest, TheValidatorAcceptsDatesOfTheEnteredRangeInTheirCanonicalText) {
  const std::vector<DateCase> cases = {
      {"125", make_packed_date(2026, 12, 5), ""},  // month of two digits, day of one, this year
      {"1 5", make_packed_date(2026, 1, 5), ""},
      {"1225", make_packed_date(2026, 12, 25), ""},
      {" 22988", make_packed_date(1988, 2, 29), ""},
      {"123199", make_packed_date(1999, 12, 31), ""},
      {" 1 100", make_packed_date(2000, 1, 1), ""},
      {"123127", make_packed_date(2027, 12, 31), ""},
      {" 1 140", make_packed_date(1940, 1, 1), ""},
      {" 1 588x", 0, kInvalidDate},  // seven characters
      {" 1 58", 0, kInvalidDate},    // five characters
      {" 22989", 0, kInvalidDate},
      {"13 188", 0, kInvalidDate},
      {"", 0, kInvalidDate},
      {"12a588", 0, kInvalidDate},
      {"123139", 0, std::string(kDateRangeMessage)},  // 2039
      {" 1 128", 0, std::string(kDateRangeMessage)},  // 2028
  };
  for (const DateCase& c : cases) {
    // Without this reset a refused row would still find the date of the row before it, and the
    // comparison with 0 would fail.
    date = 0;
    const bool accepted = leaveWith(kDate, c.typed);
    EXPECT_EQ(accepted, c.date != 0) << c.typed;
    EXPECT_EQ(date, c.date) << c.typed;
    if (accepted) {
      EXPECT_EQ(text(kDate), date_to_field_text(c.date)) << c.typed;
    } else {
      EXPECT_TRUE(someWaitShowed(c.message)) << c.typed;
      EXPECT_TRUE(someWaitShowed("Invalid Date")) << c.typed;
      EXPECT_EQ(current(), kDate) << c.typed;
      // A refusal leaves the typed text alone, so the user can correct it.
      EXPECT_EQ(text(kDate), c.typed) << c.typed;
    }
  }
}

struct StepCase {
  std::string text;
  keys::KeyCode key;
  PackedDate date;
};

// "=" steps forward like "+", and "_" back like "-". At either end of the range the date stays but
// is still stored: "123127" must give 12/31/2027 although the row before left 12/31/1999 in date.
TEST_F(FullDateTest, StepKeysMoveByADayWithinTheRange) {
  const std::vector<StepCase> cases = {
      {" 13188", '+', make_packed_date(1988, 2, 1)},
      {" 22888", '=', make_packed_date(1988, 2, 29)},
      {" 22889", '+', make_packed_date(1989, 3, 1)},
      {" 3 100", '-', make_packed_date(2000, 2, 29)},
      {" 3 1 0", '_', make_packed_date(2000, 2, 29)},
      {"123199", '+', make_packed_date(2000, 1, 1)},
      {" 1 100", '-', make_packed_date(1999, 12, 31)},
      {"123127", '+', make_packed_date(2027, 12, 31)},  // the last date stays
      {" 1 140", '-', make_packed_date(1940, 1, 1)},    // the first date stays
      {"99", '-', make_packed_date(2026, 12, 21)},      // not a date: from today
      {" 1 128", '+', make_packed_date(2026, 12, 23)},  // out of range: from today
  };
  for (const StepCase& c : cases) {
    focus(kDate);
    text(kDate) = c.text;
    (void)typeAndRun(std::string(1, static_cast<char>(c.key)), {keys::Esc});
    // The run ends with Esc, not Tab, so the key handler itself must have stored the date.
    EXPECT_EQ(date, c.date) << c.text << " " << static_cast<char>(c.key);
    EXPECT_EQ(text(kDate), date_to_field_text(c.date)) << c.text;
  }
}

TEST_F(FullDateTest, SlashesCompleteSingleDigitsAndOtherCharactersAreDropped) {
  focus(kDate);
  // Each "/" pads a single digit to two slots: "1/" gives " 1" and "5/" gives " 5", so the text
  // becomes " 1 588".
  EXPECT_EQ(typeAndRun("1/5/88", {keys::Tab}), Event::key(keys::Tab));
  EXPECT_EQ(date, make_packed_date(1988, 1, 5));
  focus(kDate);
  (void)typeAndRun("1a2.2x588", {keys::Esc});
  EXPECT_EQ(text(kDate), "122588");
  focus(kDate);
  (void)typeAndRun("", {keys::Home, '/', keys::Esc});
  EXPECT_EQ(field(kDate).control.cursor, 2) << "at the first slot \"/\" moves to the day";
  EXPECT_EQ(text(kDate), "122588");
}

TEST_F(FullDateTest, ABadDateTypedKeepsTheFocusAndAGoodOneIsRewritten) {
  focus(kDate);
  // The result is Esc because Tab is refused and Enter only closes the box.
  EXPECT_EQ(typeAndRun("13/1/88", {keys::Tab, keys::Enter, keys::Esc}), Event::key(keys::Esc));
  EXPECT_TRUE(someWaitShowed("Invalid Date"));
  EXPECT_TRUE(someWaitShowed(kInvalidDate));
  EXPECT_TRUE(someWaitShowed("in month/day/year format."));
  EXPECT_EQ(current(), kDate);
  EXPECT_EQ(text(kDate), "13 188");
  focus(kDate);
  EXPECT_EQ(typeAndRun("125", {keys::Tab}), Event::key(keys::Tab));
  // Month 12, day " 5" and the year 26 taken from today; the mask adds the slashes on the screen.
  EXPECT_EQ(text(kDate), "12 526");
  EXPECT_TRUE(screenShows("12/ 5/26"));
}

TEST_F(FullDateTest, ATodayChangedLaterIsTheOneUsed) {
  // Changed after the field was built, so " 7 4" gets the year 1995 only if today is read at
  // validation.
  today = make_packed_date(1995, 6, 1);
  EXPECT_TRUE(leaveWith(kDate, " 7 4"));
  EXPECT_EQ(date, make_packed_date(1995, 7, 4));
}

}  // namespace
}  // namespace kestril::test
