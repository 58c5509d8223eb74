// The signal tones, with "Beep when recording and memorizing" on and off.
#include <gtest/gtest.h>

#include "register/fields/signal_tones.h"
#include "tests/register/field_fixture.h"

namespace kestril::test {
namespace {

using SignalToneTest = FieldTest;

struct ToneCase {
  Signal signal;
  bool beep;
  int tones;
  int pausedMilliseconds;  // each tone and the quiet tick after it
};

TEST_F(SignalToneTest, EachSignalSoundsItsTonesOnlyWithTheSettingOnAndWaitsThroughTheMachine) {
  const std::vector<ToneCase> cases = {
      {Signal::RisingPair, true, 2, 220}, {Signal::FallingPair, true, 2, 220}, {Signal::ThreeTones, true, 3, 330},
      {Signal::RisingPair, false, 0, 0},  {Signal::FallingPair, false, 0, 0},  {Signal::ThreeTones, false, 0, 110},
  };
  for (const ToneCase& c : cases) {
    backend->bells = 0;
    backend->pausedMilliseconds = 0;
    soundSignal(machine->bios(), {.beepOnRecord = c.beep}, c.signal);
    EXPECT_EQ(backend->bells, c.tones) << static_cast<int>(c.signal) << (c.beep ? " on" : " off");
    EXPECT_EQ(backend->pausedMilliseconds, c.pausedMilliseconds)
        << static_cast<int>(c.signal) << (c.beep ? " on" : " off");
  }
}

}  // namespace
}  // namespace kestril::test
