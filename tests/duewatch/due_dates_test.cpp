// What a date means for the reminder on a given day.
#include "duewatch/due_dates.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/day_number.h"

namespace kestril::duewatch {
namespace {

// 21 December 2026 is a Monday, so these constants cover the weekdays on which the lead is
// stretched (Friday and Saturday) and some on which it is not.
constexpr PackedDate kMonday = make_packed_date(2026, 12, 21);
constexpr PackedDate kTuesday = make_packed_date(2026, 12, 22);
constexpr PackedDate kFriday = make_packed_date(2026, 12, 25);
constexpr PackedDate kSaturday = make_packed_date(2026, 12, 26);
constexpr PackedDate kSunday = make_packed_date(2026, 12, 27);

// Adding on day numbers carries over month and year ends: 30 December 2026 plus 3 days gives 2
// January 2027.
PackedDate daysAfter(PackedDate date, int days) { return day_number_to_date(date_to_day_number(date) + days); }

struct DateCase {
  const char* what;
  PackedDate today;
  int remindDays;
  int daysAhead;
  std::optional<Due> due;  // nothing when the date reports nothing
};

// Overdue and today report even with a lead of 0, but tomorrow needs a lead of at least 1. On a
// Monday with lead 0 it therefore gives nothing, while on a Friday the lead grows to 2, so
// Saturday and Sunday report and Monday, 3 days ahead, does not.
TEST(DueDates, EachDateGivesOneFindingOrNone) {
  const DateCase cases[] = {
      {"long overdue", kTuesday, 3, -400, Due::Overdue},
      {"a day late", kTuesday, 0, -1, Due::Overdue},
      {"today", kTuesday, 0, 0, Due::Today},
      {"tomorrow", kTuesday, 3, 1, Due::Tomorrow},
      {"last day of the lead", kTuesday, 3, 3, Due::Soon},
      {"past the lead", kTuesday, 3, 4, std::nullopt},
      {"tomorrow with no lead on a Monday", kMonday, 0, 1, std::nullopt},
      {"tomorrow with no lead on a Friday", kFriday, 0, 1, Due::Tomorrow},
      {"Sunday seen on a Friday", kFriday, 0, 2, Due::Soon},
      {"Monday seen on a Friday", kFriday, 0, 3, std::nullopt},
      {"Friday with one day of lead", kFriday, 1, 2, Due::Soon},
      {"Friday with five days of lead", kFriday, 5, 5, Due::Soon},
      {"tomorrow with no lead on a Saturday", kSaturday, 0, 1, Due::Tomorrow},
      {"two days on a Saturday", kSaturday, 0, 2, std::nullopt},
      {"tomorrow with no lead on a Sunday", kSunday, 0, 1, std::nullopt},
      {"across the year end", make_packed_date(2026, 12, 30), 3, 3, Due::Soon},
      {"last day of 2027", make_packed_date(2027, 12, 31), 0, 0, Due::Today},
  };
  for (const auto& c : cases) {
    DueFindings findings;
    assessDate(findings, daysAfter(c.today, c.daysAhead), c.today, c.remindDays);
    EXPECT_EQ(findings.any(), c.due.has_value()) << c.what;
    if (c.due) {
      EXPECT_EQ(findings.first(), *c.due) << c.what;
      // One date may set only a single flag; tomorrow, for example, must not count as soon too.
      EXPECT_EQ(std::count(findings.found.begin(), findings.found.end(), true), 1) << c.what;
    }
  }
}

// A stored 0 stands for no date and must not be taken for a day long past. The lead of 30 is the
// longest that decodeSettings lets through.
TEST(DueDates, NoDateReportsNothing) {
  DueFindings findings;
  assessDate(findings, 0, kTuesday, 30);
  EXPECT_FALSE(findings.any());
}

// The result is the larger of the set lead and the days left until Sunday, not their sum: on a
// Friday 1 becomes 2, but 4 stays 4.
TEST(DueDates, LeadDaysCoverTheWeekend) {
  EXPECT_EQ(leadDaysOn(kMonday, 0), 0);
  EXPECT_EQ(leadDaysOn(kFriday, 0), 2);
  EXPECT_EQ(leadDaysOn(kFriday, 1), 2);
  EXPECT_EQ(leadDaysOn(kFriday, 4), 4);
  EXPECT_EQ(leadDaysOn(kSaturday, 0), 1);
  EXPECT_EQ(leadDaysOn(kSaturday, 3), 3);
  EXPECT_EQ(leadDaysOn(kSunday, 0), 0);
}

// The smallest value comes second, so keeping merely the first or the last date would fail.
TEST(DueDates, SoonKeepsTheFewestDaysAhead) {
  DueFindings findings;
  for (const int days : {5, 3, 6}) assessDate(findings, daysAfter(kTuesday, days), kTuesday, 7);
  EXPECT_EQ(findings.first(), Due::Soon);
  EXPECT_EQ(findings.fewestDaysAhead, 3);
}

// The dates arrive from least to most urgent, so first() has to go by urgency and not by arrival.
// Earlier findings stay set when a more urgent one is added.
TEST(DueDates, FirstFindingInOrderOverdueTodayTomorrowSoon) {
  DueFindings findings;
  for (const int days : {2, 1, 0}) assessDate(findings, daysAfter(kTuesday, days), kTuesday, 3);
  EXPECT_EQ(findings.first(), Due::Today);
  assessDate(findings, daysAfter(kTuesday, -2), kTuesday, 3);
  EXPECT_EQ(findings.first(), Due::Overdue);
  EXPECT_TRUE(findings.has(Due::Tomorrow));
  EXPECT_TRUE(findings.has(Due::Soon));
}

// The second account has no check date, so its group date must leave the overdue check of the
// first as it is. Nine days lie beyond the lead of 3, which a Tuesday does not stretch.
TEST(DueDates, ChecksAndGroupsAreJudgedApart) {
  Reminder reminder;
  reminder.assess({"CHECKING", daysAfter(kTuesday, -1), 0}, kTuesday, 3);
  reminder.assess({"SAVINGS ", 0, daysAfter(kTuesday, 1)}, kTuesday, 3);
  EXPECT_TRUE(reminder.anythingDue());
  EXPECT_EQ(reminder.checks.first(), Due::Overdue);
  EXPECT_EQ(reminder.groups.first(), Due::Tomorrow);
  Reminder quiet;
  quiet.assess({"CHECKING", daysAfter(kTuesday, 9), daysAfter(kTuesday, 9)}, kTuesday, 3);
  EXPECT_FALSE(quiet.anythingDue());
}

}  // namespace
}  // namespace kestril::duewatch
