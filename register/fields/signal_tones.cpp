#include "register/fields/signal_tones.h"

#include <array>
#include <span>

namespace kestril {

namespace {

// Timer channel 2 counts this clock down by the divisor of each tone.
constexpr int kTimerClockHz = 1193182;
constexpr int kToneMs = 55;
constexpr int kQuietTicks = 2;

constexpr std::array<int, 2> kRising = {2400, 1800};
constexpr std::array<int, 2> kFalling = {1800, 2400};
constexpr std::array<int, 3> kThree = {1800, 1800, 1800};

std::span<const int> divisorsOf(Signal signal) {
  switch (signal) {
    case Signal::RisingPair: return kRising;
    case Signal::FallingPair: return kFalling;
    case Signal::ThreeTones: break;
  }
  return kThree;
}

}  // namespace

void soundSignal(Bios& bios, const EntryOptions& options, Signal signal) {
  if (!options.beepOnRecord) {
    if (signal == Signal::ThreeTones) bios.waitTicks(kQuietTicks);
    return;
  }
  for (const int divisor : divisorsOf(signal)) {
    bios.tone(kTimerClockHz / divisor, kToneMs);
    bios.waitTicks(2);  // the tone and the silent tick after it
  }
}

}  // namespace kestril
