// An @Category added from the register's memo, as a user does it: it is in
// the list at the next start and in the account's memorized list file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// The first entry of the memorized list file: its kind (bits 11-15 of the
// word that begins it) and its name field.
constexpr std::size_t kFirstEntry = 4 + 255;
constexpr std::size_t kNameOffset = 7;

TEST(CategoryEntry, ACategoryAddedFromTheMemoIsInTheListAfterARestart) {
  TempFolder folder;
  const std::filesystem::path profile = folder.path() / "machine";
  // Payee, payment, then over cleared, deposit and year to the memo.
  const std::string entry =
      "key Ctrl+R\nkey Tab\nkey Tab\ntype Landlord\nkey Tab\ntype 50000\nkey Tab\nkey Tab\nkey Tab\n"
      "type Rent @Housing\nkey Enter\nsnap\n"         // the memo is left: "@Category Not Found"
      "key Alt+A\nsnap\ntype Apartment\nkey Enter\n"  // "Adding @Category Housing"
      "key Enter\n";                                  // the memo is accepted now, and the line recorded
  const RunResult first = runHeadless(profile, kSetUpHome + entry + kExitByMenu);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(first.screens.size(), 2u) << first.output;
  EXPECT_NE(lineWith(first.screens[0], "@Category Not Found"), "") << first.output;
  EXPECT_NE(lineWith(first.screens[1], "Adding @Category Housing"), "") << first.output;

  const std::string list = readFile(kestrilFolder(profile) / "HOME.KML");
  ASSERT_GT(list.size(), kFirstEntry + kNameOffset + 15);
  EXPECT_EQ(static_cast<unsigned char>(list[kFirstEntry + 1]) >> 3, 1) << "a category entry";
  EXPECT_EQ(list.substr(kFirstEntry + kNameOffset, 7), "Housing");

  // Recall @Category in the new line's memo opens the list.
  const RunResult second = runHeadless(profile, "key Ctrl+R\nkey Ctrl+C\nsnap\nkey Esc\nsnap\nkey Esc\n" + kExitByMenu);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_EQ(second.screens.size(), 2u) << second.output;
  EXPECT_NE(lineWith(second.screens[0], "Memorized @Categories"), "") << second.output;
  EXPECT_NE(lineWith(second.screens[0], "Housing"), "") << second.output;
  EXPECT_NE(lineWith(second.screens[0], "Apartment"), "") << second.output;
  // The register shows the recorded memo.
  EXPECT_NE(lineWith(second.screens[1], "Rent @Housing"), "") << second.output;
}

TEST(CategoryEntry, CancelOnCategoryRequiredPutsTheCursorInTheMemo) {
  TempFolder folder;
  // Enter in the payment field; after Cancel the typing goes into the memo.
  const std::string shopping = "key Ctrl+R\nkey Tab\nkey Tab\ntype Shop\nkey Tab\ntype 500\nkey Enter\nsnap\n";
  const RunResult run =
      runHeadless(folder.path() / "machine", kSetUpHome + kRequireCategory + shopping +
                                                 "key Esc\ntype weekly\nsnap\nkey Esc\n" + kExitByMenu + "key Alt+N\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "@Category Required"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[1], "\u2551weekly"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[1], "\u2551Shop").find("5.00"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace kestril::test
