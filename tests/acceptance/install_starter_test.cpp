// The install starter of the program disks: it leaves its signature behind
// interrupt FCh for the launcher and starts it from its own disk, asking
// for the disk that holds the launcher when its own does not.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/acceptance/distribution_disks.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

TEST(InstallStarter, OnTheFirstDiskAsksForTheSecondAndTheLauncherStartsTheInstaller) {
  TempFolder folder;
  const fs::path profile = profileWithDistributionDisks(folder);
  const RunResult run = runHeadless(profile,
                                    "disk A: KESTRIL2\nkey Enter\nsnap\ndisk A: KESTRIL1\nkey Enter\nsnap\n"
                                    "key Esc\nsnap\nkey Enter\n",
                                    {"--disk", "A:KESTRIL1", "--run", "A:\\INSTALL.PTA"});
  EXPECT_NE(run.output.find("Please insert KESTRIL DISK 2 into drive A."), std::string::npos) << run.output;
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Please insert KESTRIL DISK 1 into drive A.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Begin Installation")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[2], "Incomplete installation. Please retry")) << run.output;
  EXPECT_EQ(run.exitCode, 0);
}

TEST(InstallStarter, EscAtItsPromptEndsItWithExitCodeOne) {
  TempFolder folder;
  const fs::path profile = profileWithDistributionDisks(folder);
  const RunResult run = runHeadless(profile, "key Esc\n", {"--disk", "A:KESTRIL1", "--run", "A:\\INSTALL.PTA"});
  EXPECT_NE(run.output.find("Please insert KESTRIL DISK 2 into drive A."), std::string::npos) << run.output;
  EXPECT_TRUE(run.screens.empty());
  EXPECT_EQ(run.exitCode, 1);
}

TEST(InstallStarter, TheRunnersDiskOptionRefusesWhatTheScriptsDiskLineRefuses) {
  TempFolder folder;
  const fs::path profile = profileWithDistributionDisks(folder);
  for (const char* disk : {"Z:KESTRIL", "C:KESTRIL", "A:NOT.A.DISK", "A", "A:"}) {
    const RunResult run = runHeadless(profile, "", {"--disk", disk});
    EXPECT_EQ(run.exitCode, 2) << disk << "\n" << run.output;
  }
  EXPECT_EQ(runHeadless(profile, "", {"--disk", "B:KESTRIL2"}).exitCode, 3);  // went in; the run waits
  EXPECT_NE(readFile(profile / "machine.ini").find("disk = KESTRIL2"), std::string::npos);
}

}  // namespace
}  // namespace kestril::test
