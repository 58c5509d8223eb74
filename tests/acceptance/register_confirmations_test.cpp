// With "Request confirmation" off the register records a blank new line on
// Enter and a changed line when it is left, without asking.
#include <gtest/gtest.h>

#include <string>

#include "tests/acceptance/account_records.h"
#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

constexpr std::size_t kRequestConfirmationAt = 3;  // in K.CNF

TEST(RegisterConfirmations, OffTheRegisterRecordsWithoutAsking) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  ASSERT_EQ(runHeadless(profile, kSetUpHome + kExitByMenu, {"--date", "2026-12-22"}).exitCode, 0);
  std::string settings = readFile(kestrilFolder(profile) / "K.CNF");
  ASSERT_GT(settings.size(), kRequestConfirmationAt);
  settings[kRequestConfirmationAt] = 0;
  writeFile(kestrilFolder(profile) / "K.CNF", settings);

  // Enter on the blank new line, then a new payee for the opening balance, left with Down.
  const RunResult run = runHeadless(
      profile, "key Ctrl+R\nkey Enter\nkey Up\nkey Up\nkey Tab\nkey Tab\ntype Start\nkey Down\nkey Down\nsnap\n",
      {"--date", "2026-12-22"});
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_FALSE(run.output.find("Item is Blank") != std::string::npos) << run.output;
  EXPECT_FALSE(run.output.find("Leaving Transaction") != std::string::npos) << run.output;
  const std::vector<DiskTransaction> records = transactionsOnDisk(kestrilFolder(profile) / "HOME.KCH");
  ASSERT_EQ(records.size(), 2u) << run.lastScreen();
  EXPECT_EQ(records[0].payee, "Start");
  EXPECT_EQ(records[1].payee, "");
  EXPECT_EQ(records[1].amount, 0);
  EXPECT_NE(lineWith(run.screens[0], "Start"), "") << run.lastScreen();
}

}  // namespace
}  // namespace kestril::test
