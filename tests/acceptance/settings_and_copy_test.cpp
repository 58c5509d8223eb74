// As a user: a page setup changed and kept, the order form printed to a
// file with it, Other Settings taking effect, and an account copied to a
// diskette in drive A and opened from there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/acceptance/account_records.h"
#include "tests/acceptance/account_scripts.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// The File menu's items by their rows on the screen.
inline const std::string kFileMenu = "click 2 0\n";
// The second number of a click is the screen row, so these items depend on the menu's layout: an
// item added above one of them moves its row.
inline const std::string kCopyItem = kFileMenu + "click 3 4\n";
inline const std::string kPageSetupItem = kFileMenu + "click 3 8\n";
inline const std::string kOtherSettingsItem = kFileMenu + "click 3 11\n";
// F10 opens the File menu, Left goes round from there to the last menu, and End marks that menu's
// last item.
inline const std::string kOrderSuppliesItem = "key F10\nkey Left\nkey End\nkey Enter\n";

// Offsets into K.CNF, where the page setups follow one another. The first setup's margin is at 66
// + 4 = 70 and its name at 66 + 133 = 199; the second's name is at 66 + 150 + 133 = 349.
constexpr std::size_t kPageSetupsAt = 66, kSetupSize = 150, kNameInSetup = 133, kMarginInSetup = 4;

std::string repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// Splits at line feeds. A carriage return stays at the end of its line, and text after the last
// line feed is dropped.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// The 16 backspaces are more than a name like "Page Setup 2" (12 characters) needs, so the new
// name doesn't end up joined to the old one. The form is then printed with the changed setup in
// the same run, before K.CNF is looked at.
TEST(SettingsAndCopy, AChangedPageSetupPrintsTheOrderFormAndIsKeptInKCnf) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // The first setup renamed and given a left margin of 3.
  const std::string pageSetup = kPageSetupItem + "key Enter\n" + repeated("key Backspace\n", 16) +
                                "type Order forms\nkey Tab\n" + repeated("key Backspace\n", 2) + "type 3\nkey Enter\n";
  // The order form printed to C:\ORDER.TXT with it.
  const std::string orderForm = kOrderSuppliesItem + "snap\nkey Enter\nkey Tab\nkey Tab\nkey Space\nkey Tab\n" +
                                "type C:\\ORDER.TXT\nkey Enter\n";
  const RunResult run = runHeadless(profile, kSetUpHome + pageSetup + orderForm + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "This option prints out an order form on")) << run.lastScreen();

  // The expected text is read from the source tree, so the form's wording can change without
  // touching this test.
  std::ifstream source(std::string(KESTRIL_SOURCE_DIR) + "/distribution/order_form.txt");
  std::vector<std::string> form;
  for (std::string line; std::getline(source, line);) form.push_back(line);
  const std::vector<std::string> printed = linesOf(readFile(profile / "C" / "ORDER.TXT"));
  // The 66-line page printed 60 lines deep: three lines of top margin.
  ASSERT_GE(printed.size(), form.size() + 3) << readFile(profile / "C" / "ORDER.TXT");
  // Line i of the form is line i + 3 of the print, with no allowance for a page break, so the form
  // has to fit on one page.
  for (std::size_t i = 0; i < form.size(); ++i) {
    // The left margin of 3 shows as three spaces before the text. Blank lines are expected to be
    // empty.
    std::string expected = form[i].empty() ? std::string() : "   " + form[i];
    std::string got = printed[i + 3];
    // The carriage return has to go first, because it would hide the trailing spaces from the loop
    // below. Trailing spaces don't count on either side.
    if (!got.empty() && got.back() == '\r') got.pop_back();
    while (!got.empty() && got.back() == ' ') got.pop_back();
    while (!expected.empty() && expected.back() == ' ') expected.pop_back();
    EXPECT_EQ(got, expected) << i;
  }

  const std::string settings = readFile(kestrilFolder(profile) / "K.CNF");
  ASSERT_EQ(settings.size(), 966u);
  // The 12 characters are the 11 of the name and its ending zero, which shows that nothing of the
  // old name is left behind it.
  EXPECT_EQ(settings.substr(kPageSetupsAt + kNameInSetup, 12), std::string("Order forms") + '\0');
  EXPECT_EQ(settings[kPageSetupsAt + kMarginInSetup], 3);
  // The second setup still has its default name, so the change went to the first one alone.
  EXPECT_EQ(settings.substr(kPageSetupsAt + kSetupSize + kNameInSetup, 13), std::string("Page Setup 2") + '\0');

  // The next run offers the setup under its new name.
  const RunResult again = runHeadless(profile, kPageSetupItem + "snap\n");
  // The profile is already set up, so the script goes straight to the menu. The new name can only
  // come from K.CNF here.
  ASSERT_EQ(again.screens.size(), 1u) << again.output;
  EXPECT_TRUE(screenContains(again.screens[0], "Choose Page Setup")) << again.lastScreen();
  EXPECT_TRUE(screenContains(again.screens[0], "Order forms")) << again.lastScreen();
}

// Both settings are checked twice over: the confirmation by what recording a blank item does, and
// then both by their bytes in K.CNF after leaving.
TEST(SettingsAndCopy, OtherSettingsTurnOffConfirmationsAndSetTheRemindersLeadTime) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // "Request confirmation" off, 10 days in advance.
  const std::string otherSettings = kOtherSettingsItem + "key Tab\nkey Space\nkey Tab\nkey Tab\nkey Tab\n" +
                                    repeated("key Backspace\n", 2) + "type 10\nkey Enter\n";
  // Enter on the blank new line records it without "Item is Blank".
  const RunResult run =
      runHeadless(profile, kSetUpHome + otherSettings + "key Ctrl+R\nkey Enter\nsnap\n" + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("Item is Blank"), std::string::npos) << run.output;
  // The opening balance and the blank item just recorded.
  EXPECT_EQ(transactionsOnDisk(kestrilFolder(profile) / "HOME.KCH").size(), 2u) << run.lastScreen();
  const std::string settings = readFile(kestrilFolder(profile) / "K.CNF");
  ASSERT_EQ(settings.size(), 966u);
  EXPECT_EQ(settings[2], 1);  // beep: as it was
  EXPECT_EQ(settings[3], 0);
  // The days in advance are a word with the low byte first: 10 is stored as 10, 0.
  EXPECT_EQ(settings[64], 10);
  EXPECT_EQ(settings[65], 0);
}

// The item has a payee and an amount but no category in its memo. The script ends with the
// question still open, so no exit code is checked.
TEST(SettingsAndCopy, RequireCategoryTurnedOnAsksForOneBeforeRecording) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const std::string shopping = "key Ctrl+R\nkey Tab\nkey Tab\ntype Shop\nkey Tab\ntype 500\nkey Enter\nsnap\n";
  const RunResult run = runHeadless(profile, kSetUpHome + kRequireCategory + shopping);
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "@Category Required")) << run.lastScreen();
}

// The disk goes into drive A: before the copy is asked for, and the Enter after the first snap
// answers the prompt to insert it. To open the copy, "a:" is entered first to change the drive,
// and then the account's name.
TEST(SettingsAndCopy, AnAccountCopiedToDriveAOpensFromThere) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const std::string copy = "disk A: BACKUP\n" + kCopyItem + "key Tab\nkey Tab\nkey Tab\ntype a:\nkey Enter\n" +
                           "snap\nkey Enter\nsnap\nkey Enter\n";
  const std::string openTheCopy = kOpenByMenu + "type a:\nkey Enter\ntype home\nkey Enter\nsnap\n";
  const RunResult run = runHeadless(profile, kSetUpHome + copy + openTheCopy + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Insert target disk in drive A.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Account copied successfully.")) << run.output;
  // The balance shows that the copy was really read from the diskette, not just listed there.
  EXPECT_TRUE(screenContains(run.screens[2], "Opening Balance")) << run.lastScreen();
  EXPECT_TRUE(screenContains(run.screens[2], "$123.45")) << run.lastScreen();
  const auto disk = profile / "disks" / "BACKUP";
  for (const char* file : {"HOME.KCH", "HOME.KIX", "HOME.KML"})
    EXPECT_TRUE(std::filesystem::exists(disk / file)) << file;
  // The first four bytes are left out of the comparison; from there on the copy must match the
  // original byte for byte.
  EXPECT_EQ(readFile(disk / "HOME.KCH").substr(4), readFile(kestrilFolder(profile) / "HOME.KCH").substr(4));
  // After the work on drive A:, K.CNF holds its path at offset 9: three characters and the ending
  // zero.
  EXPECT_EQ(readFile(kestrilFolder(profile) / "K.CNF").substr(9, 4), std::string("A:\\") + '\0');
}

}  // namespace
}  // namespace kestril::test
