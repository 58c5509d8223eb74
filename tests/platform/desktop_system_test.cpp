// System queries, printer settings, resources and programs.
#include <string>

#include "tests/platform/desktop_fixture.h"

namespace kestril::test {
namespace {

using DesktopSystem = DesktopTest;

TEST_F(DesktopSystem, QueriesAnswerFromTheProfile) {
  MachineProfile& profile = machine->profile();
  // Set after the fixture has made the desktop, so the queries must read the profile when they are
  // called.
  profile.desktopVersion = 39;
  profile.videoDriverKind = 6;
  profile.desktopConfigWord = 2;
  profile.environmentFlags = 0;
  EXPECT_EQ(desktop->kernelVersion(), 39);
  EXPECT_EQ(desktop->videoDriverKind(), 6);
  EXPECT_EQ(desktop->configurationWord(), 2);
  EXPECT_EQ(desktop->environmentFlags(), 0);
}

TEST_F(DesktopSystem, VideoDriverRecordHoldsTheNameFromItsFifthByte) {
  std::vector<std::uint8_t> record = desktop->videoDriverRecord();
  ASSERT_GE(record.size(), 6u);
  // With no driver name set, the first byte is 0; it turns to 1 once there is a name.
  EXPECT_EQ(record[0], 0);

  machine->profile().videoDriverName = "VGA640.DRV";
  record = desktop->videoDriverRecord();
  // The ten characters of the name take bytes 5 to 14 and the closing zero byte 15, so the record
  // needs at least 16 bytes.
  ASSERT_GE(record.size(), 16u);
  EXPECT_EQ(record[0], 1);
  EXPECT_EQ(std::string(record.begin() + 5, record.begin() + 15), "VGA640.DRV");
  EXPECT_EQ(record[15], 0);
}

TEST_F(DesktopSystem, PrinterSettingsAreSavedInTheProfile) {
  const PrinterSettings settings{"EPSON", 2, true, 3};
  ASSERT_TRUE(desktop->setPrinterSettings(settings));
  EXPECT_EQ(desktop->printerSettings().driverName, "EPSON");
  std::string error;
  // Loads the profile again from its folder, which shows that setPrinterSettings wrote it to disk
  // without a separate save.
  const std::optional<MachineProfile> reloaded = loadProfile(folder.path(), error);
  ASSERT_TRUE(reloaded.has_value()) << error;
  EXPECT_EQ(reloaded->printerSettings.driverName, "EPSON");
  EXPECT_EQ(reloaded->printerSettings.biosPort, 2);
  EXPECT_TRUE(reloaded->printerSettings.lineFeed);
  EXPECT_EQ(reloaded->printerSettings.asciiSubtype, 3);
}

TEST_F(DesktopSystem, ResourcesLoadOnlyWhenTheFileExists) {
  // The folder C below the temporary folder serves as drive C:, so this file is
  // C:\KESTRIL\PTVDK.RES to the desktop.
  writeFile(folder.path() / "C" / "KESTRIL" / "PTVDK.RES", "driver");
  EXPECT_FALSE(desktop->loadResource("C:\\KESTRIL\\MISSING.RES"));
  // A failed load records no name.
  EXPECT_EQ(desktop->loadedResource(), "");
  EXPECT_TRUE(desktop->loadResource("C:\\KESTRIL\\PTVDK.RES"));
  EXPECT_EQ(desktop->loadedResource(), "C:\\KESTRIL\\PTVDK.RES");
}

TEST_F(DesktopSystem, AProgramThatCannotStartLeavesTheDesktopWorking) {
  EXPECT_FALSE(desktop->startProgram("C:\\KESTRIL\\NOPE.EXE", " "));
  // A key must still arrive after the failed start.
  backend->pushKey('a');
  EXPECT_EQ(desktop->waitEvent(), Event::key('a'));
}

TEST_F(DesktopSystem, DiscardDropsWaitingEvents) {
  desktop->putBackEvent(Event::key('a'));
  desktop->putBackEvent(Event::key('b'));
  // One call drops both waiting events, not just the first.
  desktop->discardEvent();
  EXPECT_FALSE(desktop->pollEvent().has_value());
  // Only events already waiting are dropped; a later one comes through.
  desktop->putBackEvent(Event::key('c'));
  EXPECT_EQ(desktop->pollEvent(), Event::key('c'));
}

// Polls made at once stop short of the first that finds an event, which
// the next poll gives; an event put back waits before any of them.
TEST_F(DesktopSystem, PollsMadeAtOnceStopAtAWaitingEvent) {
  EXPECT_EQ(desktop->pollsFindingNothing(50), 50u);
  // Three more polls find nothing before x arrives. The next call uses up two of them, so the one
  // after it counts just one and stops short of the x.
  backend->typeAheadAfter(3, 'x');
  EXPECT_EQ(desktop->pollsFindingNothing(2), 2u);
  EXPECT_EQ(desktop->pollsFindingNothing(50), 1u);
  // The x still waits, because counting polls does not take the event; pollEvent does.
  EXPECT_EQ(desktop->pollsFindingNothing(50), 0u);
  EXPECT_EQ(desktop->pollEvent(), Event::key('x'));
  desktop->putBackEvent(Event::key('y'));
  EXPECT_EQ(desktop->pollsFindingNothing(50), 0u);
  EXPECT_EQ(desktop->pollEvent(), Event::key('y'));
  // Both events have been taken, so all 50 polls find nothing again.
  EXPECT_EQ(desktop->pollsFindingNothing(50), 50u);
}

TEST_F(DesktopSystem, BeepSoundsTheSpeaker) {
  desktop->beep();
  EXPECT_EQ(backend->bells, 1);
}

}  // namespace
}  // namespace kestril::test
