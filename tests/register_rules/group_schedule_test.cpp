/*
 * Checks how the next date of a transaction group moves forward by its frequency, across short
 * months, leap years, century ends and the last date the schedule allows. Each table row names the
 * date a group was described with, its present next date, and the outcome and date expected.
 * group_of turns a row into a group through schedule_days_of, and expect_advances runs
 * advance_group on it and compares outcome and date together. When a group cannot advance, the
 * expected date is the one it started with.
 */
#include "register/rules/group_schedule.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>

#include "common/date_text.h"

namespace kestril {

// GoogleTest finds this through the namespace of its argument, so it has to stay in kestril and
// outside the unnamed namespace. The full year is added because the cases run from 1900 to 2027.
void PrintTo(const GroupAdvanceResult& result, std::ostream* out) {
  *out << static_cast<int>(result.outcome) << " " << date_to_printed_text(result.nextDate) << " "
       << full_year_of(result.nextDate);
}

namespace {

// Also used to build days that do not exist, such as 30 February, for the cases that must be
// refused.
constexpr PackedDate d(int year, int month, int day) { return make_packed_date(year, month, day); }

constexpr auto kAdvanced = GroupAdvance::Advanced;
constexpr auto kPast = GroupAdvance::PastLastDate;
constexpr auto kNoDate = GroupAdvance::NoDate;

// `described` and `next` differ on purpose: a group described on the 31st may stand at 29
// February, and its later dates must still come from the 31st.
struct AdvanceCase {
  GroupFrequency frequency;
  PackedDate described;  // the date the group was described with: its two days
  PackedDate next;
  GroupAdvance outcome;
  PackedDate expected;
};

// The two days come from the described date and not from `next`, which a short month may already
// have cut down.
TransactionGroup group_of(const AdvanceCase& c) {
  const ScheduleDays days = schedule_days_of(c.described);
  return {.frequency = c.frequency,
          .firstDay = days.firstDay,
          .secondDay = days.secondDay,
          .defined = true,
          .nextDate = c.next};
}

void expect_advances(std::span<const AdvanceCase> cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(advance_group(group_of(c)), (GroupAdvanceResult{c.outcome, c.expected}))
        << "frequency " << static_cast<int>(c.frequency) << " from " << date_to_printed_text(c.next) << " "
        << full_year_of(c.next) << ", described " << date_to_printed_text(c.described);
  }
}

// The two days lie 14 apart. Up to the 14th the described day is the first one, so 5 gives 5 and
// 19. From the 15th on it is the second, so 30 gives 16 and 30. An empty date has day 0 and gives
// 0 and 14.
TEST(ScheduleDays, FirstAndSecondDayFromTheDescribedDay) {
  EXPECT_EQ(schedule_days_of(d(1988, 1, 1)), (ScheduleDays{1, 15}));
  EXPECT_EQ(schedule_days_of(d(1988, 1, 5)), (ScheduleDays{5, 19}));
  EXPECT_EQ(schedule_days_of(d(1988, 1, 14)), (ScheduleDays{14, 28}));
  EXPECT_EQ(schedule_days_of(d(1988, 1, 15)), (ScheduleDays{1, 15}));
  EXPECT_EQ(schedule_days_of(d(1988, 1, 30)), (ScheduleDays{16, 30}));
  EXPECT_EQ(schedule_days_of(d(1988, 1, 31)), (ScheduleDays{17, 31}));
  EXPECT_EQ(schedule_days_of(0), (ScheduleDays{0, 14}));
}

// Seven or fourteen days are added across month ends: 26 February 1988 plus 7 would be day 33,
// less 29 days gives 4 March, while 1989 has 28 days and gives 5 March. The last date allowed is
// 31 December 2027, so 24 December can still move a week and 25 December cannot.
TEST(AdvanceGroup, ByDays) {
  using enum GroupFrequency;
  const AdvanceCase cases[] = {
      {Weekly, d(1988, 1, 25), d(1988, 1, 25), kAdvanced, d(1988, 2, 1)},
      {Weekly, d(1988, 2, 26), d(1988, 2, 26), kAdvanced, d(1988, 3, 4)},  // 29 February
      {Weekly, d(1989, 2, 26), d(1989, 2, 26), kAdvanced, d(1989, 3, 5)},
      {Weekly, d(2000, 2, 22), d(2000, 2, 22), kAdvanced, d(2000, 2, 29)},  // 2000 is a leap year
      {Weekly, d(1900, 2, 22), d(1900, 2, 22), kAdvanced, d(1900, 3, 1)},   // 1900 is not
      {Weekly, d(1999, 12, 28), d(1999, 12, 28), kAdvanced, d(2000, 1, 4)},
      {Weekly, d(2027, 12, 24), d(2027, 12, 24), kAdvanced, d(2027, 12, 31)},
      {Weekly, d(2027, 12, 25), d(2027, 12, 25), kPast, d(2027, 12, 25)},
      {Weekly, d(2027, 12, 31), d(2027, 12, 31), kPast, d(2027, 12, 31)},
      {EveryTwoWeeks, d(1999, 12, 20), d(1999, 12, 20), kAdvanced, d(2000, 1, 3)},
      {EveryTwoWeeks, d(2024, 2, 15), d(2024, 2, 15), kAdvanced, d(2024, 2, 29)},
      {EveryTwoWeeks, d(2027, 12, 17), d(2027, 12, 17), kAdvanced, d(2027, 12, 31)},
      {EveryTwoWeeks, d(2027, 12, 18), d(2027, 12, 18), kPast, d(2027, 12, 18)},
  };
  expect_advances(cases);
}

// From the first day a group goes to the second, and from the second to the first day of the next
// month. The second day has to be shortened to the month before it is compared: 30 April stands
// for the 31st, so the next date is 17 May. Compared with a plain 31, the group would stay at 30
// April.
TEST(AdvanceGroup, TwiceAMonth) {
  using enum GroupFrequency;
  const PackedDate fifth = d(1988, 1, 5);       // the 5th and the 19th
  const PackedDate thirtieth = d(1988, 1, 30);  // the 16th and the 30th
  const PackedDate last = d(1988, 1, 31);       // the 17th and the 31st
  const AdvanceCase cases[] = {
      {TwiceAMonth, fifth, d(1988, 1, 5), kAdvanced, d(1988, 1, 19)},
      {TwiceAMonth, fifth, d(1988, 1, 19), kAdvanced, d(1988, 2, 5)},
      {TwiceAMonth, fifth, d(1999, 12, 19), kAdvanced, d(2000, 1, 5)},
      {TwiceAMonth, fifth, d(2027, 12, 5), kAdvanced, d(2027, 12, 19)},
      {TwiceAMonth, fifth, d(2027, 12, 19), kPast, d(2027, 12, 19)},
      {TwiceAMonth, thirtieth, d(1988, 1, 30), kAdvanced, d(1988, 2, 16)},
      {TwiceAMonth, thirtieth, d(1988, 2, 16), kAdvanced, d(1988, 2, 29)},
      {TwiceAMonth, thirtieth, d(1989, 2, 16), kAdvanced, d(1989, 2, 28)},
      {TwiceAMonth, thirtieth, d(1989, 2, 28), kAdvanced, d(1989, 3, 16)},
      {TwiceAMonth, thirtieth, d(1989, 3, 16), kAdvanced, d(1989, 3, 30)},
      {TwiceAMonth, thirtieth, d(1989, 4, 16), kAdvanced, d(1989, 4, 30)},
      {TwiceAMonth, last, d(1989, 4, 17), kAdvanced, d(1989, 4, 30)},
      {TwiceAMonth, last, d(1989, 4, 30), kAdvanced, d(1989, 5, 17)},
      {TwiceAMonth, last, d(1989, 5, 17), kAdvanced, d(1989, 5, 31)},
      {TwiceAMonth, last, d(2027, 12, 17), kAdvanced, d(2027, 12, 31)},
      {TwiceAMonth, last, d(2027, 12, 31), kPast, d(2027, 12, 31)},
  };
  expect_advances(cases);
}

// The month moves by 1, 3, 6 or 12, and the day is taken again from the stored days, then cut to
// the month's length. So 31 January goes to 29 February and then to 31 March, not to 29 March. A
// yearly group of 29 February falls on the 28th until 1992 brings the 29th back.
TEST(AdvanceGroup, ByMonthsKeepsTheDayThroughShortMonths) {
  using enum GroupFrequency;
  // A group keeps two days, and the present date decides which one counts: 29 February stands for
  // the 31st here, not for the 17th.
  const PackedDate last = d(1988, 1, 31);   // the 17th and the 31st
  const PackedDate tenth = d(1988, 1, 10);  // the 10th and the 24th
  const AdvanceCase cases[] = {
      {Monthly, last, d(1988, 1, 31), kAdvanced, d(1988, 2, 29)},
      {Monthly, last, d(1988, 2, 29), kAdvanced, d(1988, 3, 31)},
      {Monthly, last, d(1988, 3, 31), kAdvanced, d(1988, 4, 30)},
      {Monthly, last, d(1988, 4, 30), kAdvanced, d(1988, 5, 31)},
      {Monthly, last, d(1999, 12, 31), kAdvanced, d(2000, 1, 31)},
      {Monthly, last, d(2027, 11, 30), kAdvanced, d(2027, 12, 31)},
      {Monthly, last, d(2027, 12, 31), kPast, d(2027, 12, 31)},
      {Monthly, tenth, d(1988, 1, 10), kAdvanced, d(1988, 2, 10)},
      {Monthly, tenth, d(1988, 12, 10), kAdvanced, d(1989, 1, 10)},
      {Monthly, d(1900, 1, 29), d(1900, 1, 29), kAdvanced, d(1900, 2, 28)},
      {Monthly, d(1900, 1, 29), d(1900, 2, 28), kAdvanced, d(1900, 3, 29)},
      {Monthly, d(2000, 1, 29), d(2000, 1, 29), kAdvanced, d(2000, 2, 29)},
      {Quarterly, d(1988, 11, 15), d(1988, 11, 15), kAdvanced, d(1989, 2, 15)},
      {Quarterly, d(1988, 11, 30), d(1988, 11, 30), kAdvanced, d(1989, 2, 28)},
      {Quarterly, last, d(1988, 8, 31), kAdvanced, d(1988, 11, 30)},
      {Quarterly, last, d(2026, 12, 31), kAdvanced, d(2027, 3, 31)},
      {Quarterly, d(2027, 9, 30), d(2027, 9, 30), kAdvanced, d(2027, 12, 30)},
      {Quarterly, d(2027, 10, 1), d(2027, 10, 1), kPast, d(2027, 10, 1)},
      {TwiceAYear, last, d(1988, 8, 31), kAdvanced, d(1989, 2, 28)},
      {TwiceAYear, last, d(1989, 2, 28), kAdvanced, d(1989, 8, 31)},
      {TwiceAYear, d(2027, 6, 30), d(2027, 6, 30), kAdvanced, d(2027, 12, 30)},
      {TwiceAYear, d(2027, 7, 1), d(2027, 7, 1), kPast, d(2027, 7, 1)},
      {Annually, d(1988, 2, 29), d(1988, 2, 29), kAdvanced, d(1989, 2, 28)},
      {Annually, d(1988, 2, 29), d(1989, 2, 28), kAdvanced, d(1990, 2, 28)},
      {Annually, d(1988, 2, 29), d(1991, 2, 28), kAdvanced, d(1992, 2, 29)},
      {Annually, d(2024, 2, 29), d(2024, 2, 29), kAdvanced, d(2025, 2, 28)},
      {Annually, last, d(2026, 12, 31), kAdvanced, d(2027, 12, 31)},
      {Annually, d(2027, 1, 1), d(2027, 1, 1), kPast, d(2027, 1, 1)},
  };
  expect_advances(cases);
}

// A group without a frequency counts as advanced and its date is cleared, even when the date was
// already empty, so that check comes before the one for a usable date. With a frequency, an empty
// or impossible date gives NoDate and is handed back unchanged. So does a frequency outside the
// known values, such as 8 or 255, even with a real date.
TEST(AdvanceGroup, NoScheduleAndNothingToAdvance) {
  using enum GroupFrequency;
  const PackedDate any = d(1988, 1, 5);
  const AdvanceCase cases[] = {
      {None, any, d(1988, 1, 5), kAdvanced, 0},
      {None, any, 0, kAdvanced, 0},
      {Monthly, any, 0, kNoDate, 0},
      {Weekly, any, 0, kNoDate, 0},
      {Monthly, any, d(1988, 2, 30), kNoDate, d(1988, 2, 30)},
      {Monthly, any, d(1988, 13, 5), kNoDate, d(1988, 13, 5)},
      {Monthly, any, d(1988, 0, 5), kNoDate, d(1988, 0, 5)},
      {Weekly, any, d(1988, 1, 0), kNoDate, d(1988, 1, 0)},
      {static_cast<GroupFrequency>(8), any, d(1988, 1, 5), kNoDate, d(1988, 1, 5)},
      {static_cast<GroupFrequency>(255), any, d(1988, 1, 5), kNoDate, d(1988, 1, 5)},
  };
  expect_advances(cases);
}

// Days from a damaged record still give a real day.
TEST(AdvanceGroup, DamagedDaysStayWithinTheMonth) {
  // The second day 0 counts as the 1st, which 10 January has passed, so the group moves on to the
  // first day of February. There 200 is cut to 29, and in March to 31.
  TransactionGroup group{
      .frequency = GroupFrequency::TwiceAMonth, .firstDay = 200, .secondDay = 0, .nextDate = d(1988, 1, 10)};
  EXPECT_EQ(advance_group(group), (GroupAdvanceResult{kAdvanced, d(1988, 2, 29)}));
  group.nextDate = d(1988, 2, 29);
  EXPECT_EQ(advance_group(group), (GroupAdvanceResult{kAdvanced, d(1988, 3, 31)}));
  // Assigning a new group also resets both days to their defaults, and the result is raised to the
  // 1st of the month.
  group = {.frequency = GroupFrequency::Monthly, .nextDate = d(1988, 1, 31)};
  EXPECT_EQ(advance_group(group), (GroupAdvanceResult{kAdvanced, d(1988, 2, 1)}));
}

}  // namespace
}  // namespace kestril
