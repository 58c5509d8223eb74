// The Other Settings dialog: the switches and the reminder's lead time go
// into the settings block on OK, and nowhere on Esc.
#include "reports/other_settings.h"

#include <gtest/gtest.h>

#include "register/fields/signal_tones.h"
#include "storage/settings_block.h"
#include "tests/print/print_fixture.h"

namespace kestril::test {
namespace {

class OtherSettingsTest : public PrintTest {
 protected:
  // The days field, after the four boxes: its text replaced by `days`.
  void typeDays(const std::string& days) {
    for (int i = 0; i < 4; ++i) backend->pushKey(keys::Tab);
    backend->pushKey(keys::Backspace);
    backend->pushKey(keys::Backspace);
    backend->pushText(days);
  }
  SettingsBlock settings = defaultSettings();
};

TEST_F(OtherSettingsTest, OkStoresEverySwitchAndTheDays) {
  for (int i = 0; i < 4; ++i) {
    backend->pushKey(keys::Space);
    backend->pushKey(keys::Tab);
  }
  for (int i = 0; i < 4; ++i) backend->pushKey(keys::ShiftTab);
  typeDays("0");
  backend->pushKey(keys::Enter);
  EXPECT_TRUE(other_settings(*ring, settings));
  EXPECT_FALSE(settings.beepOnRecord);
  EXPECT_FALSE(settings.requestConfirmation);
  EXPECT_TRUE(settings.requireCategory);
  EXPECT_TRUE(settings.extraMessageLine);
  EXPECT_EQ(settings.remindDays, 0);
}

TEST_F(OtherSettingsTest, WithTheBeepSwitchedOffTheSignalsAreSilentAndOnAgainTheySound) {
  const auto tonesOfEverySignal = [&] {
    backend->bells = 0;
    const EntryOptions options{.requestConfirmation = settings.requestConfirmation,
                               .beepOnRecord = settings.beepOnRecord};
    for (Signal signal : {Signal::RisingPair, Signal::FallingPair, Signal::ThreeTones})
      soundSignal(machine->bios(), options, signal);
    return backend->bells;
  };
  EXPECT_EQ(tonesOfEverySignal(), 7);
  // "Beep when recording and memorizing" is the first switch.
  for (bool on : {false, true}) {
    backend->pushKey(keys::Space);
    backend->pushKey(keys::Enter);
    EXPECT_TRUE(other_settings(*ring, settings));
    EXPECT_EQ(settings.beepOnRecord, on);
    EXPECT_EQ(tonesOfEverySignal(), on ? 7 : 0) << (on ? "on" : "off");
  }
}

TEST_F(OtherSettingsTest, ThirtyOneDaysAreRefusedAndEscChangesNothing) {
  typeDays("31");
  backend->pushKey(keys::Enter);
  backend->pushKey(keys::Enter);  // the refusal
  backend->pushKey(keys::Esc);
  const SettingsBlock before = settings;
  EXPECT_FALSE(other_settings(*ring, settings));
  EXPECT_TRUE(backend->someWaitShowed("Please enter a number from 0 to 30"));
  EXPECT_EQ(settings, before);
}

TEST_F(OtherSettingsTest, OkWithNothingChangedSaysSo) {
  backend->pushKey(keys::Enter);
  EXPECT_FALSE(other_settings(*ring, settings));
}

}  // namespace
}  // namespace kestril::test
