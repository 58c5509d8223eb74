// Amounts and balances at the edges of what the register can show: every
// digit of the ending balance shows, a text too long for its place keeps
// the digits it shows, and stored amounts of -2^31 and 2^31 - 1 cents stay
// as they are when their line is left untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/acceptance/home_account.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

constexpr std::int32_t kLowest = -2'147'483'647 - 1;
constexpr std::int32_t kHighest = 2'147'483'647;

// The largest payment there is, entered on the new line.
const std::string kLargestPayment = "key Tab\nkey Tab\ntype Large\nkey Tab\ntype 999999999\nkey Enter\n";

using RegisterAmountLimits = HomeAccountTest;

TEST_F(RegisterAmountLimits, TheEndingBalanceLineShowsEveryDigit) {
  setUpHome();
  appendTransactions(std::vector<DiskTransaction>(20, {"Lowest", kLowest}));
  const RunResult run = runHeadless(profile, kOpenHomeRebuilding + kLargestPayment + "snap\n");
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  const std::vector<std::string>& screen = run.screens[0];
  // 12,345 - 20 x 2^31 - 999,999,999 cents.
  EXPECT_TRUE(screenContains(screen, "Ending Balance:  $-439,496,606.14 ")) << run.lastScreen();
  // The widest payment fits without its commas; a running balance beyond
  // what the column holds shows as overflow marks with its sign.
  EXPECT_NE(lineWith(screen, "Large").find("│9999999.99│ │          │-******.**│"), std::string::npos)
      << run.lastScreen();
}

TEST_F(RegisterAmountLimits, AnEndingBalanceTooLongForItsCommasShowsWithoutThem) {
  setUpHome();
  appendTransactions(std::vector<DiskTransaction>(470, {"Highest", kHighest}));
  const RunResult run = runHeadless(profile, kOpenHomeRebuilding + "snap\n");
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  // 12,345 + 470 x (2^31 - 1) cents.
  EXPECT_TRUE(screenContains(run.screens[0], "Ending Balance:  $10093173264.35  ")) << run.lastScreen();
}

TEST_F(RegisterAmountLimits, TheLimitAmountsShowAndStayAsTheyAreWhenTheirLineIsLeft) {
  setUpHome();
  appendTransactions({{"Lowest", kLowest}, {"Highest", kHighest}});
  // Up to Lowest (dated before the opening balance), through all its fields
  // and Enter; then Highest the same way.
  const std::string throughTheLine = "key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Enter\n";
  const RunResult run = runHeadless(profile, kOpenHomeRebuilding + "key Up\nkey Up\nkey Up\nsnap\n" + throughTheLine +
                                                 "snap\n" + throughTheLine + "snap\nkey Esc\n" + kExitByMenu);
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  const std::vector<std::string>& editing = run.screens[0];
  EXPECT_NE(lineWith(editing, "Lowest").find("║*******.48║ ║          ║-******.**║"), std::string::npos)
      << "the line shows the cents of the magnitude\n"
      << run.output;
  EXPECT_NE(lineWith(editing, "Highest").find("│          │ │*******.**│      -.01│"), std::string::npos) << run.output;
  EXPECT_NE(lineWith(run.screens[1], "Highest").find("║*******.47║"), std::string::npos) << run.output;
  for (const auto& screen : run.screens) {
    EXPECT_TRUE(screenContains(screen, "Ending Balance:  $123.44 ")) << run.output;
    EXPECT_FALSE(screenContains(screen, "Leaving Transaction")) << run.output;
  }
  const std::vector<DiskTransaction> stored = transactionsOnDisk(homeFile("KCH"));
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[1].amount, kLowest);
  EXPECT_EQ(stored[2].amount, kHighest);
}

}  // namespace
}  // namespace kestril::test
