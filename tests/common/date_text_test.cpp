/*
 * Checks dates written as text and read back. The writers turn one PackedDate into field, printed,
 * month/day and year texts of fixed length. read_date_text takes a single typed field and
 * read_register_date_text a month/day field with a separate year field. Both readers are given
 * today's date for a missing year, and return a date with a DateCheck that tells why a text was
 * refused.
 */
#include "common/date_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kestril {
namespace {

// Two different years for today, so a test can tell a year filled in from today apart from one
// read out of the text.
constexpr PackedDate kToday1988 = make_packed_date(1988, 6, 15);
constexpr PackedDate kToday2026 = make_packed_date(2026, 6, 15);

// Month and day are padded with a blank and the two-digit year with a zero, so 2005-01-05 is " 1
// 505" as a field and " 1/ 5/05" in print.
struct TextCase {
  PackedDate date;
  std::string field;
  std::string printed;
  std::string month_day;
  std::string month_day_printed;
  std::string year;
};

TEST(DateText, FieldAndPrintedFormsAcrossTheCentury) {
  // The writers do not validate. 0 unpacks to month 0, day 0 and year 1900, and with all 16 bits
  // set the parts reach their largest values: month 15, day 31 and year 1900 + 127.
  const TextCase cases[] = {
      {make_packed_date(1988, 1, 5), " 1 588", " 1/ 5/88", " 1 5", " 1/ 5", "1988"},
      {make_packed_date(1988, 12, 31), "123188", "12/31/88", "1231", "12/31", "1988"},
      {make_packed_date(2005, 1, 5), " 1 505", " 1/ 5/05", " 1 5", " 1/ 5", "2005"},
      {make_packed_date(2000, 2, 29), " 22900", " 2/29/00", " 229", " 2/29", "2000"},
      {make_packed_date(2027, 12, 31), "123127", "12/31/27", "1231", "12/31", "2027"},
      {make_packed_date(1940, 1, 1), " 1 140", " 1/ 1/40", " 1 1", " 1/ 1", "1940"},
      // No date, and fields no valid date holds, keep the fixed lengths.
      {0, " 0 000", " 0/ 0/00", " 0 0", " 0/ 0", "1900"},
      {0xFFFF, "153127", "15/31/27", "1531", "15/31", "2027"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(date_to_field_text(c.date), c.field) << "date " << c.date;
    EXPECT_EQ(date_to_printed_text(c.date), c.printed) << "date " << c.date;
    EXPECT_EQ(month_day_field_text(c.date), c.month_day) << "date " << c.date;
    EXPECT_EQ(month_day_printed_text(c.date), c.month_day_printed) << "date " << c.date;
    EXPECT_EQ(full_year_text(c.date), c.year) << "date " << c.date;
  }
}

// A refused text has an expected date of 0, and `check` separates a date that does not exist from
// one outside the supported years.
struct ParseCase {
  std::string text;
  PackedDate today;
  PackedDate expected;
  DateCheck check;
};

TEST(ReadDateText, FieldLayoutsAndTheTwoDigitYear) {
  // Two-digit years from 40 on belong to the 1900s and those up to 27 to the 2000s, while 28 and
  // 39 are OutOfRange. That is why " 22900" is valid: it means 2000, a leap year, and not 1900,
  // which was none.
  const ParseCase cases[] = {
      {" 1 588", kToday1988, make_packed_date(1988, 1, 5), DateCheck::Valid},
      {"010588", kToday1988, make_packed_date(1988, 1, 5), DateCheck::Valid},
      {"1 5 88", kToday1988, make_packed_date(1988, 1, 5), DateCheck::Valid},  // digit, blank swap
      {"123199", kToday1988, make_packed_date(1999, 12, 31), DateCheck::Valid},
      {" 1 100", kToday1988, make_packed_date(2000, 1, 1), DateCheck::Valid},
      {"010526", kToday1988, make_packed_date(2026, 1, 5), DateCheck::Valid},
      {" 1 5 3", kToday1988, make_packed_date(2003, 1, 5), DateCheck::Valid},
      {"123127", kToday1988, make_packed_date(2027, 12, 31), DateCheck::Valid},
      {" 1 140", kToday1988, make_packed_date(1940, 1, 1), DateCheck::Valid},
      {"123139", kToday1988, 0, DateCheck::OutOfRange},
      {" 1 128", kToday1988, 0, DateCheck::OutOfRange},
      {" 22988", kToday1988, make_packed_date(1988, 2, 29), DateCheck::Valid},
      {" 22989", kToday1988, 0, DateCheck::NotADate},
      {" 22900", kToday1988, make_packed_date(2000, 2, 29), DateCheck::Valid},
      {" 22924", kToday1988, make_packed_date(2024, 2, 29), DateCheck::Valid},
      {" 22940", kToday1988, make_packed_date(1940, 2, 29), DateCheck::Valid},
      {" 22996", kToday1988, make_packed_date(1996, 2, 29), DateCheck::Valid},
      {" 43188", kToday1988, 0, DateCheck::NotADate},
      {"13 188", kToday1988, 0, DateCheck::NotADate},
      // Four characters take today's year, three are month and a one-digit day.
      {" 1 5", kToday1988, make_packed_date(1988, 1, 5), DateCheck::Valid},
      {" 1 5", kToday2026, make_packed_date(2026, 1, 5), DateCheck::Valid},
      {"1 5", kToday1988, make_packed_date(1988, 1, 5), DateCheck::Valid},
      {"125", kToday1988, make_packed_date(1988, 12, 5), DateCheck::Valid},
      {"125", kToday2026, make_packed_date(2026, 12, 5), DateCheck::Valid},
      {" 1 5    ", kToday1988, make_packed_date(1988, 1, 5), DateCheck::Valid},  // trailing blanks cut
      {" 1 58", kToday1988, 0, DateCheck::NotADate},                             // five characters
      {"", kToday1988, 0, DateCheck::NotADate},
      {"1", kToday1988, 0, DateCheck::NotADate},
      {"0105888", kToday1988, 0, DateCheck::NotADate},
      // Anything but blanks and digits in a pair is not a date; in the year
      // pair it must not pass for 2000.
      {" 1 5 x", kToday1988, 0, DateCheck::NotADate},
      {" 1 5x0", kToday1988, 0, DateCheck::NotADate},
      {"a1 588", kToday1988, 0, DateCheck::NotADate},
      {"  1588", kToday1988, 0, DateCheck::NotADate},  // month pair blank: month 0
  };
  for (const auto& c : cases) {
    const DateTextResult result = read_date_text(c.text, c.today);
    EXPECT_EQ(result.date, c.expected) << "text \"" << c.text << "\"";
    EXPECT_EQ(result.check, c.check) << "text \"" << c.text << "\"";
    // parse_date_text returns the date alone, so its callers see 0 for both kinds of refusal.
    EXPECT_EQ(parse_date_text(c.text, c.today), c.expected) << "text \"" << c.text << "\"";
  }
}

// The field text drops the century, yet it can be restored because 1940 to 2027 spans fewer than
// 100 years and no two of them share their last two digits. Today's date plays no part here, since
// each text carries its own year.
TEST(ReadDateText, ReadsBackEveryFieldTextItWrites) {
  for (PackedDate date :
       {make_packed_date(1940, 1, 1), make_packed_date(1988, 1, 5), make_packed_date(1999, 12, 31),
        make_packed_date(2000, 1, 1), make_packed_date(2005, 10, 9), make_packed_date(2027, 12, 31)}) {
    EXPECT_EQ(parse_date_text(date_to_field_text(date), kToday1988), date) << "date " << date;
  }
}

struct RegisterCase {
  std::string month_day;
  std::string year;
  PackedDate expected;
  DateCheck check;
};

TEST(ReadRegisterDateText, MonthDayAndYearFields) {
  // A year field of one or two digits gets its century as in the single field, so "   5" is 2005,
  // but a four-digit year is taken as it stands and 1905 is refused. "00" means 2000, while "000"
  // and "0000" are not dates. The year's range is judged before the day: February 29 of 1900 is
  // OutOfRange, and of 1999 NotADate. Eleven digits, too many for a 32-bit number, must still end
  // as OutOfRange.
  const RegisterCase cases[] = {
      {" 1 5", "1988", make_packed_date(1988, 1, 5), DateCheck::Valid},
      {" 1 5", "2005", make_packed_date(2005, 1, 5), DateCheck::Valid},
      {" 1 5", "2000", make_packed_date(2000, 1, 5), DateCheck::Valid},
      {"1231", "2027", make_packed_date(2027, 12, 31), DateCheck::Valid},
      {"1231", "1940", make_packed_date(1940, 12, 31), DateCheck::Valid},
      {" 1 5", "  88", make_packed_date(1988, 1, 5), DateCheck::Valid},
      {" 1 5", "   5", make_packed_date(2005, 1, 5), DateCheck::Valid},
      {" 1 5", "    ", make_packed_date(2026, 1, 5), DateCheck::Valid},  // blank: today's year
      {" 1 5", "", make_packed_date(2026, 1, 5), DateCheck::Valid},
      {"1 5", "1988", make_packed_date(1988, 1, 5), DateCheck::Valid},
      {"125", "1988", make_packed_date(1988, 12, 5), DateCheck::Valid},
      {" 229", "1900", 0, DateCheck::OutOfRange},
      {" 1 5", "1939", 0, DateCheck::OutOfRange},
      {" 1 5", "1905", 0, DateCheck::OutOfRange},
      {" 1 5", "2028", 0, DateCheck::OutOfRange},
      {" 1 5", "  30", 0, DateCheck::OutOfRange},
      {" 1 5", "00", make_packed_date(2000, 1, 5), DateCheck::Valid},
      {" 1 5", "   0", make_packed_date(2000, 1, 5), DateCheck::Valid},
      {" 1 5", "0000", 0, DateCheck::NotADate},
      {" 1 5", "000", 0, DateCheck::NotADate},
      {" 1 5", "abcd", 0, DateCheck::NotADate},
      {" 1 5", "99999999999", 0, DateCheck::OutOfRange},
      {" 229", "1999", 0, DateCheck::NotADate},
      {" 229", "2000", make_packed_date(2000, 2, 29), DateCheck::Valid},
      {"    ", "1988", 0, DateCheck::NotADate},
  };
  for (const auto& c : cases) {
    // Today is in 2026 for every case, so a blank year field must give 2026.
    const DateTextResult result = read_register_date_text(c.month_day, c.year, kToday2026);
    EXPECT_EQ(result.date, c.expected) << "month/day \"" << c.month_day << "\" year \"" << c.year << "\"";
    EXPECT_EQ(result.check, c.check) << "month/day \"" << c.month_day << "\" year \"" << c.year << "\"";
  }
}

}  // namespace
}  // namespace kestril
