#pragma once
// Deciding what a date means for the reminder: overdue, due today, due
// tomorrow or due soon, within the days in advance to remind.
#include <array>
#include <cstdint>

#include "common/packed_date.h"
#include "duewatch/directory_entries.h"

namespace kestril::duewatch {

enum class Due : std::uint8_t { Overdue, Today, Tomorrow, Soon };
inline constexpr std::size_t kDueKinds = 4;

// What the dates of one kind (checks to print, or groups of bills) have
// shown so far. Flags are only ever set.
struct DueFindings {
  std::array<bool, kDueKinds> found{};
  // The fewest days ahead among the Soon dates; above any lead time until
  // one is found.
  int fewestDaysAhead = 31;

  [[nodiscard]] bool any() const;
  [[nodiscard]] bool has(Due due) const { return found[static_cast<std::size_t>(due)]; }
  // The first kind found in the order Overdue, Today, Tomorrow, Soon.
  // REQUIRES: any().
  [[nodiscard]] Due first() const;
};

// The days ahead that count on `today`: `remindDays`, but at least 2 on a
// Friday and at least 1 on a Saturday, so that the weekend is covered.
[[nodiscard]] int leadDaysOn(PackedDate today, int remindDays);

// Records what `date` means on `today`: nothing when it is 0 or lies more
// than the lead days ahead; else exactly one finding.
void assessDate(DueFindings& findings, PackedDate date, PackedDate today, int remindDays);

// The findings of both kinds over every account assessed.
struct Reminder {
  DueFindings checks;
  DueFindings groups;

  void assess(const AccountDates& account, PackedDate today, int remindDays);
  [[nodiscard]] bool anythingDue() const { return checks.any() || groups.any(); }
};

}  // namespace kestril::duewatch
