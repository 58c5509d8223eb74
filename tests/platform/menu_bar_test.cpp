// The menu bar: drawing, shortcuts, and running the pull-downs with keys
// and the mouse.
#include <string>

#include "platform/desktop/menu_view.h"
#include "tests/platform/desktop_fixture.h"

namespace kestril::test {
namespace {

constexpr std::int16_t kOpen = -2704, kPrint = -2696, kExit = -2694;
constexpr std::int16_t kCut = -2692, kClear = -2689, kDeleteTransaction = -2688, kSplit = -2687;

// Builds one menu row. A change of group between neighbouring items draws a separator line, and a
// shortcut turns into the command only while the item is enabled.
MenuItem item(const char* text, std::int16_t id, std::uint16_t group, std::uint16_t shortcut, bool enabled) {
  MenuItem i;
  i.text = text;
  i.commandId = id;
  i.group = group;
  i.shortcut = shortcut;
  i.enabled = enabled ? 1 : 0;
  return i;
}

// The bar the tests share. Cut and Clear start disabled, so Delete Transaction is the first item
// of Edit that can be chosen; several tests count their key presses from there.
MenuBar programBar() {
  MenuBar bar;
  bar.menus.push_back({2300,
                       "File",
                       {item("Open...", kOpen, 0, kNoShortcut, true), item("Print...", kPrint, 1, kNoShortcut, true),
                        item("Exit           Esc", kExit, 3, keys::Esc, true)}});
  bar.menus.push_back({3300,
                       "Edit",
                       {item("Cut               Shift+Del", kCut, 0, keys::ShiftDel, false),
                        item("Clear                   Del", kClear, 0, keys::Del, false),
                        item("Delete Transaction   Ctrl+D", kDeleteTransaction, 1, keys::ctrl('d'), true),
                        item("Split Transaction... Ctrl+S", kSplit, 1, keys::ctrl('s'), true)}});
  return bar;
}

// A command reached by its shortcut also carries the key that was pressed, unlike the plain
// commandEvent expected when the item is chosen in the pull-down.
Event shortcut(std::int16_t id, keys::KeyCode key) {
  Event e = Event::commandEvent(id);
  e.code = key;
  return e;
}

class MenuBarTest : public DesktopTest {
 protected:
  // `bar` is initialised before this body runs, so the desktop gets a filled bar. It is a member
  // so that the address handed over stays valid while the test runs.
  MenuBarTest() { desktop->drawMenuBar(&bar); }
  MenuBar bar = programBar();
};

TEST_F(MenuBarTest, TitlesAreDrawnOnTheHighlightedTopRow) {
  EXPECT_EQ(screenRow(0).substr(0, 12), "  File  Edit");
  EXPECT_EQ(attributesAt(0, 0), attr::Highlight);
  EXPECT_EQ(attributesAt(79, 0), attr::Highlight);
}

TEST_F(MenuBarTest, TheWindowTitleSitsAtTheRightEndOfTheBar) {
  desktop->setWindowTitle("Kestril");
  // Seven letters and a closing blank fill columns 72 to 79 of the 80.
  EXPECT_EQ(screenRow(0).substr(72, 8), "Kestril ");
  EXPECT_EQ(attributesAt(72, 0), attr::Highlight);
}

TEST_F(MenuBarTest, HomeAndEndGoToTheFirstAndLastEnabledItems) {
  backend->pushKey(kMenuBarKey);
  backend->pushKey(keys::End);
  backend->pushKey(keys::Home);
  backend->pushKey(keys::Enter);
  EXPECT_EQ(desktop->waitEvent(), Event::commandEvent(kOpen));
  // The second round ends on End: the first would also pass if End did nothing.
  backend->pushKey(kMenuBarKey);
  backend->pushKey(keys::End);
  backend->pushKey(keys::Enter);
  EXPECT_EQ(desktop->waitEvent(), Event::commandEvent(kExit));
}

TEST_F(MenuBarTest, ShortcutsOfEnabledItemsBecomeCommands) {
  backend->pushKey(keys::ctrl('d'));
  backend->pushKey(keys::Esc);
  backend->pushKey(keys::Del);       // Clear is disabled: a plain key
  backend->pushKey(keys::ShiftDel);  // Cut is disabled too
  EXPECT_EQ(desktop->waitEvent(), shortcut(kDeleteTransaction, keys::ctrl('d')));
  EXPECT_EQ(desktop->waitEvent(), shortcut(kExit, keys::Esc));
  EXPECT_EQ(desktop->waitEvent(), Event::key(keys::Del));
  EXPECT_EQ(desktop->waitEvent(), Event::key(keys::ShiftDel));
}

TEST_F(MenuBarTest, EnablingAnItemTakesEffectAtTheNextWait) {
  // Item 1 of menu 1 is Clear. The bar is changed in place and then handed to drawMenuBar again
  // before the next wait.
  bar.menus[1].items[1].enabled = 1;
  desktop->drawMenuBar(&bar);
  backend->pushKey(keys::Del);
  EXPECT_EQ(desktop->waitEvent(), shortcut(kClear, keys::Del));
}

TEST_F(MenuBarTest, HelpKeyAndPutBackEvents) {
  backend->pushKey(keys::F1);
  // Put back after F1 was queued, yet delivered before it: put-back events come ahead of the
  // backend's keys.
  desktop->putBackEvent(Event::key('z'));
  EXPECT_EQ(desktop->waitEvent(), Event::key('z'));
  const Event help = desktop->waitEvent();
  EXPECT_EQ(help.kind, EventKind::Help);
  EXPECT_EQ(help.code, 3);
  EXPECT_EQ(help.detail, 10);
}

TEST_F(MenuBarTest, MenuKeyArrowsAndEnterChooseAnItem) {
  backend->pushKey(kMenuBarKey);
  backend->pushKey(keys::Down);
  backend->pushKey(keys::Enter);
  EXPECT_EQ(desktop->waitEvent(), Event::commandEvent(kPrint));
}

TEST_F(MenuBarTest, ArrowsWrapAndSkipDisabledItems) {
  backend->pushKey(kMenuBarKey);
  backend->pushKey(keys::Left);  // from File round to Edit
  backend->pushKey(keys::Down);  // past the disabled Cut and Clear
  backend->pushKey(keys::Enter);
  // Edit opens with its first enabled item, Delete Transaction, marked, so a single Down reaches
  // Split.
  EXPECT_EQ(desktop->waitEvent(), Event::commandEvent(kSplit));

  backend->pushKey(kMenuBarKey);
  backend->pushKey(keys::Up);  // from Open round to Exit
  backend->pushKey(keys::Enter);
  EXPECT_EQ(desktop->waitEvent(), Event::commandEvent(kExit));
}

TEST_F(MenuBarTest, FirstLetterChoosesTheFirstEnabledItem) {
  backend->pushKey(kMenuBarKey);
  backend->pushKey(keys::Right);
  backend->pushKey('c');  // Cut and Clear are disabled: nothing
  // A letter that matches an enabled item chooses it at once; no Enter is needed.
  backend->pushKey('s');
  EXPECT_EQ(desktop->waitEvent(), Event::commandEvent(kSplit));
}

TEST_F(MenuBarTest, ThePullDownShowsItsItemsSeparatorsAndDimmedItems) {
  backend->pushKey(kMenuBarKey);
  backend->pushKey(keys::Right);
  backend->pushKey(keys::Esc);
  // Opening and closing the menu gives no event, so waitEvent needs this plain key to return.
  backend->pushKey('q');
  const ScreenBuffer before = desktop->screen();
  EXPECT_EQ(desktop->waitEvent(), Event::key('q'));

  // One screen is kept for each wait for input: 0 before the menu key, 1 with File open, 2 with
  // Edit open, 3 after Esc.
  ASSERT_EQ(backend->waitedScreens.size(), 4u);
  const ScreenBuffer& open = backend->waitedScreens[2];  // the Edit menu
  // The frame starts one column left of the menu's title.
  const int left = menuview::titleColumns(bar)[1] - 1;
  // The bytes are the line-drawing characters of code page 437. Row 1 is the top of the frame,
  // rows 2 and 3 are Cut and Clear, row 4 the separator, rows 5 and 6 the second group and row 7
  // the bottom.
  EXPECT_EQ(open.rowText(1).substr(left, 3), "\xDA\xC4\xC4");
  EXPECT_EQ(open.rowText(2).substr(left, 6), "\xB3 Cut ");
  EXPECT_EQ(open.rowText(3).substr(left, 8), "\xB3 Clear ");
  EXPECT_EQ(open.rowText(4).substr(left, 3), "\xC3\xC4\xC4");  // between the groups
  EXPECT_EQ(open.rowText(5).substr(left, 10), "\xB3 Delete T");
  EXPECT_EQ(open.rowText(7).substr(left, 3), "\xC0\xC4\xC4");
  EXPECT_EQ(open.rowText(2).size(), 80u);
  EXPECT_EQ(open.at(left + 2, 2).attributes, attr::Dimmed);
  EXPECT_EQ(open.at(left + 2, 5).attributes, attr::Highlight);  // the first enabled item is marked
  EXPECT_EQ(open.at(left + 1, 0).attributes, attr::Normal);     // the open title
  // Width 3300 units: 33 columns, frame included.
  EXPECT_EQ(open.rowText(1)[static_cast<std::size_t>(left + 32)], '\xBF');

  // Closing must bring back the text that the pull-down covered, in every row.
  const ScreenBuffer& closed = backend->waitedScreens[3];
  for (int row = 0; row < kScreenRows; ++row) EXPECT_EQ(closed.rowText(row), before.rowText(row)) << row;
}

TEST_F(MenuBarTest, ClicksOpenMenusAndChooseItems) {
  const int editColumn = menuview::titleColumns(bar)[1];
  backend->pushClick(editColumn, 0);
  // Row 2 is Cut and row 5 Delete Transaction, as the separator takes row 4. The click on the
  // disabled item must leave the menu open, or the next click would find nothing to choose.
  backend->pushClick(editColumn + 3, 2);  // Cut: disabled, nothing happens
  backend->pushClick(editColumn + 3, 5);  // Delete Transaction
  EXPECT_EQ(desktop->waitEvent(), Event::commandEvent(kDeleteTransaction));
}

TEST_F(MenuBarTest, AClickElsewhereClosesTheMenu) {
  backend->pushClick(2, 0);
  backend->pushClick(60, 20);
  backend->pushKey('q');
  // The click that closes the menu is used up: the next event is the key, not a mouse event.
  EXPECT_EQ(desktop->waitEvent(), Event::key('q'));
  EXPECT_EQ(backend->waitedScreens.back().rowText(2), std::string(80, ' '));
}

TEST_F(MenuBarTest, AClickOnTheBarOutsideTheTitlesIsAPlainClick) {
  backend->pushClick(70, 0);
  EXPECT_EQ(desktop->waitEvent(), Event::mouseInCell(70, 0));
}

TEST_F(MenuBarTest, WithoutABarTheMenuKeyIsAPlainKey) {
  // Without a bar there are no shortcuts either, so Ctrl+D arrives as a key and not as Delete
  // Transaction.
  desktop->drawMenuBar(nullptr);
  EXPECT_EQ(screenRow(0), std::string(80, ' '));
  backend->pushKey(kMenuBarKey);
  backend->pushKey(keys::ctrl('d'));
  EXPECT_EQ(desktop->waitEvent(), Event::key(kMenuBarKey));
  EXPECT_EQ(desktop->waitEvent(), Event::key(keys::ctrl('d')));
}

}  // namespace
}  // namespace kestril::test
