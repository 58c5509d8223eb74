// A rebuilt speedup file keeps the register order and running balances the
// user saw, whether the index went stale in a power cut or was deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/acceptance/account_scripts.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// All on the opening balance's day: a check, a deposit without a number, a
// lower-numbered check and a second check with the first one's number.
const std::string kSameDayEntries =
    "key Tab\ntype 101\nkey Tab\ntype Grocer\nkey Tab\ntype 4550\nkey Enter\n"
    "key Tab\nkey Tab\ntype Salary\nkey Tab\nkey Tab\nkey Tab\ntype 100000\nkey Enter\n"
    "key Tab\ntype 100\nkey Tab\ntype Books\nkey Tab\ntype 1234\nkey Enter\n"
    "key Tab\ntype 101\nkey Tab\ntype Power\nkey Tab\ntype 2000\nkey Enter\n"
    "snap\n";

// Opening HOME from File / Open, with OK in the "Missing Speedup File" box.
const std::string kReopenWithRebuild = kOpenByMenu + "type HOME\nkey Enter\nsnap\nkey Enter\nsnap\n";

const std::vector<std::pair<std::string, std::string>> kRegister = {{"Opening Balance", "123.45"},
                                                                    {"Books", "111.11"},
                                                                    {"Grocer", "65.61"},
                                                                    {"Salary", "1,065.61"},
                                                                    {"Power", "1,045.61"}};

// The screen shows each payee on a lower line than the one before, with its
// running balance in the balance column.
void expectRegister(const std::vector<std::string>& screen, const std::string& output) {
  std::size_t previous = 0;
  for (const auto& [payee, balance] : kRegister) {
    std::size_t line = previous;
    while (line < screen.size() && screen[line].find(payee) == std::string::npos) ++line;
    ASSERT_LT(line, screen.size()) << payee << " missing or out of order\n" << output;
    EXPECT_NE(screen[line].find(balance + "│"), std::string::npos) << payee << "\n" << output;
    previous = line + 1;
  }
}

struct LostIndex {
  const char* name;
  bool deleteIndexFile;  // else the stale file of the power cut is left
  const char* status;
};

class RebuildOrder : public ::testing::TestWithParam<LostIndex> {
 protected:
  TempFolder folder;
  std::filesystem::path profile = folder.path() / "machine";
};

TEST_P(RebuildOrder, ReopeningAfterTheIndexIsLostShowsTheSameRegister) {
  const RunResult first = runHeadless(profile, kSetUpHome + kSameDayEntries, {"--date", "2026-12-22"});
  ASSERT_TRUE(first.scriptEnded()) << first.output;
  ASSERT_EQ(first.screens.size(), 1u) << first.output;
  expectRegister(first.screens[0], first.output);
  if (GetParam().deleteIndexFile) std::filesystem::remove(kestrilFolder(profile) / "HOME.KIX");

  const RunResult second = runHeadless(profile, "key Enter\n" + kReopenWithRebuild, {"--date", "2026-12-22"});
  ASSERT_EQ(second.screens.size(), 2u) << second.output;
  EXPECT_TRUE(screenContains(second.screens[0], "Missing Speedup File")) << second.output;
  EXPECT_TRUE(screenContains(second.screens[0], GetParam().status)) << second.output;
  expectRegister(second.screens[1], second.output);
  EXPECT_TRUE(screenContains(second.screens[1], "Ending Balance:  $1,045.61")) << second.output;
}

INSTANTIATE_TEST_SUITE_P(PowerCutOrDeletedFile, RebuildOrder,
                         ::testing::Values(LostIndex{"StaleAfterPowerCut", false, "[7]"},
                                           LostIndex{"Deleted", true, "[8]"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestril::test
