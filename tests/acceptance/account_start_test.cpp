// Which account the start opens: the one used last, the only one K.DIR
// knows, the one the command line names, or the choice from the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// Sets up accounts in one run, edits the profile's files, then starts again and checks which
// account is opened. Two tests delete HOME.KIX first, because the rebuild question then shows that
// the start went straight to HOME. The other clears the remembered name with two accounts present
// and expects the list. All of them finish by reading the remembered name back from K.CNF, so the
// last run has to get as far as saving it.
TEST(AccountStart, AnAccountNamedOnTheCommandLineIsOpenedEvenOnAFirstRun) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  ASSERT_EQ(runHeadless(profile, kSetUpHome + kExitByMenu).exitCode, 0);
  // Without K.CNF the start would greet a new user with the welcome box; the account named in the
  // arguments must take precedence.
  std::filesystem::remove(kestrilFolder(profile) / "K.CNF");
  std::filesystem::remove(kestrilFolder(profile) / "HOME.KIX");
  const RunResult run =
      runHeadless(profile, "snap\nkey Enter\n" + kExitByMenu, {"--run", "C:\\KESTRIL\\K.PTA C:\\KESTRIL\\home.kch"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_FALSE(screenContains(run.screens[0], "Welcome to Kestril")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Missing Speedup File")) << run.output;
  EXPECT_EQ(rememberedAccount(profile), storedName("HOME"));
}

// Forgets the account used last, as K.CNF holds it.
void forgetCurrentAccount(const std::filesystem::path& profile) {
  std::string settings = readFile(kestrilFolder(profile) / "K.CNF");
  // Nine NULs replace exactly the nine bytes of the name field, so the file keeps its length and
  // later fields their offsets.
  settings.replace(49, 9, std::string(9, '\0'));
  writeFile(kestrilFolder(profile) / "K.CNF", settings);
}

TEST(AccountStart, WithOneAccountInKDirAndNoneRememberedTheStartOpensItWithoutTheList) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  ASSERT_EQ(runHeadless(profile, kSetUpHome + kExitByMenu).exitCode, 0);
  forgetCurrentAccount(profile);
  std::filesystem::remove(kestrilFolder(profile) / "HOME.KIX");
  const RunResult run = runHeadless(profile, "snap\nkey Enter\n" + kExitByMenu);
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Missing Speedup File")) << run.output;
  EXPECT_EQ(rememberedAccount(profile), storedName("HOME"));
}

TEST(AccountStart, WithTwoAccountsAndNoneRememberedTheStartShowsTheList) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // WORK is set up second and so is the account remembered, until the next line clears it.
  ASSERT_EQ(runHeadless(profile, kSetUpHome + "key F10\nkey Enter\ntype work\nkey Enter\n" + kExitByMenu).exitCode, 0);
  forgetCurrentAccount(profile);
  // Down in the list moves to WORK and puts its name into the field.
  const RunResult run = runHeadless(profile, "snap\nkey Tab\nkey Down\nsnap\nkey Enter\n" + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Select Bank Account to Open")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "HOME")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "WORK")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Account name: WORK")) << run.lastScreen();
  // The name was blanked before this run, so WORK can only come from the choice made in the list.
  EXPECT_EQ(rememberedAccount(profile), storedName("WORK"));
}

}  // namespace
}  // namespace kestril::test
