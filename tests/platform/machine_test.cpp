// The Machine and the machine runner: arguments, environment, disks, and
// starting programs with the machine carried over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

class MachineStartTest : public MachineTest {
 protected:
  // Replaces the fixture's machine by one on the same profile folder with the given command tail.
  // The old machine goes first, so two machines are not on the folder at once. The fixture's
  // `backend` is not set here, so tests that use this helper must not reach for it.
  void startWith(const std::string& tail) {
    machine.reset();
    MachineStart start;
    start.profileFolder = folder.path().string();
    start.programPath = "C:\\KESTRIL\\K.PTA";
    start.commandTail = tail;
    machine = Machine::create(start, std::make_unique<ScriptedBackend>());
  }
};

TEST_F(MachineStartTest, ArgumentsSplitAsTheCRuntimeDoes) {
  struct Case {
    const char* tail;
    std::vector<std::string> arguments;
  };
  // The program path is argument 0 even when the tail is empty. Runs of blanks and tabs separate
  // arguments; quotes keep blanks together and may start inside a word, so x"y z" becomes "xy z".
  // An empty pair of quotes still counts as an argument, and the closing carriage return is not
  // part of the last one.
  const Case cases[] = {
      {"", {"C:\\KESTRIL\\K.PTA"}},
      {" ", {"C:\\KESTRIL\\K.PTA"}},
      {" A:\\DATA\\HOME.KCH", {"C:\\KESTRIL\\K.PTA", "A:\\DATA\\HOME.KCH"}},
      {" \t/C=C:\\KESTRIL   /P ", {"C:\\KESTRIL\\K.PTA", "/C=C:\\KESTRIL", "/P"}},
      {" \"two words\" x\"y z\"", {"C:\\KESTRIL\\K.PTA", "two words", "xy z"}},
      {" \"\"", {"C:\\KESTRIL\\K.PTA", ""}},
      {" HOME\r", {"C:\\KESTRIL\\K.PTA", "HOME"}},
  };
  for (const Case& c : cases) {
    startWith(c.tail);
    EXPECT_EQ(machine->arguments(), c.arguments) << c.tail;
  }
}

TEST_F(MachineStartTest, EnvironmentAndSignatureFromTheProfile) {
  EXPECT_EQ(machine->environmentVariable("PTRESCFG"), std::nullopt);
  EXPECT_EQ(machine->interruptFcSignature(), std::nullopt);
  // editProfile saves the profile and boots again, so the values read below have been through the
  // saved profile. The variable is then asked for in lower case to show that case does not matter
  // in its name.
  editProfile([](MachineProfile& p) {
    p.environment["PTRESCFG"] = "C:\\PANTILE";
    p.installStarterSignature = std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8};
  });
  EXPECT_EQ(machine->environmentVariable("ptrescfg"), "C:\\PANTILE");
  EXPECT_EQ(machine->interruptFcSignature(), (std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The disk is part of the profile, which outlives the machine: boot() makes a new machine on the
// same folder and the disk is still in the drive. Taking it out, with an empty name, must last
// through a boot in the same way. The drive letter may be given in either case.
TEST_F(MachineStartTest, AnInsertedDiskStaysForTheNextProgram) {
  writeFile(folder.path() / "disks" / "data1" / "K.DIR", "dir");
  machine->insertDisk('a', "data1");
  EXPECT_EQ(readDos("A:\\K.DIR"), "dir");
  boot();
  EXPECT_EQ(readDos("A:\\K.DIR"), "dir");
  machine->insertDisk('A', "");
  boot();
  EXPECT_EQ(machine->profile().drives.at('A').disk, "");
  machine->insertDisk('C', "data1");  // not a floppy drive: nothing changes
  machine->insertDisk('B', "../up");  // not a disk name
  EXPECT_EQ(machine->profile().drives.at('B').disk, "");
}

TEST_F(MachineStartTest, StartingAMissingProgramFails) {
  EXPECT_FALSE(machine->startProgram("C:\\KESTRIL\\NOPE.EXE", " "));
  // This file exists where DOS can find it, so it is its content that gets it refused, not a
  // failed search.
  writeFile(drive() / "KESTRIL" / "DATA.EXE", "not a program");
  EXPECT_FALSE(machine->startProgram("C:\\KESTRIL\\DATA.EXE", " "));
}

TEST(MachineEnvironment, OutsideTheMachineSaysHowToStart) {
  ::unsetenv(kEnvProfile);
  // The call ends the process, so EXPECT_EXIT runs it in a child process and matches the message
  // against the child's stderr. The profile variable must be gone before that, since the child
  // inherits the environment.
  EXPECT_EXIT(Machine::fromEnvironment(makeConsoleBackend), ::testing::ExitedWithCode(1),
              "This program runs on the Kestril machine: start it with ./kestril");
}

// A stand-in for one of the machine's programs that shows what it was
// started with.
const std::string kShowProgram =
    "#!/bin/sh\n"
    "echo \"program=$KESTRIL_PROGRAM\"\n"
    "echo \"tail=[$KESTRIL_TAIL]\"\n"
    "echo \"directory=$KESTRIL_DIRECTORY\"\n"
    "echo \"date=$KESTRIL_DATE backend=$KESTRIL_BACKEND\"\n"
    "read -r line <&\"$KESTRIL_SCRIPT_FD\"\n"
    "echo \"script=$line\"\n";

TEST(MachineRunner, StartsTheProgramWithTheMachineInItsEnvironment) {
  TempFolder folder;
  const OwnBuild build(folder.path() / "bin", {});
  build.addStandIn("DUEWATCH.EXE", kShowProgram);
  // A copy of a machine program is that program, under any name.
  writeFile(folder.path() / "machine" / "C" / "TOOLS" / "SHOW.EXE", kShowProgram);
  fs::create_directories(folder.path() / "machine" / "C" / "WORK");
  auto run = runHeadless(
      folder.path() / "machine", "first line\n",
      {"--date", "1989-06-15", "--cd", "c:\\work", "--run", "C:\\tools\\show.exe ONE", "--", "two", "three"},
      build.folder());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("program=C:\\TOOLS\\SHOW.EXE\n"), std::string::npos) << run.output;
  // The words after "--" follow those of the --run value, parted by single blanks: "ONE" and then
  // "two", "three" give " ONE two three". The leading blank belongs to the tail.
  EXPECT_NE(run.output.find("tail=[ ONE two three]\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("directory=C:\\WORK\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("date=1989-06-15 backend=headless\n"), std::string::npos) << run.output;
  // The script's first line reaches the program through the inherited descriptor, so the runner
  // must not have read it beforehand.
  EXPECT_NE(run.output.find("script=first line\n"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::is_directory(folder.path() / "machine" / "C" / "KESTRIL"));
}

TEST(MachineRunner, BadOptionsAndMissingPrograms) {
  TempFolder folder;
  const fs::path profile = folder.path() / "machine";
  writeFile(profile / "C" / "TOOLS" / "SHOW.EXE", kShowProgram);
  // The script is made executable so that the host would run it; the refusal then comes from the
  // machine's own check.
  fs::permissions(profile / "C" / "TOOLS" / "SHOW.EXE", fs::perms::owner_all);
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string message;
  };
  const Case cases[] = {
      {{"--bogus", "x"}, 2, "usage: kestril-machine"},
      {{"--date", "1989-13-01"}, 2, "--date wants"},
      {{"--run"}, 2, "--run needs a value"},
      {{"--run", "C:\\NOPE.EXE"}, 2, "Cannot start C:\\NOPE.EXE: no such program on the machine"},
      {{"--run", "C:\\TOOLS\\SHOW.EXE"},
       2,
       "Cannot start C:\\TOOLS\\SHOW.EXE: it is not one of the machine's programs"},
      {{"--run", "C:\\A*B.EXE"}, 2, "not a DOS path: C:\\A*B.EXE"},
      {{"--run", "C:\\KESTRIL\\K.EXE", "--cd", "C:\\NOWHERE"}, 2, "no such directory: C:\\NOWHERE"},
      {{"--headless", (folder.path() / "none.script").string()}, 2, "cannot open the script"},
      {{"--headless", folder.path().string()}, 2, "is a folder, not a file"},
  };
  for (const Case& c : cases) {
    auto run = runHeadless(profile, "", c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    // The script prints "program=" first of all, so its absence from the output shows that the
    // script did not run.
    EXPECT_EQ(run.output.find("program="), std::string::npos) << run.output;
  }
}

TEST(MachineRunner, LinksTheDeliverablesButKeepsTheUsersFiles) {
  TempFolder folder;
  const fs::path programs = folder.path() / "C" / "KESTRIL";
  writeFile(programs / "K.HLP", "my own help");
  // A dangling link in lower case: the runner has to see it as an old K.EXE and renew it, although
  // its target does not exist.
  fs::create_symlink("/nonexistent/K.EXE", programs / "k.exe");  // stale
  (void)runHeadless(folder.path(), "", {"--run", "C:\\NOPE.EXE"});
  EXPECT_EQ(readFile(programs / "K.HLP"), "my own help");
  for (const char* name : {"K.PTA", "K.EXE", "DUEWATCH.EXE", "PTVID.EXE"}) {
    if (!fs::exists(binDir() / name)) continue;
    // symlink_status looks at the link itself, so a link with a missing target still counts as
    // present. The renewed K.EXE may carry either spelling, hence the fallback to k.exe.
    const fs::path link = fs::exists(fs::symlink_status(programs / name)) ? programs / name : programs / "k.exe";
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << name;
    EXPECT_EQ(fs::canonical(link), fs::canonical(binDir() / name)) << name;
  }
}

}  // namespace
}  // namespace kestril::test
