// The machine's date and time: the program's own date once it set one,
// else the profile's fixed date and time, else the host's clock.
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/machine/dos_entries.h"
#include "platform/machine/dos_impl.h"
#include "platform/machine/machine.h"
#include "platform/machine/profile_fields.h"

namespace kestril {

namespace {

std::tm hostNow(int& hundredths) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Milliseconds within the second, cut to hundredths: a count ending in 567 gives 56.
  hundredths = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
                                1000 / 10);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

int weekdayOf(int year, int month, int day) {
  const std::chrono::sys_days days{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                                   std::chrono::day(static_cast<unsigned>(day))};
  // Counts from Sunday as 0, the same as tm_wday, so dates from text and from the host clock
  // agree.
  return static_cast<int>(std::chrono::weekday(days).c_encoding());
}

DosDate dateFromText(const std::string& text) {
  DosDate date;
  // The text holds no weekday, so it is worked out from the other three fields.
  std::sscanf(text.c_str(), "%4d-%2d-%2d", &date.year, &date.month, &date.day);
  date.weekday = weekdayOf(date.year, date.month, date.day);
  return date;
}

}  // namespace

DosDate Dos::date() const {
  if (const auto& own = impl_->machine.start().date) return dateFromText(*own);
  if (const auto& fixed = impl_->profile.fixedDate) return dateFromText(*fixed);
  int hundredths = 0;
  const std::tm now = hostNow(hundredths);
  return DosDate{now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_wday};
}

DosTime Dos::time() const {
  // Only the profile can fix the time. A date set by the program leaves the time running.
  if (const auto& fixed = impl_->profile.fixedTime) {
    DosTime time;
    // The text stops at seconds, so the hundredths keep DosTime's initial value.
    std::sscanf(fixed->c_str(), "%2d:%2d:%2d", &time.hour, &time.minute, &time.second);
    return time;
  }
  int hundredths = 0;
  const std::tm now = hostNow(hundredths);
  return DosTime{now.tm_hour, now.tm_min, now.tm_sec, hundredths};
}

void Dos::Impl::stamp(const OpenFile& file) const {
  // A host that cannot set the time keeps its own; nothing else depends on it.
  (void)stampHostFile(file.fd, machine.dos().date(), machine.dos().time());
}

bool Dos::setDate(const DosDate& date) {
  // Three ints of up to 11 characters, two dashes and the end mark take 36 bytes, so even absurd
  // values reach the check uncut.
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  if (!profileini::isValidDosDateText(text)) return false;
  // Kept with the machine's start data and not in the profile. date() looks there first, so it
  // overrides a fixed date from now on.
  impl_->machine.start().date = text;
  return true;
}

}  // namespace kestril
