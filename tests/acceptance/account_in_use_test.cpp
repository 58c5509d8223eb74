// Two copies of the program on one profile: while one has an account open,
// the other is told that the account is in use and writes none of its
// files; once the first ends, in any way, the account opens again.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/acceptance/account_records.h"
#include "tests/acceptance/account_scripts.h"
#include "tests/support/live_run.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

constexpr const char* kInUse = "This account is in use by another program.";

// In the register, a payment of `cents` to `payee` on the new line.
std::string payment(const std::string& payee, const std::string& cents) {
  return "key Ctrl+R\nkey Tab\nkey Tab\ntype " + payee + "\nkey Tab\ntype " + cents + "\nkey Enter\n";
}

// The next-check date of HOME's entry in K.DIR (the first entry).
int homeNextCheck(const std::filesystem::path& profile) {
  const std::string entry = readFile(kestrilFolder(profile) / "K.DIR").substr(0, 36);
  return static_cast<unsigned char>(entry[32]) | static_cast<unsigned char>(entry[33]) << 8;
}

std::map<std::string, int> payeesOnDisk(const std::filesystem::path& dataFile) {
  std::map<std::string, int> found;
  for (const DiskTransaction& t : transactionsOnDisk(dataFile)) found[t.payee] = t.amount;
  return found;
}

class AccountInUse : public ::testing::Test {
 protected:
  void SetUp() override {
    const RunResult made = runHeadless(profile, kSetUpHome + kExitByMenu);
    ASSERT_EQ(made.exitCode, 0) << made.output;
  }
  // The account's files and K.DIR, as the disk holds them now.
  std::map<std::string, std::string> accountFiles() const {
    std::map<std::string, std::string> files;
    for (const char* name : {"HOME.KCH", "HOME.KIX", "HOME.KML", "K.DIR"})
      files[name] = readFile(kestrilFolder(profile) / name);
    return files;
  }
  // A first copy with HOME open in its register.
  void startHolder(LiveRun& holder) {
    const std::vector<std::string> screen = holder.snap();
    ASSERT_TRUE(screenContains(screen, "Opening Balance")) << holder.output();
  }

  TempFolder folder;
  std::filesystem::path profile = folder.path() / "machine";
};

TEST_F(AccountInUse, ASecondCopyIsToldTheAccountIsInUseAndWritesNothingOfIt) {
  LiveRun holder(profile);
  ASSERT_NO_FATAL_FAILURE(startHolder(holder));
  const auto before = accountFiles();

  const RunResult second = runHeadless(profile, "snap\nkey Enter\nsnap\n" + payment("FromSecond", "200") + kExitByMenu);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_EQ(second.screens.size(), 2u) << second.output;
  EXPECT_TRUE(screenContains(second.screens[0], "P R O B L E M")) << second.output;
  EXPECT_TRUE(screenContains(second.screens[0], kInUse)) << second.output;
  EXPECT_FALSE(screenContains(second.screens[1], "Opening Balance")) << second.lastScreen();
  EXPECT_EQ(accountFiles(), before) << "the second copy wrote the account's files";

  // The first copy goes on as if alone, and nothing of either is lost.
  holder.send(payment("FromFirst", "100") + kExitByMenu);
  ASSERT_EQ(holder.finish(), 0) << holder.output();
  const std::map<std::string, int> expected = {{"Opening Balance", 12345}, {"FromFirst", -100}};
  EXPECT_EQ(payeesOnDisk(kestrilFolder(profile) / "HOME.KCH"), expected);

  // Once the first copy has ended, the account opens again.
  const RunResult third = runHeadless(profile, "snap\n" + kExitByMenu);
  ASSERT_EQ(third.screens.size(), 1u) << third.output;
  EXPECT_TRUE(screenContains(third.screens[0], "FromFirst")) << third.output;
  EXPECT_FALSE(screenContains(third.screens[0], kInUse)) << third.output;
}

TEST_F(AccountInUse, AKilledHolderLeavesTheAccountFreeToOpen) {
  LiveRun holder(profile);
  ASSERT_NO_FATAL_FAILURE(startHolder(holder));
  holder.send(payment("BeforeKill", "100"));
  ASSERT_TRUE(screenContains(holder.snap(), "BeforeKill")) << holder.output();
  holder.kill();

  // The killed copy's changes stand; its speedup file is stale, so the
  // next open offers to rebuild it.
  const RunResult next = runHeadless(profile, "snap\nkey Enter\nsnap\n" + payment("AfterKill", "300") + kExitByMenu);
  ASSERT_EQ(next.exitCode, 0) << next.output;
  ASSERT_EQ(next.screens.size(), 2u) << next.output;
  EXPECT_FALSE(screenContains(next.screens[0], kInUse)) << next.output;
  EXPECT_TRUE(screenContains(next.screens[0], "Missing Speedup File")) << next.output;
  EXPECT_TRUE(screenContains(next.screens[1], "BeforeKill")) << next.lastScreen();
  const std::map<std::string, int> expected = {{"Opening Balance", 12345}, {"BeforeKill", -100}, {"AfterKill", -300}};
  EXPECT_EQ(payeesOnDisk(kestrilFolder(profile) / "HOME.KCH"), expected);
}

TEST_F(AccountInUse, ASecondCopyKeepsTheFiguresTheFirstRecordedInKDirMeanwhile) {
  const std::vector<std::string> nextDay = {"--date", "2026-12-23"};
  LiveRun holder(profile, nextDay);
  ASSERT_NO_FATAL_FAILURE(startHolder(holder));
  LiveRun second(profile, nextDay);
  ASSERT_TRUE(screenContains(second.snap(), kInUse)) << second.output();
  second.send("key Enter\n");
  // A change of the first copy's gives the data file a new date, so the
  // list the second copy reads next differs from K.DIR.
  holder.send(payment("FromFirst", "100"));
  ASSERT_TRUE(screenContains(holder.snap(), "FromFirst")) << holder.output();
  second.send(kOpenByMenu);
  ASSERT_TRUE(screenContains(second.snap(), "Select Bank Account to Open")) << second.output();

  // The first copy records a check to print and ends, which puts its date
  // into K.DIR; the second copy then leaves its list and writes K.DIR.
  holder.send("key Tab\ntype *\nkey Tab\ntype Printer\nkey Tab\ntype 500\nkey Enter\n" + kExitByMenu);
  ASSERT_EQ(holder.finish(), 0) << holder.output();
  const int december23 = (2026 - 1900) << 9 | 12 << 5 | 23;
  ASSERT_EQ(homeNextCheck(profile), december23);
  second.send("key Esc\n");
  EXPECT_FALSE(screenContains(second.snap(), "Select Bank Account to Open")) << second.output();
  second.send(kExitByMenu);
  ASSERT_EQ(second.finish(), 0) << second.output();
  EXPECT_EQ(homeNextCheck(profile), december23);
}

}  // namespace
}  // namespace kestril::test
