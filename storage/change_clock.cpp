/*
 * Makes change stamps from the calendar and the system timer. The constructor fixes a base from
 * the time of the start, and next() adds the current ticks to it. The last stamp given is kept, so
 * that each new one can be forced above it.
 */
#include "storage/change_clock.h"

#include <chrono>

#include "platform/machine/bios.h"
#include "platform/machine/dos.h"

namespace kestril {

namespace {

constexpr std::int64_t kStampRange = 1'000'000'000;
constexpr std::uint32_t kEarlyMorningTicks = 5700;

// Brings `value` into 0 .. kStampRange by adding or subtracting the range.
std::int64_t intoStampRange(std::int64_t value) {
  // The remainder of a negative value is negative or zero in C++, so -1 becomes 999,999,999.
  value %= kStampRange;
  return value < 0 ? value + kStampRange : value;
}

}  // namespace

ChangeClock::ChangeClock(std::int64_t calendarSeconds, std::uint32_t timerTicks) {
  // With 100 calendar seconds and 500 ticks the base is 1900 - 500 = 1400, and next(500) gives
  // 1900. The base is negative when the ticks exceed the calendar figure.
  base_ = intoStampRange(calendarSeconds * 19) - intoStampRange(timerTicks);
  if (timerTicks < kEarlyMorningTicks) base_ += 997 * static_cast<std::int64_t>(timerTicks & 0xFFFF);
}

ChangeClock ChangeClock::start(const Dos& dos, const Bios& bios) {
  using namespace std::chrono;
  const DosDate date = dos.date();
  const DosTime time = dos.time();
  const sys_days day{year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                                    std::chrono::day{static_cast<unsigned>(date.day)}}};
  const std::int64_t seconds = duration_cast<std::chrono::seconds>(day.time_since_epoch()).count() + time.hour * 3600 +
                               time.minute * 60 + time.second;
  return ChangeClock(seconds, bios.timerTicks());
}

ChangeStamp ChangeClock::next(std::uint32_t timerTicks) {
  std::int64_t stamp = base_ + intoStampRange(timerTicks);
  // Also covers a negative sum: base -300 with 200 ticks gives -100, which becomes 1 on the first
  // call.
  if (stamp <= static_cast<std::int64_t>(last_)) stamp = static_cast<std::int64_t>(last_) + 1;
  last_ = static_cast<ChangeStamp>(stamp) & ~kRebuildStampBit;
  return last_;
}

}  // namespace kestril
