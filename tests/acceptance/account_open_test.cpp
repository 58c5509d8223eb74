// Setting up an account on a fresh machine, choosing it from the account
// list, and finding it open again at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// Runs the program without a display on key scripts, each in a temporary profile, and judges it by
// the screens snapped, the output and the files left behind. A script is joined from shared
// pieces: setting up HOME always comes first, then usually the menu steps that open the chooser.
// Each snap adds one screen in script order, so a test asserts the number of screens before
// indexing them. Where a later start matters, a second run uses the same profile after its files
// have been changed in between.
TEST(AccountOpen, SetUpAccountIsListedAndReopenedAtTheNextStartWithoutTheList) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const RunResult first =
      runHeadless(profile, kSetUpHome + kOpenByMenu + "snap\nkey Esc\n" + kExitByMenu, {"--date", "2026-12-22"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(first.screens.size(), 1u) << first.output;
  const auto& chooser = first.screens[0];
  EXPECT_TRUE(screenContains(chooser, "Select Bank Account to Open")) << first.lastScreen();
  // The headings stand over their columns, and the highlighted account is in the field.
  const std::string heading = lineWith(chooser, "Next Check");
  const std::string home = lineWith(chooser, "12/22/26");
  ASSERT_NE(home.find("HOME           12/22/26      1K"), std::string::npos) << first.lastScreen();
  EXPECT_EQ(columnOf(heading, "Name"), columnOf(home, "HOME")) << first.lastScreen();
  // The four-letter heading is centred over the eight-character date: (8 - 4) / 2 = 2 columns in.
  EXPECT_EQ(columnOf(heading, "Date"), columnOf(home, "12/22/26") + 2) << first.lastScreen();
  // Both sides are the column just past the text, so Size and 1K must end together, flush right.
  EXPECT_EQ(columnOf(heading, "Size") + 4, columnOf(home, "1K") + 2) << first.lastScreen();
  EXPECT_TRUE(screenContains(chooser, "Account name: HOME")) << first.lastScreen();
  EXPECT_TRUE(screenContains(chooser, "[C:]")) << first.lastScreen();

  const auto kestril = kestrilFolder(profile);
  // The whole file is compared, so HOME must be its only entry: 28 bytes of padded name and 8 of
  // figures. The date packs as 126 << 9 | 12 << 5 | 22 = 0xFD96, low byte first.
  EXPECT_EQ(readFile(kestril / "K.DIR"), homeDirectoryEntry(1, 2026, 12, 22));
  const std::string settings = readFile(kestril / "K.CNF");
  // Has to be fatal: substr below throws when its start lies past the end of a shorter file.
  ASSERT_EQ(settings.size(), 966u);
  EXPECT_EQ(settings.substr(9, 11), std::string("C:\\KESTRIL") + '\0');
  EXPECT_EQ(settings.substr(49, 9), storedName("HOME"));
  EXPECT_EQ(settings.substr(60, 4), std::string(4, '\0')) << "no group due, no check to print";

  // Without its speedup file the account asks to rebuild it as it opens:
  // the start opens HOME at once, without showing the list.
  std::filesystem::remove(kestril / "HOME.KIX");
  // The first snap comes before any key, so it shows what the start brought up by itself. Enter
  // then agrees to the rebuild, which has to put back the file removed above.
  const RunResult second = runHeadless(profile, "snap\nkey Enter\nsnap\n" + kExitByMenu, {"--date", "2026-12-23"});
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_EQ(second.screens.size(), 2u) << second.output;
  EXPECT_TRUE(screenContains(second.screens[0], "Missing Speedup File")) << second.output;
  EXPECT_TRUE(screenContains(second.screens[0], "[8]")) << second.output;
  EXPECT_FALSE(screenContains(second.screens[1], "Select Bank Account")) << second.lastScreen();
  EXPECT_TRUE(std::filesystem::exists(kestril / "HOME.KIX"));
  EXPECT_EQ(rememberedAccount(profile), storedName("HOME"));
}

// Nothing removes HOME.KIX here, so the rebuild question comes from Ctrl+Z and not from a missing
// file. Its box carries [1], where the one met at the start carries [8].
TEST(AccountOpen, CtrlZInTheChooserOpensTheAccountWithARebuild) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const RunResult run =
      runHeadless(profile, kSetUpHome + kOpenByMenu + "type home\nkey Ctrl+Z\nsnap\nkey Enter\nsnap\n" + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Missing Speedup File")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "[1]")) << run.output;
  EXPECT_FALSE(screenContains(run.screens[1], "Select Bank Account")) << run.lastScreen();
}

TEST(AccountOpen, TheChooserRefusesEmptyAndUnknownNamesAndStaysOpen) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // Del empties the field, which the chooser had filled with HOME. Each refusal is snapped and
  // then closed with Enter, and the last snap shows that the chooser is still there underneath.
  const std::string tries = "key Del\nkey Enter\nsnap\nkey Enter\ntype nothere\nkey Enter\nsnap\nkey Enter\nsnap\n";
  const RunResult run = runHeadless(profile, kSetUpHome + kOpenByMenu + tries);
  // The script ends inside the chooser without the exit steps, so only the screens are judged.
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "No account was specified.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Please enter an account name.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Unable to find bank account:")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "NOTHERE")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[2], "Select Bank Account to Open")) << run.lastScreen();
}

// Alt+N leaves the chooser for the set-up form, snapped before a name is typed. Opening the
// chooser again must list both accounts, and leaving it with Esc must keep WORK as the one
// remembered.
TEST(AccountOpen, AltNInTheChooserSetsUpANewAccountInstead) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const RunResult run = runHeadless(profile, kSetUpHome + kOpenByMenu + "key Alt+N\nsnap\ntype work\nkey Enter\n" +
                                                 kOpenByMenu + "snap\nkey Esc\n" + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Set Up Bank Account")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "HOME")) << run.lastScreen();
  EXPECT_TRUE(screenContains(run.screens[1], "WORK")) << run.lastScreen();
  EXPECT_EQ(rememberedAccount(profile), storedName("WORK"));
  // Two entries of 36 bytes each, so WORK was added and HOME kept.
  EXPECT_EQ(readFile(kestrilFolder(profile) / "K.DIR").size(), 72u);
}

TEST(AccountOpen, TheChoosersFieldShowsWhatIsTypedInUpperCase) {
  TempFolder folder;
  const RunResult run = runHeadless(folder.path() / "machine", kSetUpHome + kOpenByMenu + "type ho\nsnap\n");
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Account name: HO")) << run.lastScreen();
}

}  // namespace
}  // namespace kestril::test

namespace kestril::test {
namespace {

// With the chooser closed, Ctrl+Z brings up the status box instead of opening an account with a
// rebuild.
TEST(AccountOpen, TheStatusBoxShowsTheOpenAccountsFigures) {
  TempFolder folder;
  const RunResult run =
      runHeadless(folder.path() / "machine", kSetUpHome + "key Ctrl+Z\nsnap\nkey Enter\n" + kExitByMenu);
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Kestril Status")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Index Count:   1")) << run.output;
  EXPECT_FALSE(screenContains(run.screens[0], "Cache Size:    0")) << run.output;
  EXPECT_FALSE(screenContains(run.screens[0], "Max Memory:    0")) << run.output;
}

// The figure after `label` in the status box on `screen`.
std::string statusFigure(const std::vector<std::string>& screen, const std::string& label) {
  const std::string line = lineWith(screen, label);
  const auto from = line.find(label) + label.size();
  // Searching from the end of the label passes over the box's left border and stops at the next
  // one. A row holding "Index Count:   1" gives the blanks, the 1 and any padding before that
  // border.
  const std::string figure = line.substr(from, line.find("\u2551", from) - from);
  // Cutting the tail first leaves the leading positions valid, so the index found in the uncut
  // figure still fits. The figure must not be blank: the second substr would then throw.
  return figure.substr(0, figure.find_last_not_of(' ') + 1).substr(figure.find_first_not_of(' '));
}

TEST(AccountOpen, TheStatusBoxKeepsTheFiguresOfTheAccountOpenLast) {
  TempFolder folder;
  // Opening HOME again with a rebuild, which is cancelled, leaves no account open.
  const std::string closeHome = kOpenByMenu + "type home\nkey Ctrl+Z\nkey Esc\nkey Esc\n";
  const RunResult run =
      runHeadless(folder.path() / "machine", kSetUpHome + "key Ctrl+Z\nsnap\nkey Enter\n" + closeHome +
                                                 "key Ctrl+Z\nsnap\nkey Enter\n" + kExitByMenu);
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  const auto& open = run.screens[0];
  const auto& closed = run.screens[1];
  // Shows that HOME really was closed; otherwise equal figures would prove nothing about what the
  // box keeps.
  EXPECT_FALSE(screenContains(closed, "Opening Balance")) << "the register is gone\n" << run.lastScreen();
  // This and the next check pin down real values, so the loop below cannot pass merely because
  // both boxes show zeros.
  EXPECT_EQ(statusFigure(closed, "Index Count:"), "1") << run.lastScreen();
  EXPECT_NE(statusFigure(closed, "Cache Size:"), "0") << run.lastScreen();
  for (const char* label :
       {"Index Size:", "Index Count:", "Cache Size:", "Cache Count:", "MemList Size:", "MemList Count:", "Max Memory:"})
    EXPECT_EQ(statusFigure(closed, label), statusFigure(open, label)) << label << "\n" << run.output;
}

TEST(AccountOpen, ASpeedupFileThatCannotBeReplacedSaysSo) {
  // Each round has its own folder and puts a different obstacle where the rebuild must write its
  // file.
  for (const bool folderInTheWay : {true, false}) {
    SCOPED_TRACE(folderInTheWay ? "a folder named HOME.KIX" : "HOME.KIX a link out of the drive");
    TempFolder folder;
    const auto profile = folder.path() / "machine";
    ASSERT_EQ(runHeadless(profile, kSetUpHome + kExitByMenu).exitCode, 0);
    const auto speedup = kestrilFolder(profile) / "HOME.KIX";
    // The set-up run left a real file under this name; it must go before a folder or link can take
    // its place.
    std::filesystem::remove(speedup);
    writeFile(folder.path() / "elsewhere", "not the machine's");
    if (folderInTheWay) {
      std::filesystem::create_directory(speedup);
    } else {
      std::filesystem::create_symlink(folder.path() / "elsewhere", speedup);
    }
    // The three snaps are the rebuild question, the refusal after agreeing to it, and what remains
    // once the refusal is closed.
    const RunResult run = runHeadless(profile, "snap\nkey Enter\nsnap\nkey Enter\nsnap\n");
    ASSERT_EQ(run.screens.size(), 3u) << run.output;
    EXPECT_TRUE(screenContains(run.screens[0], "[8]")) << run.output;
    EXPECT_TRUE(screenContains(run.screens[1], "Could not delete old Speedup file.")) << run.output;
    // Searches all the output, not one screen: the refusal must not be followed by a second, more
    // general message.
    EXPECT_EQ(run.output.find("Unable to load account"), std::string::npos) << run.output;
    EXPECT_FALSE(screenContains(run.screens[2], "Opening Balance")) << "no account is open\n" << run.output;
    // In the link round this proves that the rebuild did not write through the link to a file
    // outside the machine's folder.
    EXPECT_EQ(readFile(folder.path() / "elsewhere"), "not the machine's");
  }
}

}  // namespace
}  // namespace kestril::test
