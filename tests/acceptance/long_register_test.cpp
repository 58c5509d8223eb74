// A register of 30,000 transactions made by the account maker: it opens at
// its end, pages from its first transaction to its end by months and shows
// the ending balance of the records on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/amount_fixed.h"
#include "tests/acceptance/account_records.h"
#include "tests/acceptance/account_scripts.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

constexpr int kTransactions = 30000;
// More month steps than the account has months.
constexpr int kMonthSteps = 400;

TEST(LongRegister, PagesToItsEndAndShowsTheEndingBalanceOfTheRecords) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  ASSERT_TRUE(makeAccount(profile, "LONG", kTransactions));
  WideAmount sum;
  for (const DiskTransaction& t : transactionsOnDisk(kestrilFolder(profile) / "LONG.KCH")) sum += t.amount;
  const std::string ending = "Ending Balance:  $" + format_amount_fixed(sum, 0);

  // Past the welcome box of the first run, File / Open.
  std::string script = "key Enter\n" + kOpenByMenu + "type long\nkey Enter\nkey Ctrl+R\nsnap\nkey Ctrl+Home\nsnap\n";
  for (int i = 0; i < kMonthSteps; ++i) script += "key PgDn\n";
  script += "snap\nkey Esc\n" + kExitByMenu;
  const RunResult run = runHeadless(profile, script, {"--date", "2026-12-22"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 3u) << run.output;

  EXPECT_TRUE(screenContains(run.screens[0], "END")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], ending)) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "BEGINNING")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Opening Balance")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[2], "END")) << run.lastScreen();
  EXPECT_TRUE(screenContains(run.screens[2], ending)) << run.lastScreen();
  // The last transaction's running balance is the ending balance.
  EXPECT_TRUE(screenContains(run.screens[2], format_amount_fixed(sum, 10) + "│")) << run.lastScreen();
}

}  // namespace
}  // namespace kestril::test
