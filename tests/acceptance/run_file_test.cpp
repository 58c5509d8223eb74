// File / Run: the Run File dialog, and leaving the program to start another.
#include <gtest/gtest.h>

#include "tests/acceptance/settings_profile.h"

namespace kestril::test {
namespace {

using RunFile = SettingsProfile;

// F10 opens the File menu; End marks Exit and Up the item above it, Run.
const std::string kChooseRun = "key F10\nkey End\nkey Up\nkey Enter\n";

// Enter first answers the welcome box of the first run. The three snaps are the dialog as opened,
// the screen after Esc, and the screen after OK with only Data File filled in, so a data file
// without a program starts nothing.
TEST_F(RunFile, EscOrAnEmptyProgramCancels) {
  const RunResult run = this->run(
      "key Enter\n" + kChooseRun + "snap\nkey Esc\nsnap\n" + kChooseRun + "key Tab\ntype HOME\nkey Enter\nsnap\n",
      "2026-12-22");
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  for (const char* text : {"Run File", " Program: ", " Data File: ", "OK", "Cancel"})
    EXPECT_TRUE(screenContains(run.screens[0], text)) << text << "\n" << run.output;
  EXPECT_FALSE(screenContains(run.screens[1], "Run File")) << run.output;
  EXPECT_FALSE(screenContains(run.screens[2], "Run File")) << run.output;
  // True here means the script ran out of lines before the program left, the opposite of the next
  // test, where the program leaves by itself.
  EXPECT_TRUE(run.scriptEnded()) << "the program is still running";
  EXPECT_FALSE(std::filesystem::exists(cnfPath())) << "no exit sequence ran";
}

// The script goes on across the change of programs: the snap after Enter is taken in the started
// K.PTA, and kLaterRunAndLeave then plays out there.
TEST_F(RunFile, AProgramGivenEndsThisOneWithoutAskingAndStartsIt) {
  const RunResult run = this->run("key Enter\n" + kChooseRun + "type C:\\KESTRIL\\K.PTA\nkey Tab\ntype HOME\n" +
                                      "key Enter\nsnap\n" + kLaterRunAndLeave,
                                  "2026-12-22");
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_FALSE(screenContains(run.screens[0], "Leaving Kestril")) << run.output;
  EXPECT_FALSE(screenContains(run.screens[0], "Run File")) << run.output;
  EXPECT_FALSE(screenContains(run.screens[0], "Welcome to Kestril")) << "a later run: the first one wrote K.CNF";
  EXPECT_EQ(readCnf().size(), cnf::kSize);
  EXPECT_FALSE(run.scriptEnded()) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Both real files may be executed by their owner, so a refusal can't come from a missing
// permission. The cases are a host script on drive C:, a link on a diskette to a script outside
// the profile, and a link to the host's shell.
TEST_F(RunFile, AHostFileThatIsNoProgramOfTheMachineIsRefusedAndNeverRuns) {
  TempFolder outside;
  const fs::path marker = outside.path() / "ran";
  const std::string script = "#!/bin/sh\ntouch '" + marker.string() + "'\n";
  writeFile(outside.path() / "evil.sh", script);
  fs::permissions(outside.path() / "evil.sh", fs::perms::owner_all);
  writeFile(profile / "C" / "TOOLS" / "EVIL.EXE", script);
  fs::permissions(profile / "C" / "TOOLS" / "EVIL.EXE", fs::perms::owner_all);
  fs::create_directories(profile / "disks" / "FOREIGN");
  fs::create_symlink(outside.path() / "evil.sh", profile / "disks" / "FOREIGN" / "EVIL.EXE");
  fs::create_symlink("/bin/sh", profile / "disks" / "FOREIGN" / "SH.EXE");
  for (const std::string program : {"C:\\TOOLS\\EVIL.EXE", "A:\\EVIL.EXE", "A:\\SH.EXE"}) {
    // fs::remove only returns false when there is no K.CNF, as before the first round. A file left
    // by an earlier round would keep the welcome box away, and the leading Enter would go
    // elsewhere.
    fs::remove(cnfPath());  // each run a first one, its welcome box answered by Enter
    const RunResult run =
        this->run("key Enter\ndisk A: FOREIGN\n" + kChooseRun + "type " + program + "\nkey Enter\n", "2026-12-22");
    // The message repeats the path as typed, so it shows which case was refused. For SH.EXE this
    // is the check that counts, since a shell started that way would not make the marker.
    EXPECT_NE(run.output.find("Cannot start " + program + ": it is not one of the machine's programs\n"),
              std::string::npos)
        << program << "\n"
        << run.output;
    // The refusal comes after this program has already left, so the run ends by itself with exit
    // code 0 rather than by the script running out.
    EXPECT_FALSE(run.scriptEnded()) << program << ": the program ended\n" << run.output;
    EXPECT_EQ(run.exitCode, 0) << program << "\n" << run.output;
  }
  EXPECT_FALSE(fs::exists(marker));
}

}  // namespace
}  // namespace kestril::test
