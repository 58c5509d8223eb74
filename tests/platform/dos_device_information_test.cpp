// IOCTL function 4400h: files, the console, the null device and printer ports.
#include <gtest/gtest.h>

#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

using DosDeviceTest = MachineTest;

TEST_F(DosDeviceTest, FilesAndDevicesAreToldApart) {
  struct Case {
    // A path is opened as a program would give it, and the other fields say what the handle must
    // report. Printer ports count from 0, so LPT3 is 2, and -1 means no printer.
    const char* path;
    bool device, console;
    int printerPort;
  };
  ASSERT_TRUE(writeDos("C:\\FILE.TXT", "x"));
  // A device name counts with an extension or a directory before it: NUL.TXT is still the null
  // device, and LPT2 is found behind DIR\.. as well.
  for (const Case& c :
       {Case{"C:\\FILE.TXT", false, false, -1}, Case{"CON", true, true, -1}, Case{"C:\\NUL.TXT", true, false, -1},
        Case{"PRN", true, false, 0}, Case{"LPT3.TXT", true, false, 2}, Case{"C:\\DIR\\..\\LPT2", true, false, 1}}) {
    const auto handle = dos().open(c.path, OpenMode::Write);
    ASSERT_TRUE(handle.ok()) << c.path;
    const auto info = dos().deviceInformation(handle.value);
    ASSERT_TRUE(info.ok()) << c.path;
    EXPECT_EQ(info.value.isDevice(), c.device) << c.path;
    EXPECT_EQ(info.value.isConsole(), c.console) << c.path;
    EXPECT_EQ(info.value.printerPort, c.printerPort) << c.path;
    EXPECT_TRUE(dos().close(handle.value).ok());
  }
  // Handle 4 is open without any call to open.
  EXPECT_EQ(dos().deviceInformation(4).value.printerPort, 0);  // the standard printer
  EXPECT_EQ(dos().deviceInformation(99).error, DosError::InvalidHandle);
}

TEST_F(DosDeviceTest, AFileTellsItsDrive) {
  ASSERT_TRUE(writeDos("C:\\FILE.TXT", "x"));
  const auto handle = dos().open("C:\\FILE.TXT", OpenMode::Read);
  ASSERT_TRUE(handle.ok());
  // For a file the word holds the drive counted from 0, so C: is 2. Comparing the whole word also
  // demands that no other bit is set.
  EXPECT_EQ(dos().deviceInformation(handle.value).value.word, 2);  // C:
  EXPECT_TRUE(dos().close(handle.value).ok());
}

}  // namespace
}  // namespace kestril::test
