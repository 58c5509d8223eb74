// Installing from the two program disks onto the hard disk as a user does:
// the install starter on the second disk, the launcher asking for the first,
// the installer's dialogs; then the installed program started from its
// directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/distribution_disks.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

const std::string kAutoexec = "@ECHO OFF\r\nPATH C:\\DOS\r\n";
const std::string kConfig = "FILES=8\r\nBUFFERS=20\r\n";

// The files a run-time installation copies from the second disk.
const char* const kRunTimeFiles[] = {"PTGUF.RRS",    "PTVD7700.RRS", "PTVDCGA.RRS", "PTVDEGA.RRS", "PTVDHERC.RRS",
                                     "PTVDMCGA.RRS", "PTVDVGA.RRS",  "PTSETUP.ACC", "KRT.PTA",     "PTMDJOY.RRS",
                                     "PTMDSERI.RRS", "PTHELP.ACC",   "VAVER.RRS"};

// `first`, then the answers that install the run-time desktop into
// C:\PANTILE with Duewatch and close the last box.
std::vector<ScreenAnswer> runTimeInstallation(std::vector<ScreenAnswer> first) {
  for (const ScreenAnswer& answer :
       {ScreenAnswer{"Begin Installation", "key Down\nkey Space\nkey Enter\n"},
        ScreenAnswer{"Hard Disk Installation", "key Enter\n"}, ScreenAnswer{"Specify Subdirectory", "key Enter\n"},
        ScreenAnswer{"Would you like to install Duewatch", "key Enter\n"},
        ScreenAnswer{"Installation Complete", "key Enter\n"}})
    first.push_back(answer);
  return first;
}

bool sameFile(const fs::path& one, const fs::path& other) {
  return fs::file_size(one) == fs::file_size(other) && readFile(one) == readFile(other);
}

TEST(HardDiskInstallation, FromTheTwoProgramDisksIntoCPantileThenTheInstalledProgramStarts) {
  TempFolder folder;
  const fs::path profile = profileWithDistributionDisks(folder, {{"environment_flags", "0"}});
  writeFile(profile / "C" / "AUTOEXEC.BAT", kAutoexec);
  writeFile(profile / "C" / "CONFIG.SYS", kConfig);

  const AnsweredRun run = answerScreens(
      profile, {"--disk", "A:KESTRIL2", "--run", "A:\\INSTALL.COM"},
      runTimeInstallation({{"Please insert KESTRIL DISK 1 into drive A.", "disk A: KESTRIL1\nkey Enter\n"},
                           {"Please insert KESTRIL DISK 2 into drive A.", "disk A: KESTRIL2\nkey Enter\n"}}));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(run.showed("Installation Complete")) << run.output;
  EXPECT_TRUE(run.showed("To run Kestril, simply type \"K\" at the DOS C> prompt"));
  // The launcher on the second disk asked for the first one.
  EXPECT_TRUE(run.showed("Please insert KESTRIL DISK 1 into drive A. Press Enter to continue or Esc to"));
  EXPECT_FALSE(run.showed("Exiting"));

  const fs::path installed = profile / "C" / "PANTILE";
  const fs::path disk1 = profile / "disks" / "KESTRIL1", disk2 = profile / "disks" / "KESTRIL2";
  for (const char* name : {"K.PTA", "K.HLP", "KCHECKS.DAT"})
    EXPECT_TRUE(sameFile(installed / name, disk1 / name)) << name;
  for (const char* name : kRunTimeFiles) EXPECT_TRUE(sameFile(installed / name, disk2 / name)) << name;
  EXPECT_TRUE(sameFile(installed / "K.EXE", disk2 / "K.EXE"));
  for (const char* name : {"PTVDK.RES", "KVID.EXE", "VAVER.CFG", "INSTALL.COM", "DUEWATCH.EXE"})
    EXPECT_FALSE(fs::exists(installed / name)) << name;
  EXPECT_TRUE(sameFile(profile / "C" / "DUEWATCH.EXE", disk1 / "DUEWATCH.EXE"));
  EXPECT_EQ(readFile(profile / "C" / "AUTOEXEC.BAT"), kAutoexec + "duewatch /c=C:\\PANTILE\r\n");
  EXPECT_EQ(readFile(profile / "C" / "AUTOEXEC.BAK"), kAutoexec);
  EXPECT_EQ(readFile(profile / "C" / "CONFIG.SYS"), "files = 10\r\nBUFFERS=20\r\n");
  EXPECT_EQ(readFile(profile / "C" / "CONFIG.BAK"), kConfig);
  EXPECT_EQ(readFile(profile / "C" / "K.BAT"), "cd C:\\PANTILE\r\nk\r\ncd\\\r\n");

  // K.EXE from the installed directory starts the installed K.PTA, which
  // keeps its settings there.
  const RunResult started =
      runHeadless(profile, "snap\nkey Enter\nkey Esc\nkey Alt+Y\n", {"--run", "C:\\PANTILE\\K.EXE"});
  ASSERT_EQ(started.screens.size(), 1u) << started.output;
  EXPECT_TRUE(screenContains(started.screens[0], "Welcome to Kestril")) << started.output;
  EXPECT_EQ(started.exitCode, 0);
  EXPECT_TRUE(fs::exists(installed / "K.CNF"));
}

TEST(HardDiskInstallation, AFreshProfilesDriveCHoldsTheInstallationAndAccountsBesideIt) {
  TempFolder folder;
  // The run-time desktop's installation, the largest, from the one disk.
  const fs::path profile = freshProfileWithDistributionDisks(folder, {{"environment_flags", "0"}});
  const AnsweredRun run =
      answerScreens(profile, {"--disk", "A:KESTRIL", "--run", "A:\\INSTALL.COM"}, runTimeInstallation({}));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(run.showed("Installation Complete")) << run.output;
  const fs::path installed = profile / "C" / "PANTILE";
  for (const char* name : {"K.PTA", "K.EXE"})
    EXPECT_TRUE(sameFile(installed / name, profile / "disks" / "KESTRIL" / name)) << name;

  // The installed Kestril sets up an account beside itself.
  const RunResult started = runHeadless(profile, kSetUpHome + "snap\n" + kExitByMenu, {"--run", "C:\\PANTILE\\K.EXE"});
  EXPECT_EQ(started.exitCode, 0) << started.output;
  ASSERT_EQ(started.screens.size(), 1u) << started.output;
  EXPECT_TRUE(screenContains(started.screens[0], "Ending Balance:  $123.45")) << started.output;
  EXPECT_TRUE(fs::exists(installed / "HOME.KCH"));
}

TEST(HardDiskInstallation, UnderTheFullDesktopFromTheOneDiskLayoutWithoutAutoexecOrConfig) {
  TempFolder folder;
  const fs::path profile = profileWithDistributionDisks(folder);
  const AnsweredRun run = answerScreens(profile, {"--disk", "A:KESTRIL", "--run", "A:\\INSTALL.COM"},
                                        {{"Begin Installation", "key Down\nkey Space\nkey Enter\n"},
                                         {"Hard Disk Installation", "key Enter\n"},
                                         {"Specify Subdirectory", "type D:\\KESTRIL\\\nkey Enter\n", 1},
                                         {"No such hard disk", "key Enter\n"},
                                         {"Error attempting to change to drive D", "key Enter\n"},
                                         {"Specify Subdirectory", "type kestrel\\\nkey Enter\n"},
                                         {"Would you like to install Duewatch", "key Down\nkey Space\nkey Enter\n"},
                                         {"Installation Complete", "key Enter\n"}});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.showed("Error attempting to change to drive D")) << run.output;
  ASSERT_TRUE(run.showed("Choose Run from the File Menu and type \"K\"")) << run.output;
  // Typed without a drive and with a backslash, from the root of C:.
  const fs::path installed = profile / "C" / "KESTREL";
  for (const char* name : {"K.PTA", "K.HLP", "KCHECKS.DAT"})
    EXPECT_TRUE(sameFile(installed / name, profile / "disks" / "KESTRIL" / name)) << name;
  EXPECT_FALSE(fs::exists(installed / "K.EXE"));             // only under the run-time desktop
  EXPECT_FALSE(fs::exists(profile / "C" / "AUTOEXEC.BAT"));  // Duewatch was declined
  EXPECT_EQ(readFile(profile / "C" / "CONFIG.SYS"), "buffers = 10\r\nfiles = 10\r\n");
  EXPECT_FALSE(fs::exists(profile / "C" / "K.BAT"));
}

}  // namespace
}  // namespace kestril::test
