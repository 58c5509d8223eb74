// The command hook: commands that go to the active screen as commands, the
// clipboard commands on the current field, and the menu refresh around them.
#include <gtest/gtest.h>

#include <vector>

#include "shell/app/event_loop.h"
#include "shell/app/menu_rules.h"
#include "shell/app/menu_table.h"
#include "shell/app/program.h"
#include "shell/framework/field_table.h"
#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

// Runs menu commands through dispatchCommand without a menu being opened, on a Program and a
// Desktop that share the machine of MachineTest. A test opens a window where it needs one, hands
// over a command event, and then looks at the result, the desktop's event queue, the fields or the
// menu items. The menu bar belongs to the program and the desktop gets a pointer to it, so both
// see the same item states. The desktop is declared before the program because the program is
// built on it.
class MenuDispatch : public MachineTest {
 protected:
  MenuDispatch() : desktop(*machine), program(*machine, desktop) {
    // Without this the menu rules would leave every item disabled, and the checks for enabled
    // items would fail.
    program.settingsRead = true;  // a program at work
    program.menuBar = makeMenuBar(false);
    desktop.drawMenuBar(&program.menuBar);
  }

  // The reference points into the live menu bar, so it shows the state after the latest refresh.
  // An unknown id throws instead of passing as a disabled item.
  const MenuItem& item(std::int16_t id) const {
    for (const MenuHeader& menu : program.menuBar.menus)
      for (const MenuItem& entry : menu.items)
        if (entry.commandId == id) return entry;
    throw std::out_of_range("no such item");
  }

  // A dialog whose one edit field holds `text` and has the focus.
  Field& openFieldDialog(const std::string& text) {
    const FieldSpec table[] = {{.kind = ControlKind::EditField, .rect = cellRect(1, 1, 10), .text = text, .width = 10}};
    // The window list fills in `dialog` through the owner pointer, which is why the form can be
    // reached through it right after the call. Closing the window goes through the same pointer.
    program.windows.createWindow(
        {.owner = &dialog, .rect = {1000, 1100, 3000, 880}, .title = "Test", .form = buildForm(table)});
    dialog->form->current = 0;
    return dialog->form->field(0);
  }

  Desktop desktop;
  Program program;
  Window* dialog = nullptr;
};

TEST_F(MenuDispatch, SearchAndQuickEntryCommandsGoToTheActiveScreenAsCommands) {
  std::vector<std::int16_t> taken;
  program.windows.createWindow(
      {.owner = &dialog, .rect = {1000, 1100, 3000, 880}, .title = "Screen", .commands = [&taken](std::int16_t id) {
         // Returning true tells the dispatcher that the screen took the command.
         taken.push_back(id);
         return true;
       }});
  const std::vector<std::int16_t> ids = {command::DeleteTransaction,
                                         command::SplitTransaction,
                                         command::Find,
                                         command::FindPrevious,
                                         command::FindNext,
                                         command::GoToDate,
                                         command::RecallTransaction,
                                         command::MemorizeTransaction,
                                         command::RecallCategory,
                                         command::MemorizeCategory,
                                         command::ExecuteGroup,
                                         command::SetUpGroup};
  for (const std::int16_t id : ids) {
    // The result is false although the screen took the command; the help test below gets true,
    // where an event is queued instead.
    EXPECT_FALSE(dispatchCommand(program, Event::commandEvent(id))) << id;
    EXPECT_FALSE(desktop.pollEvent()) << "no key is made up for " << id;
  }
  // Compares order and number too, so a command delivered twice or out of turn fails.
  EXPECT_EQ(taken, ids);
}

TEST_F(MenuDispatch, TheHelpCommandBecomesAHelpEvent) {
  // The command is turned into a new event on the desktop's queue, so it has to be polled back to
  // be seen.
  EXPECT_TRUE(dispatchCommand(program, Event::commandEvent(command::Help)));
  const std::optional<Event> back = desktop.pollEvent();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->kind, EventKind::Help);
  EXPECT_EQ(back->code, 3);
  EXPECT_EQ(back->detail, 10);
}

TEST_F(MenuDispatch, IdsOfNoItemDoNothing) {
  for (const std::int16_t id : {std::int16_t{-2703}, std::int16_t{-2699}, std::int16_t{-2698}}) {
    EXPECT_FALSE(dispatchCommand(program, Event::commandEvent(id)));
    EXPECT_FALSE(desktop.pollEvent());
  }
  EXPECT_TRUE(backend->waitedScreens.empty()) << "no box was shown";
}

TEST_F(MenuDispatch, ClipboardCommandsWorkOnTheCurrentFieldAndRefreshTheEditMenu) {
  Field& field = openFieldDialog("RENT");
  // Opening the dialog directly does not go through a command, so the first refresh is asked for
  // here. The checks after Cut rely on dispatchCommand doing its own.
  updateMenuBar(program);
  EXPECT_TRUE(item(command::Cut).enabled);
  EXPECT_FALSE(item(command::Paste).enabled);
  EXPECT_FALSE(dispatchCommand(program, Event::commandEvent(command::Cut)));
  // No selection was made: Cut takes the whole text, "RENT", and leaves the field empty.
  EXPECT_EQ(field.control.text, "");
  EXPECT_FALSE(item(command::Cut).enabled);
  EXPECT_TRUE(item(command::Paste).enabled);
  EXPECT_FALSE(dispatchCommand(program, Event::commandEvent(command::Paste)));
  EXPECT_EQ(field.control.text, "RENT");
  // The new text must also be drawn, not just stored; the field's y in units is converted to a
  // screen row for the lookup.
  EXPECT_TRUE(desktop.screen().rowText(unitsToRow(field.control.rect.y)).find("RENT") != std::string::npos);
  EXPECT_FALSE(dispatchCommand(program, Event::commandEvent(command::Clear)));
  EXPECT_EQ(field.control.text, "");
}

TEST_F(MenuDispatch, ExitLosesItsEscShortcutWhileAWindowIsInFront) {
  updateMenuBar(program);
  EXPECT_EQ(item(command::Exit).shortcut, keys::Esc);
  (void)openFieldDialog("");
  // The shortcut and the text change together at a refresh; opening or closing a window directly
  // is followed by one here.
  updateMenuBar(program);
  EXPECT_EQ(item(command::Exit).text, "Exit");
  EXPECT_EQ(item(command::Exit).shortcut, kNoShortcut);
  EXPECT_TRUE(item(command::Exit).enabled);
  ASSERT_TRUE(program.windows.closeWindow(&dialog));
  updateMenuBar(program);
  EXPECT_EQ(item(command::Exit).text, "Exit           Esc");
}

}  // namespace
}  // namespace kestril::test
