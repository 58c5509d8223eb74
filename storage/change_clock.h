#pragma once
// The source of change stamps: one per program run, advancing with the
// system timer (about 18.2 steps a second).
#include <cstdint>

#include "storage/account_header.h"

namespace kestril {

class Bios;
class Dos;

class ChangeClock {
 public:
  // The base is the calendar time in seconds x 19 less the timer value
  // now, so the first stamp is the calendar figure; within 5700 steps
  // after midnight 997 x (the timer's low 16 bits) is added to it.
  ChangeClock(std::int64_t calendarSeconds, std::uint32_t timerTicks);
  // Started from the machine's date, time and timer.
  [[nodiscard]] static ChangeClock start(const Dos& dos, const Bios& bios);

  // The stamp for `timerTicks`: the base plus the ticks, in 0 .. 10^9 + a
  // day's ticks. Never the same value twice and never lower than the one
  // before (a stalled or wrapped timer gives the previous stamp + 1); bit
  // 31 is always clear.
  [[nodiscard]] ChangeStamp next(std::uint32_t timerTicks);

 private:
  std::int64_t base_ = 0;
  ChangeStamp last_ = 0;
};

}  // namespace kestril
