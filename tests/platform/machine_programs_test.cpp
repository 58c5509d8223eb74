// Only the machine's own programs start: any other host file in a drive or
// disk folder is refused, whatever its name, and never runs.
#include <gtest/gtest.h>

#include "platform/machine/machine_files.h"
#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

// DUEWATCH.EXE with a program directory that holds nothing due ends at
// once with exit code 0.
constexpr const char* kQuietTail = " /C=C:\\KESTRIL";
// A refused program "exits" as a shell says of one it cannot start.
constexpr int kNotStarted = 127;

class MachineProgramsTest : public MachineTest {
 protected:
  MachineProgramsTest() {
    fs::create_directories(drive() / "KESTRIL");
    linkMachineFiles(drive() / "KESTRIL");
    // A script outside the profile that leaves a mark when it runs.
    writeFile(outside.path() / "evil.sh", "#!/bin/sh\ntouch '" + marker().string() + "'\n");
    fs::permissions(outside.path() / "evil.sh", fs::perms::owner_all);
    // Someone else's disk in drive A:.
    EXPECT_EQ(machine->insertDisk('A', "foreign"), std::nullopt);
  }
  fs::path marker() const { return outside.path() / "ran"; }
  fs::path foreignDisk() const { return folder.path() / "disks" / "foreign"; }

  TempFolder outside;
};

TEST_F(MachineProgramsTest, HostFilesOfAnyNameAreRefusedAndNeverRun) {
  writeFile(drive() / "TOOLS" / "EVIL.EXE", readFile(outside.path() / "evil.sh"));
  fs::permissions(drive() / "TOOLS" / "EVIL.EXE", fs::perms::owner_all);
  fs::create_symlink(outside.path() / "evil.sh", foreignDisk() / "EVIL.EXE");
  fs::create_symlink("/bin/sh", foreignDisk() / "SH.EXE");
  fs::create_symlink(outside.path() / "evil.sh", foreignDisk() / "K.PTA");
  fs::create_symlink(binDir() / "pack_help", foreignDisk() / "TOOL.EXE");
  std::string changed = readFile(binDir() / "DUEWATCH.EXE");
  changed[changed.size() / 2] ^= 1;
  writeFile(drive() / "KESTRIL" / "OLD.EXE", changed);
  fs::permissions(drive() / "KESTRIL" / "OLD.EXE", fs::perms::owner_all);
  const char* const refused[] = {
      "C:\\TOOLS\\EVIL.EXE",   // an executable host script in the drive
      "A:\\EVIL.EXE",          // a link on a disk to a host script
      "A:\\SH.EXE",            // a link on a disk to a host program
      "A:\\K.PTA",             // the same under a program's name
      "A:\\TOOL.EXE",          // a link to a file the build made that is no program of the machine
      "C:\\KESTRIL\\K.HLP",    // a data file of the machine
      "C:\\KESTRIL\\OLD.EXE",  // a program of another build
      "C:\\TOOLS",             // a directory
  };
  for (const char* path : refused) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(machine->runProgram(path, kQuietTail), kNotStarted) << path;
    EXPECT_FALSE(machine->startProgram(path, kQuietTail)) << path;
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string message = std::string("Cannot start ") + path + ": it is not one of the machine's programs\n";
    EXPECT_EQ(said, message + message) << path;
  }
  EXPECT_FALSE(fs::exists(marker()));
}

TEST_F(MachineProgramsTest, AMissingProgramIsNoSuchProgram) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(machine->startProgram("C:\\KESTRIL\\NOPE.EXE", " "));
  EXPECT_FALSE(machine->startProgram("B:\\K.EXE", " "));  // no disk in the drive
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Cannot start C:\\KESTRIL\\NOPE.EXE: no such program on the machine\n"
            "Cannot start B:\\K.EXE: no such program on the machine\n");
}

TEST_F(MachineProgramsTest, TheMachinesProgramsStartLinkedOrCopied) {
  fs::copy_file(binDir() / "DUEWATCH.EXE", foreignDisk() / "REMIND.EXE");  // a copy, not executable on the host
  fs::create_symlink(drive() / "KESTRIL" / "DUEWATCH.EXE", drive() / "DW.EXE");
  for (const char* path : {"C:\\KESTRIL\\DUEWATCH.EXE", "A:\\REMIND.EXE", "C:\\DW.EXE"})
    EXPECT_EQ(machine->runProgram(path, kQuietTail), 0) << path;
}

TEST(MachineFiles, TheProgramDirectoryLinksAllButTheDistributionDisksOwn) {
  TempFolder folder;
  linkMachineFiles(folder.path());
  for (const MachineFile& file : machineFiles()) {
    if (!fs::exists(binDir() / file.name)) continue;
    EXPECT_EQ(fs::is_symlink(folder.path() / file.name), file.inProgramDirectory) << file.name;
  }
  EXPECT_TRUE(fs::is_symlink(folder.path() / "KCHECKS.DAT"));
  EXPECT_FALSE(fs::exists(folder.path() / "INSTALL.COM"));
  EXPECT_FALSE(fs::exists(folder.path() / "KVID.EXE"));
}

TEST(MachineFiles, AreTheBuildsOwnFilesAndNoOthers) {
  for (const MachineFile& file : machineFiles()) {
    const fs::path built = binDir() / file.name;
    if (!fs::exists(built)) continue;
    EXPECT_TRUE(isMachineFile(fs::canonical(built))) << file.name;
    EXPECT_EQ(machineProgramOf(built).has_value(), file.isProgram) << file.name;
  }
  EXPECT_FALSE(isMachineFile(fs::canonical(binDir() / "pack_help")));
  EXPECT_EQ(machineProgramOf(binDir() / "pack_help"), std::nullopt);
  EXPECT_EQ(machineProgramOf("/bin/sh"), std::nullopt);
}

}  // namespace
}  // namespace kestril::test
