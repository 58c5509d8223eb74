// The register's printouts (the @Category list's, the memorized list's and
// File / Print...) go through the program's one print engine: "Print To"
// offers the destination its last use chose, and refuses a print file on
// drive B: of a machine with one floppy drive.
#include <gtest/gtest.h>

#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/memorized_scripts.h"
#include "tests/acceptance/one_floppy_machine.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// HOME with the @Category Housing, added from the memo of a recorded
// payment; the register stays open.
const std::string kHomeWithACategory = kSetUpHome +
                                       "key Ctrl+R\nkey Tab\nkey Tab\ntype Landlord\nkey Tab\ntype 50000\n"
                                       "key Tab\nkey Tab\nkey Tab\ntype Rent @Housing\nkey Enter\n"
                                       "key Alt+A\ntype Apartment\nkey Enter\nkey Enter\n";
const std::string kCategoryList = "key Ctrl+C\n";
const std::string kMemorizedList = "key Ctrl+T\n";
const std::string kListPrint = "key Alt+P\n";

TEST(RegisterPrinting, TheCategoryListsFileChoiceIsOfferedByTheNextPrintout) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const RunResult run =
      runHeadless(profile, kHomeWithACategory + kCategoryList + kListPrint + printToFile("C:\\CAT.TXT") + "key Esc\n" +
                               kPrintByMenu + "snap\n" + "key Esc\n" + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(readFile(profile / "C" / "CAT.TXT").find("@Category List"), std::string::npos);
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "═ Print To ═")) << run.lastScreen();
  EXPECT_TRUE(screenContains(run.screens[0], "( ) Printer")) << run.lastScreen();
  EXPECT_TRUE(screenContains(run.screens[0], "(\u2022) File")) << run.lastScreen();
}

TEST(RegisterPrinting, APrintFileOnDriveBIsRefusedOnAOneFloppyMachine) {
  const struct {
    const char* what;
    std::string toPrintTo;
  } cases[] = {
      {"@Category list", kHomeWithACategory + kCategoryList + kListPrint},
      {"memorized list", kSetUpHome + "key Ctrl+R\n" + memorizeAndRecord({.payee = "Grocer", .payment = "4000"}) +
                             kMemorizedList + kListPrint},
      {"register", kHomeWithTwoItems + kPrintByMenu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const auto profile = folder.path() / "machine";
    makeOneFloppyMachine(profile);
    const RunResult run =
        runHeadless(profile, c.toPrintTo + printToFile("B:LIST.TXT") + "snap\nkey Enter\nkey Esc\nsnap\n");
    ASSERT_EQ(run.screens.size(), 2u) << run.output;
    EXPECT_TRUE(screenContains(run.screens[0], "You don't have a B: drive")) << run.output;
    EXPECT_FALSE(screenContains(run.screens[1], "═ Print To ═")) << run.output;
    EXPECT_FALSE(std::filesystem::exists(profile / "B" / "LIST.TXT"));
  }
}

}  // namespace
}  // namespace kestril::test
