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
};

TEST_F(SignalToneTest, EachSignalSoundsItsTonesOnlyWithTheSettingOn) {
  const std::vector<ToneCase> cases = {
      {Signal::RisingPair, true, 2},  {Signal::FallingPair, true, 2},  {Signal::ThreeTones, true, 3},
      {Signal::RisingPair, false, 0}, {Signal::FallingPair, false, 0}, {Signal::ThreeTones, false, 0},
  };
  for (const ToneCase& c : cases) {
    backend->bells = 0;
    soundSignal(machine->bios(), {.beepOnRecord = c.beep}, c.signal);
    EXPECT_EQ(backend->bells, c.tones) << static_cast<int>(c.signal) << (c.beep ? " on" : " off");
  }
}

}  // namespace
}  // namespace kestril::test
