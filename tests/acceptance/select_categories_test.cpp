// "Select @Categories To Include" of the @Category report, as a user edits
// the list from it: a category added, one edited and one deleted show in
// the dialog at once, the marks of the others stay, and the account's
// memorized list file holds the changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// The first entry of the memorized list file (the first category by name)
// and its fields.
constexpr std::size_t kFirstEntry = 4 + 255;
constexpr std::size_t kFlagsOffset = 6;
constexpr std::size_t kNameOffset = 7;
constexpr unsigned kReportFlag = 0x02;  // left out of the @Category report
// The mark of an included category, as the screen shows it.
const std::string kIncluded = "\u2665\u2666";

bool included(const std::string& line) { return line.find(kIncluded) != std::string::npos; }

TEST(SelectCategories, AddEditAndDeleteFromTheDialogKeepTheMarks) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  ASSERT_TRUE(makeAccount(profile, "HOME", 20));

  // File / Open HOME; Activities / @Category report; "Select @Categories
  // to include" checked (before Start Report), and Start Report.
  std::string script = "key Enter\n" + kOpenByMenu + "type home\nkey Enter\nkey F10\n";
  for (int i = 0; i < 4; ++i) script += "key Right\n";
  script += "key Down\nkey Down\nkey Down\nkey Enter\nkey Shift+Tab\nkey Shift+Tab\nkey Space\nkey Enter\nsnap\n";
  script +=
      "key Space\n"                                                                // Auto left out
      "key Alt+N\ntype Books\nkey Tab\ntype Reading\nkey Enter\nsnap\n"            // "Memorize @Category"
      "key Down\nkey Alt+E\nkey End\nkey Space\ntype and news\nkey Enter\nsnap\n"  // "Editing @Category Books"
      "key Down\nkey Alt+D\nkey Alt+Y\nsnap\n"                                     // Cash, after asking
      "key Esc\nkey Esc\n" +
      kExitByMenu;
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 4u) << run.output;

  const auto& opened = run.screens[0];
  EXPECT_NE(lineWith(opened, "Select @Categories To Include"), "") << run.output;
  for (const char* button : {"Edit", "New", "Delete", "OK", "Cancel"})
    EXPECT_NE(lineWith(opened, button), "") << button;
  EXPECT_TRUE(included(lineWith(opened, "Fuel and repairs")));

  const auto& added = run.screens[1];
  EXPECT_TRUE(included(lineWith(added, "Books          Reading"))) << run.output;
  EXPECT_FALSE(included(lineWith(added, "Fuel and repairs"))) << "Auto stays left out";
  EXPECT_TRUE(included(lineWith(added, "Cash withdrawals")));

  const auto& edited = run.screens[2];
  EXPECT_NE(lineWith(edited, "Books          Reading and news"), "") << run.output;
  EXPECT_FALSE(included(lineWith(edited, "Fuel and repairs")));

  const auto& deleted = run.screens[3];
  EXPECT_EQ(lineWith(deleted, "Cash withdrawals"), "") << run.output;
  EXPECT_NE(lineWith(deleted, "Reading and news"), "");
  EXPECT_FALSE(included(lineWith(deleted, "Fuel and repairs")));
  EXPECT_TRUE(included(lineWith(deleted, "Clothes and shoes")));

  const std::string list = readFile(kestrilFolder(profile) / "HOME.KML");
  ASSERT_GT(list.size(), kFirstEntry + kNameOffset + 15);
  EXPECT_EQ(list.substr(kFirstEntry + kNameOffset, 4), "Auto");
  EXPECT_EQ(static_cast<unsigned char>(list[kFirstEntry + kFlagsOffset]) & kReportFlag, kReportFlag);
  EXPECT_NE(list.find("Books"), std::string::npos);
  EXPECT_NE(list.find("Reading and news"), std::string::npos);
  EXPECT_EQ(list.find("Cash withdrawals"), std::string::npos);
  EXPECT_NE(list.find("Clothes and shoes"), std::string::npos);
}

}  // namespace
}  // namespace kestril::test
