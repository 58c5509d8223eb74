// On the default machine an account grows only as far as the machine can
// open it again, also after losing its speedup file: the largest account
// rebuilds and opens, one more transaction is refused with "Memory Full",
// a memorized transaction the next open could not load beside the index is
// refused with "Memorized list is full.", and the account maker stops
// where the register would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/acceptance/account_check.h"
#include "tests/acceptance/home_account.h"
#include "tests/acceptance/memorized_scripts.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

const std::string kShop = "key Tab\nkey Tab\ntype Shop\nkey Tab\ntype 100\nkey Enter\nsnap\n";

using MachineLimit = HomeAccountTest;

TEST_F(MachineLimit, TheLargestAccountRebuildsAndOpensAndTakesNoMore) {
  setUpHome();
  // One record short of the most: the opening balance and the fillers.
  appendTransactions(std::vector<DiskTransaction>(kMostRecords - 2, {"Filler", -1}));
  // The refused Shop stays on the new line: leaving asks about it, and No drops it.
  const RunResult filled =
      runHeadless(profile, kOpenHomeRebuilding + kShop + kShop + "key Enter\nkey Esc\n" + kExitByMenu + "key Alt+N\n");
  ASSERT_EQ(filled.exitCode, 0) << filled.output;
  ASSERT_EQ(filled.screens.size(), 2u) << filled.output;
  EXPECT_FALSE(screenContains(filled.screens[0], "Memory Full")) << filled.output;
  // 12,345 cents less 35,027 fillers of one cent and the shop's 100.
  EXPECT_TRUE(screenContains(filled.screens[0], "Ending Balance:  $-227.82")) << filled.output;
  EXPECT_TRUE(screenContains(filled.screens[1], "Memory Full")) << filled.output;
  EXPECT_TRUE(screenContains(filled.screens[1], "memory is full.  Reload the account to try again.")) << filled.output;
  EXPECT_EQ(transactionsOnDisk(homeFile("KCH")).size(), kMostRecords);

  std::filesystem::remove(homeFile("KIX"));
  const RunResult reopened = runHeadless(profile, "snap\nkey Enter\nsnap\n");
  ASSERT_EQ(reopened.screens.size(), 2u) << reopened.output;
  EXPECT_TRUE(screenContains(reopened.screens[0], "Missing Speedup File")) << reopened.output;
  EXPECT_TRUE(screenContains(reopened.screens[1], "Ending Balance:  $-227.82")) << reopened.output;
}

TEST_F(MachineLimit, AMemorizedTransactionTheNextOpenCouldNotLoadIsRefusedAndTheAccountReopens) {
  setUpHome();
  // Four entries short of the most: each entry less leaves 9 bytes more for
  // the memorized list. Shop's 17 bytes fit, also beside Shop recorded;
  // Grocer's 19 then no longer do.
  appendTransactions(std::vector<DiskTransaction>(kMostRecords - 5, {"Filler", -1}));
  const std::string grocer =
      typeLine({.payee = "Grocer", .payment = "200"}) + "key Ctrl+M\nkey Enter\nsnap\nkey Enter\n";
  const RunResult filled =
      runHeadless(profile, kOpenHomeRebuilding + memorizeAndRecord({.payee = "Shop", .payment = "100"}) + grocer +
                               kExitByMenu + "key Alt+N\n");
  ASSERT_EQ(filled.exitCode, 0) << filled.output;
  ASSERT_EQ(filled.screens.size(), 1u) << filled.output;
  EXPECT_TRUE(screenContains(filled.screens[0], "List Full")) << filled.output;
  EXPECT_TRUE(screenContains(filled.screens[0], "Memorized list is full.")) << filled.output;
  const std::string kml = usedImage(readFile(homeFile("KML")));
  EXPECT_NE(kml.find("Shop"), std::string::npos);
  EXPECT_EQ(kml.find("Grocer"), std::string::npos);

  const RunResult reopened = runHeadless(profile, "snap\n");
  ASSERT_EQ(reopened.screens.size(), 1u) << reopened.output;
  EXPECT_FALSE(screenContains(reopened.screens[0], "Not enough memory")) << reopened.output;
  // 12,345 cents less 35,024 fillers of one cent and the shop's 100.
  EXPECT_TRUE(screenContains(reopened.screens[0], "Ending Balance:  $-227.79")) << reopened.output;
  EXPECT_EQ(accountProblems(profile), std::vector<std::string>{});
}

TEST_F(MachineLimit, TheAccountMakerStopsWhereTheRegisterWouldRefuse) {
  const std::filesystem::path said = folder.path() / "said.txt";
  const std::string command = (binDir() / "make-account").string() + " --profile " + profile.string() +
                              " --account BIG --transactions 40000 >" + said.string() + " 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_NE(readFile(said).find("Memory Full"), std::string::npos) << readFile(said);
}

}  // namespace
}  // namespace kestril::test
