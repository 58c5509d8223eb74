/*
 * Classifies dates by their distance in days from today and gathers the results as flags,
 * separately for checks and for groups of bills. Reminder::assess is called once per account and
 * adds to the flags, so the order of accounts does not matter.
 */
#include "duewatch/due_dates.h"

#include <algorithm>
#include <cassert>

#include "common/day_number.h"

namespace kestril::duewatch {

namespace {

constexpr int kFriday = 5;
constexpr int kSaturday = 6;

}  // namespace

bool DueFindings::any() const { return std::find(found.begin(), found.end(), true) != found.end(); }

Due DueFindings::first() const {
  assert(any());
  // The position in the array is the Due value itself, so the enum's order is also the order of
  // urgency.
  return static_cast<Due>(std::find(found.begin(), found.end(), true) - found.begin());
}

int leadDaysOn(PackedDate today, int remindDays) {
  const int weekday = weekday_of(today);
  // With remindDays 0, a Friday still reports dates up to Sunday; a larger setting such as 5 is
  // kept.
  if (weekday == kFriday) return std::max(remindDays, 2);
  if (weekday == kSaturday) return std::max(remindDays, 1);
  return remindDays;
}

void assessDate(DueFindings& findings, PackedDate date, PackedDate today, int remindDays) {
  if (date == 0) return;
  const int daysAhead = date_to_day_number(date) - date_to_day_number(today);
  // Overdue dates have negative daysAhead and pass this test as long as remindDays is not
  // negative.
  if (daysAhead > leadDaysOn(today, remindDays)) return;
  // Soon is left for dates 2 or more days ahead.
  Due due = Due::Soon;
  if (daysAhead < 0) due = Due::Overdue;
  if (daysAhead == 0) due = Due::Today;
  if (daysAhead == 1) due = Due::Tomorrow;
  findings.found[static_cast<std::size_t>(due)] = true;
  if (due == Due::Soon) findings.fewestDaysAhead = std::min(findings.fewestDaysAhead, daysAhead);
}

void Reminder::assess(const AccountDates& account, PackedDate today, int remindDays) {
  assessDate(checks, account.nextCheck, today, remindDays);
  assessDate(groups, account.nextGroup, today, remindDays);
}

}  // namespace kestril::duewatch
