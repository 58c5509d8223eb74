// Modal dialogs: what ends them, validation at OK time, and menu commands meanwhile.
#include <gtest/gtest.h>

#include "shell/framework/form_focus.h"
#include "shell/framework/form_run.h"
#include "shell/framework/message_box.h"
#include "tests/shell/shell_fixture.h"

namespace kestril::test {
namespace {

// Runs modal dialogs against queued input and checks which event ends them. openForm builds the
// date field, name field and two buttons in the order of these indices, so the constants must
// follow its table. Input is queued before runDialog, which takes it in order until something ends
// the dialog. The tests then compare the returned event, the focused field and the number of
// validator calls.
constexpr int kDate = 0, kName = 1, kOk = 2, kCancel = 3;

class RunDialogTest : public ShellTest {
 protected:
  // A date field that refuses "bad" with its own message, a name field, OK and Cancel.
  void openForm() {
    const std::vector<FieldSpec> table = {
        editSpec(cellRect(2, 0, 10), "bad",
                 [this](Form&, Field& field) {
                   // Counted before the text is examined, so accepted and refused entries both add
                   // to dateChecks.
                   ++dateChecks;
                   if (field.control.text != "bad") return true;
                   (void)messageBox(*ring, 0, "P R O B L E M", {"Invalid date."});
                   return false;
                 }),
        editSpec(cellRect(2, 1, 10), "Smith"),
        buttonSpec(cellRect(2, 3, 9), "OK", kAnswerOk),
        buttonSpec(cellRect(14, 3, 9), "Cancel", kAnswerCancel),
    };
    openDialog(table, {1000, 1100, 4000, 880});
  }
  int dateChecks = 0;
};

TEST_F(RunDialogTest, OkWithAnInvalidEntryShowsItsMessageAndKeepsTheDialogOnThatField) {
  openForm();
  // Moves the focus off the date field without running its validator, so the single check counted
  // below comes from OK.
  setFocus(*dialog->form, kName);
  clickField(kOk);
  backend->pushKey(keys::Enter);  // closes the validator's message
  // The refused OK leaves the dialog running, so another key is needed to end it.
  backend->pushKey(keys::Esc);
  EXPECT_EQ(runDialog(*ring), Event::key(keys::Esc));
  EXPECT_TRUE(someWaitShowed("Invalid date."));
  EXPECT_EQ(dateChecks, 1);
  ASSERT_NE(dialog, nullptr);
  // The focus was on the name field; the refusal brought it back to the date.
  EXPECT_EQ(dialog->form->current, kDate);
  EXPECT_TRUE(backend->waitedScreens.back().rowText(5).find(" Test ") != std::string::npos)
      << "the dialog is still on the screen after the message";
  EXPECT_FALSE(screenShows("Invalid date."));
}

TEST_F(RunDialogTest, OkWithValidEntriesEndsWithEnter) {
  openForm();
  // Typing replaces the untouched "bad", so the validator accepts the field.
  backend->pushText("12/24/99");
  clickField(kOk);
  EXPECT_EQ(runDialog(*ring), Event::key(keys::Enter));
  EXPECT_EQ(dialog->form->field(kDate).control.text, "12/24/99");
}

TEST_F(RunDialogTest, TabMovesTheFocusAndEscEndsWithoutValidation) {
  openForm();
  setFocus(*dialog->form, kName);
  backend->pushKey(keys::Tab);
  backend->pushKey(keys::Esc);
  EXPECT_EQ(runDialog(*ring), Event::key(keys::Esc));
  EXPECT_EQ(dialog->form->current, kOk);
  // Tab went from field 1 to field 2 and Esc skips validation, so "bad" was not examined.
  EXPECT_EQ(dateChecks, 0);
}

TEST_F(RunDialogTest, MenuCommandsGoToTheCommandHook) {
  std::vector<std::int16_t> commands;
  ring->setCommandHook([&](const Event& e) {
    commands.push_back(e.command);
    return false;
  });
  openForm();
  backend->events.push_back(Event::commandEvent(-2686));
  backend->pushKey(keys::Esc);
  EXPECT_EQ(runDialog(*ring), Event::key(keys::Esc));
  EXPECT_EQ(commands, (std::vector<std::int16_t>{-2686}));
}

TEST_F(RunDialogTest, TheDialogEndsWhenItsWindowIsNoLongerActive) {
  ring->setCommandHook([&](const Event&) {
    (void)ring->closeWindow(&dialog);
    return false;
  });
  openForm();
  backend->events.push_back(Event::commandEvent(-2704));
  EXPECT_EQ(runDialog(*ring).kind, EventKind::None);
  // The hook closed the window in the middle of the run and the ring cleared its owner pointer, so
  // the form must not be read from here on.
  EXPECT_EQ(dialog, nullptr);
}

TEST_F(RunDialogTest, AButtonClickedEndsTheDialogWithItsKey) {
  openForm();
  setFocus(*dialog->form, kName);
  clickField(kCancel);
  EXPECT_EQ(runDialog(*ring), Event::key(keys::Esc));
}

TEST_F(RunDialogTest, OnlyEnterEscAndTheButtonsKeysEndADialog) {
  const std::vector<FieldSpec> table = {labelSpec(cellRect(2, 0, 16), "Nothing to focus")};
  openDialog(table);
  backend->pushKey('q');
  backend->pushKey(keys::alt('Z'));
  backend->pushKey(keys::Enter);
  EXPECT_EQ(runDialog(*ring), Event::key(keys::Enter));
  // The two keys without a meaning here were taken and dropped; neither stayed queued behind the
  // Enter.
  EXPECT_TRUE(backend->events.empty());
}

}  // namespace
}  // namespace kestril::test
