// With "Request confirmation" off the register records a blank new line on
// Enter and a changed line when it is left, without asking. With it on, a
// change to the amount of a reconciled item warns before it is recorded.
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

// The opening balance is a reconciled ("X") item. Recording it with Enter
// warns once when its deposit changed, and not when only its memo did.
TEST(RegisterConfirmations, EnterOnAChangedReconciledItemWarnsFirst) {
  struct Case {
    std::string edit;
    bool warns;
    std::int32_t amount;
  };
  const Case cases[] = {
      {"key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\ntype 5\n", true, 5},
      {"key Tab\nkey Tab\nkey Down\ntype Gift\n", false, 12345},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    TempFolder folder;
    const auto profile = folder.path() / "machine";
    ASSERT_EQ(runHeadless(profile, kSetUpHome + kExitByMenu, {"--date", "2026-12-22"}).exitCode, 0);
    const RunResult run = runHeadless(profile, "key Ctrl+R\nkey Up\n" + c.edit + "key Enter\nsnap\nkey Enter\nsnap\n",
                                      {"--date", "2026-12-22"});
    ASSERT_EQ(run.screens.size(), 2u) << run.output;
    const std::string warning = "The changes you are about to make to a cleared (X) item";
    EXPECT_EQ(lineWith(run.screens[0], warning) != "", c.warns) << run.output;
    EXPECT_EQ(lineWith(run.screens[1], warning), "") << run.output;
    const std::vector<DiskTransaction> records = transactionsOnDisk(kestrilFolder(profile) / "HOME.KCH");
    ASSERT_EQ(records.size(), 1u) << run.lastScreen();
    EXPECT_EQ(records[0].amount, c.amount) << run.lastScreen();
  }
}

}  // namespace
}  // namespace kestril::test
