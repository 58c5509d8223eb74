// The desk accessories: the list behind the accessory key, Setup and the
// Calculator.
#include <string>

#include "platform/machine/screen_drawing.h"
#include "tests/platform/desktop_fixture.h"

namespace kestril::test {
namespace {

class DeskAccessories : public DesktopTest {
 protected:
  bool someScreenShows(const std::string& text) const { return backend->someWaitShowed(text); }
  // Compares the text of each row with a copy taken earlier, to show that a closed accessory has
  // put back what it covered.
  void expectScreenUnchanged(const ScreenBuffer& before) const {
    for (int row = 0; row < kScreenRows; ++row) EXPECT_EQ(screenRow(row), before.rowText(row)) << row;
  }
};

// The event a chosen accessory is expected to give: the choice is in the last field, and the
// position and key fields stay 0.
Event accessoryEvent(int subcode) {
  return {EventKind::System, static_cast<std::uint16_t>(SystemEvent::DeskAccessory), 0, 0, 0, subcode};
}

// The keys are queued first, and waitEvent() runs the list itself, returning only once there is
// something for the program. Setup is marked at first, so one Down reaches the Calculator.
TEST_F(DeskAccessories, TheAccessoryKeyListsThemAndGivesTheChoice) {
  backend->pushKey(kDeskAccessoryKey);
  backend->pushKey(keys::Down);
  backend->pushKey(keys::Enter);
  EXPECT_EQ(desktop->waitEvent(), accessoryEvent(kDeskAccessoryCalculator));
  EXPECT_TRUE(someScreenShows("Setup"));
  EXPECT_TRUE(someScreenShows("Calculator"));

  backend->pushKey(kDeskAccessoryKey);
  // A letter picks its entry at once, without Enter.
  backend->pushKey('s');
  EXPECT_EQ(desktop->waitEvent(), accessoryEvent(kDeskAccessorySetup));

  backend->pushKey(kDeskAccessoryKey);
  // Esc closes the list without an event, so the same call goes on waiting and returns the next
  // key.
  backend->pushKey(keys::Esc);
  backend->pushKey('q');
  EXPECT_EQ(desktop->waitEvent(), Event::key('q'));
}

TEST_F(DeskAccessories, UnknownAccessoriesDoNotStart) { EXPECT_FALSE(desktop->startDeskAccessory(1)); }

TEST_F(DeskAccessories, SetupEditsAndSavesThePrinterSettings) {
  const ScreenBuffer before = desktop->screen();
  // The dialog runs inside startDeskAccessory(), so its keys must be queued before the call. Tab
  // leads from the driver name to the port, the line feed box and the subtype.
  backend->pushText("EPSON");
  backend->pushKey(keys::Tab);
  backend->pushText("2");
  backend->pushKey(keys::Tab);
  backend->pushKey(keys::Space);  // line feed on
  backend->pushKey(keys::Tab);
  backend->pushText("3");
  backend->pushKey(keys::Enter);
  EXPECT_TRUE(desktop->startDeskAccessory(kDeskAccessorySetup));
  EXPECT_TRUE(someScreenShows(" Setup "));
  EXPECT_TRUE(someScreenShows("[X] Line feed after carriage return"));

  const PrinterSettings settings = desktop->printerSettings();
  EXPECT_EQ(settings.driverName, "EPSON");
  // The user types ports from 1, while the setting counts from 0 as the BIOS does: LPT2 is stored
  // as 1.
  EXPECT_EQ(settings.biosPort, 1);
  EXPECT_TRUE(settings.lineFeed);
  EXPECT_EQ(settings.asciiSubtype, 3);
  std::string error;
  // Reading the profile again from its folder shows that the settings were saved and not just
  // changed in memory.
  EXPECT_EQ(loadProfile(folder.path(), error)->printerSettings.driverName, "EPSON");
  expectScreenUnchanged(before);
}

TEST_F(DeskAccessories, SetupRefusesAPortBeyondLpt3) {
  backend->pushKey(keys::Tab);
  backend->pushText("5");
  backend->pushKey(keys::Enter);  // refused: the port field gets the focus, all marked
  // The refused 5 is still in the field but marked, so typing replaces it. Without the mark the
  // field would hold two digits; as it is, LPT3 is stored as 2.
  backend->pushText("3");
  backend->pushKey(keys::Enter);
  EXPECT_TRUE(desktop->startDeskAccessory(kDeskAccessorySetup));
  EXPECT_EQ(desktop->printerSettings().biosPort, 2);
  EXPECT_GE(backend->bells, 1);
}

// F1 explains the fields; the dialog goes on where it was.
TEST_F(DeskAccessories, SetupShowsItsKeysAndF1ExplainsTheFields) {
  // The name is typed in two halves around the help. It comes out whole only if the focus, the
  // text and the typing position survive the help box.
  backend->pushText("EP");
  backend->pushKey(keys::F1);
  backend->pushKey(keys::Enter);  // closes the help
  backend->pushText("SON");
  backend->pushKey(keys::Enter);
  EXPECT_TRUE(desktop->startDeskAccessory(kDeskAccessorySetup));
  EXPECT_TRUE(someScreenShows("F1 help"));
  EXPECT_TRUE(someScreenShows("Printer port: LPT1 to LPT3, where the printer is."));
  EXPECT_EQ(desktop->printerSettings().driverName, "EPSON");
}

TEST_F(DeskAccessories, SetupCancelledKeepsTheSettings) {
  backend->pushText("OTHER");
  backend->pushKey(keys::Esc);
  EXPECT_TRUE(desktop->startDeskAccessory(kDeskAccessorySetup));
  EXPECT_EQ(desktop->printerSettings().driverName, "");

  // The Cancel button, clicked: the right one of the two buttons.
  const CellRect box = centredBox(46, 11);
  backend->pushText("OTHER");
  // The offsets count from the corner of a centred box of 46 by 11 cells. Column 28 is right of
  // its middle, so the click depends on the dialog keeping this size and layout.
  backend->pushClick(box.column + 28, box.row + 8);
  EXPECT_TRUE(desktop->startDeskAccessory(kDeskAccessorySetup));
  EXPECT_EQ(desktop->printerSettings().driverName, "");
}

// While the Calculator is open, Esc must close it and not set off the menu shortcut. Once it is
// closed, the same key gives the program's command again.
TEST_F(DeskAccessories, CalculatorComputesAndLeavesWithEscEvenWhenEscIsAShortcut) {
  MenuBar bar;
  MenuItem exit;
  exit.text = "Exit           Esc";
  exit.commandId = -2694;
  exit.shortcut = keys::Esc;
  bar.menus.push_back({2300, "File", {exit}});
  desktop->drawMenuBar(&bar);
  // Taken after the menu bar is drawn, since the bar must be there again when the Calculator
  // closes.
  const ScreenBuffer before = desktop->screen();

  backend->pushText("12.5*4");
  backend->pushKey(keys::Enter);
  backend->pushKey(keys::Esc);
  EXPECT_TRUE(desktop->startDeskAccessory(kDeskAccessoryCalculator));
  EXPECT_TRUE(someScreenShows(" Calculator "));
  EXPECT_TRUE(backend->lastScreenContains(" 50.00"));  // the screen Esc was typed on
  expectScreenUnchanged(before);

  backend->pushKey(keys::Esc);  // the program's shortcut again
  EXPECT_EQ(desktop->waitEvent().command, -2694);
}

}  // namespace
}  // namespace kestril::test
