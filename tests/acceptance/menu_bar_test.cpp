// The menu bar of the main program as a user meets it with no account open:
// what the menus show, which items can be chosen, and the hidden status box.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// The outer index is the number of times Right is pressed after F10, and kTitles uses the same
// index, so both must keep the order of the menu bar. The padding inside a text is part of what is
// searched for: a shortcut that moves by one column makes the test fail.
const std::vector<std::vector<std::string>> kMenus = {
    {"New...", "Open...", "Copy...", "Delete...", "Rename...", "Page Setup...", "Print...", "Other Settings...",
     "Run...", "Exit           Esc"},
    {"Cut               Shift+Del", "Copy               Ctrl+Ins", "Paste             Shift+Ins",
     "Clear                   Del", "Delete Transaction   Ctrl+D", "Split Transaction... Ctrl+S"},
    {"Find...        Ctrl+F", "Find Previous  Ctrl+P", "Find Next      Ctrl+N", "Go to Date...  Ctrl+G"},
    {"Recall Transaction...      Ctrl+T", "Memorize Transaction...    Ctrl+M", "Recall @Category...        Ctrl+C",
     "Memorize @Category...      Ctrl+L", "Execute Transaction Group...", "Set Up Transaction Group..."},
    {"Write Checks       Ctrl+W", "Check Register     Ctrl+R", "Reconcile", "Transaction Report", "@Category Report",
     "Budget Report", "Order Supplies..."},
};
const char* const kTitles[] = {"File", "Edit", "Search", "Quick Entry", "Activities"};

// Looked up by the whole text, so each entry has to be spelled exactly as in kMenus, padding
// included; one that differs would make its item count as grey.
const std::set<std::string> kEnabledWithoutAccount = {
    "New...",           "Open...",           "Delete...", "Rename...",
    "Page Setup...",    "Other Settings...", "Run...",    "Exit           Esc",
    "Order Supplies..."};

// A place on the screen counted from 0, in character cells and not in bytes, as the script's click
// command takes it.
struct Cell {
  int column = -1;
  int row = -1;
};

// The screen column of a byte offset in a UTF-8 snapshot line.
int columnOf(const std::string& line, std::size_t offset) {
  int column = 0;
  // Bytes of the form 10xxxxxx continue a character and take no column. With "║File" and offset 3,
  // the border's three bytes count once and the result is column 1.
  for (std::size_t i = 0; i < offset; ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  return column;
}

// Searches from the top row down and returns the first match, so a text that also stands higher up
// on the screen hides the one below it. Nothing found gives nullopt, not a Cell of -1.
std::optional<Cell> find(const std::vector<std::string>& screen, const std::string& text) {
  for (int row = 0; row < static_cast<int>(screen.size()); ++row) {
    const auto at = screen[static_cast<std::size_t>(row)].find(text);
    if (at != std::string::npos) return Cell{columnOf(screen[static_cast<std::size_t>(row)], at), row};
  }
  return std::nullopt;
}

std::string click(const Cell& cell) {
  return "click " + std::to_string(cell.column) + " " + std::to_string(cell.row) + "\n";
}

class MenuBarRun : public ::testing::Test {
 protected:
  void SetUp() override { profile = folder.path() / "machine"; }

  // Each menu opened with F10 and Right, as snapshots.
  RunResult openEveryMenu() {
    // Enter leaves the welcome box, and F10 opens the first menu, which is why the loop starts at
    // 1. There is one snapshot for each menu, so screens[i] belongs to kMenus[i].
    std::string script = "key Enter\nkey F10\nsnap\n";
    for (std::size_t menu = 1; menu < kMenus.size(); ++menu) script += "key Right\nsnap\n";
    return runHeadless(profile, script);
  }

  TempFolder folder;
  std::filesystem::path profile;
};

TEST_F(MenuBarRun, TheMenusShowTheirItemsWithPrintAndExitAsAtTheDesktop) {
  const RunResult run = openEveryMenu();
  ASSERT_EQ(run.screens.size(), kMenus.size()) << run.output;
  for (std::size_t menu = 0; menu < kMenus.size(); ++menu)
    for (const std::string& text : kMenus[menu])
      EXPECT_TRUE(find(run.screens[menu], text)) << kTitles[menu] << ": " << text << "\n" << run.output;
}

// Clicks every item of every menu (Exit last) and looks whether the menu
// stayed open, as it does for a grey item.
TEST_F(MenuBarRun, WithoutAnAccountOnlyTheAccountAndSettingsItemsCanBeChosen) {
  // The first run only finds out where titles and items stand; the second clicks those places.
  // Neither sets up an account, so both see the same menus.
  const RunResult menus = openEveryMenu();
  ASSERT_EQ(menus.screens.size(), kMenus.size()) << menus.output;
  std::string script = "key Enter\n";
  std::vector<std::pair<std::string, Cell>> clicked;
  for (std::size_t menu = 0; menu < kMenus.size(); ++menu) {
    const auto title = find(menus.screens[menu], kTitles[menu]);
    ASSERT_TRUE(title);
    for (const std::string& text : kMenus[menu]) {
      const auto item = find(menus.screens[menu], text);
      ASSERT_TRUE(item) << text;
      // Choosing Exit here would end the run before the remaining items had their turn.
      if (text.starts_with("Exit")) continue;
      // Esc closes what the click left: the open menu, a box or a dialog.
      script += click(*title) + click(*item) + "snap\nkey Esc\n";
      clicked.emplace_back(text, *item);
    }
  }
  // The last snap must never be reached. If Exit did not leave the program, there would be one
  // screen more than clicked items and the count below would fail.
  script += click(*find(menus.screens[0], "File")) + click(*find(menus.screens[0], "Exit")) + "snap\n";
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.screens.size(), clicked.size()) << run.output;
  for (std::size_t i = 0; i < clicked.size(); ++i) {
    const auto& [text, cell] = clicked[i];
    const auto stillThere = find(run.screens[i], text);
    // The text alone is not enough, as a dialog may show the same words elsewhere; the menu counts
    // as open only if they stand in the same cell. Grey "Copy..." is still there, so the test
    // expects it to be absent from the set, while "New..." is gone and has to be in it.
    const bool menuStayedOpen = stillThere && stillThere->row == cell.row && stillThere->column == cell.column;
    EXPECT_EQ(!menuStayedOpen, kEnabledWithoutAccount.count(text) == 1) << text << "\n" << run.output;
  }
  EXPECT_FALSE(run.scriptEnded()) << "Exit chosen with the mouse leaves at once\n" << run.lastScreen();
  EXPECT_EQ(run.exitCode, 0);
}

TEST_F(MenuBarRun, CtrlZShowsTheStatusBoxWhileFileNewSetsUpAnAccount) {
  const RunResult menus = openEveryMenu();
  ASSERT_FALSE(menus.screens.empty()) << menus.output;
  const std::string chooseNew = click(*find(menus.screens[0], "File")) + click(*find(menus.screens[0], "New..."));
  // The second Enter closes the status box before the menu is clicked; the last snapshot then
  // shows both that the box is gone and that New has opened its dialog.
  const RunResult run = runHeadless(profile, "key Enter\nkey Ctrl+Z\nsnap\nkey Enter\n" + chooseNew + "snap\n");
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  // The index, cache and list figures are all 0 because no account is open. The spaces are matched
  // too, so these lines also fix the columns of the box.
  const std::vector<std::string> status = {"Kestril Status",    " Version 2.0  Release 4 ", "DOS Version:   3.30",
                                           "VEV Version:   40", "Index Size:    0",         "Index Count:   0",
                                           "Cache Size:    0",  "Cache Count:   0",         "MemList Size:  0",
                                           "MemList Count: 0",  "Max Memory:    0",         "Handles:       15"};
  for (const std::string& line : status)
    EXPECT_TRUE(screenContains(run.screens[0], line)) << line << "\n" << run.output;
  EXPECT_FALSE(screenContains(run.screens[1], "Kestril Status")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Set Up Bank Account")) << run.output;
}

}  // namespace
}  // namespace kestril::test
