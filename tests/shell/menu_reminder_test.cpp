// The reminder shown once after start: how far it looks ahead and what it says.
#include <gtest/gtest.h>

#include "common/day_number.h"
#include "shell/app/reminder.h"

namespace kestril {
namespace {

// Checks the reminder in its three steps: the last day it looks ahead to, the sentence chosen for
// what is due by then, and the wrapping of that sentence. Every date case counts from this
// Tuesday, so the weekday rule can be followed by hand.
constexpr PackedDate kTuesday = make_packed_date(2026, 12, 22);

// Limits are running day numbers, not packed dates, so the expected dates are converted before
// they are compared.
int day(int year, int month, int dayOfMonth) { return date_to_day_number(make_packed_date(year, month, dayOfMonth)); }

TEST(Reminder, LimitSkipsFridayAndSaturdayToTheSunday) {
  ASSERT_EQ(weekday_of(kTuesday), 2);
  // From Tuesday the 22nd, 3 days give Friday the 25th and 4 give Saturday the 26th; both move on
  // to Sunday the 27th. 6 days give Monday the 28th, which stays.
  const struct {
    int remindDays;
    int expected;
  } cases[] = {
      {0, day(2026, 12, 22)}, {2, day(2026, 12, 24)}, {3, day(2026, 12, 27)},
      {4, day(2026, 12, 27)}, {5, day(2026, 12, 27)}, {6, day(2026, 12, 28)},
  };
  for (const auto& c : cases) EXPECT_EQ(reminderLimit(kTuesday, c.remindDays), c.expected) << c.remindDays;
}

TEST(Reminder, TextNamesWhatIsDueByTheLimit) {
  const std::string tail = " Choose Open from Kestril's File Menu to display your accounts.";
  const PackedDate sunday = make_packed_date(2026, 12, 27);
  const PackedDate monday = make_packed_date(2026, 12, 28);
  // A date of 0 means nothing is waiting. Sunday the 27th is the limit itself and still counts,
  // Monday is one day too late, and the check from January is overdue and still counts.
  const struct {
    PackedDate check, group;
    const char* expected;  // nullptr: no reminder
  } cases[] = {
      {0, 0, nullptr},
      {monday, monday, nullptr},
      {sunday, 0, "You have checks to print."},
      {0, sunday, "You have a transaction group due."},
      {make_packed_date(2026, 1, 5), sunday, "Transaction group due and checks to print."},
      {sunday, monday, "You have checks to print."},
  };
  SettingsBlock settings = defaultSettings();  // 3 days: Friday the 25th, moved to Sunday
  for (const auto& c : cases) {
    settings.earliestCheckToPrint = c.check;
    settings.earliestGroupDue = c.group;
    const auto text = reminderText(settings, kTuesday);
    if (!c.expected) {
      EXPECT_FALSE(text) << c.check << " " << c.group;
    } else {
      // The fallback text makes a missing reminder fail as a plain mismatch instead of reading an
      // empty optional.
      EXPECT_EQ(text.value_or("(none)"), c.expected + tail);
    }
  }
}

TEST(Reminder, WordsAreWrappedBetweenWords) {
  // The first line has 25 columns, and "Choose" would not fit after it. The second has exactly 26,
  // so a line may fill the whole width.
  const auto lines = wrapWords("You have checks to print. Choose Open from Kestril's File Menu", 26);
  const std::vector<std::string> expected = {"You have checks to print.", "Choose Open from Kestril's", "File Menu"};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace kestril
