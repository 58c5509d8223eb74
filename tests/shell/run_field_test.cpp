// The current field's run: key handlers, validators and the event left pending.
#include <gtest/gtest.h>

#include "shell/framework/form_focus.h"
#include "shell/framework/form_run.h"
#include "shell/framework/message_box.h"
#include "tests/shell/shell_fixture.h"

namespace kestril::test {
namespace {

// Runs one field at a time through runField and checks the event it hands back, the one that made
// the user leave the field. The fixture's edit field starts with "bad", and its validator answers
// `valid` and counts its calls. That separates leaving with validation, as on Tab or Enter, from
// leaving without it, as on Esc. Handlers on the field and on the window can change this path, and
// the later tests cover buttons, pressed looks and requests kept while a message is up.
constexpr int kEdit = 0, kOk = 1, kCancel = 2, kRetry = 3;

class RunFieldTest : public ShellTest {
 protected:
  // An edit field whose validator answers `valid` and counts its calls, then OK, Cancel and Retry.
  Window* openForm(KeyHandler keys = {}, EventHandler events = {}) {
    const std::vector<FieldSpec> table = {
        editSpec(
            cellRect(2, 0, 10), "bad",
            [this](Form&, Field&) {
              ++validatorCalls;
              // Read at the time of the call, so a test can set `valid` before or after it opens
              // the form.
              return valid;
            },
            std::move(keys)),
        buttonSpec(cellRect(2, 2, 9), "OK", kAnswerOk),
        buttonSpec(cellRect(14, 2, 9), "Cancel", kAnswerCancel),
        buttonSpec(cellRect(26, 2, 9), "Retry"),
    };
    Window* window = openDialog(table, {1000, 1100, 4000, 660});
    window->eventHandler = std::move(events);
    return window;
  }
  // Empty when the form has no field that can take the focus.
  std::optional<Event> run() { return runField(*ring, *dialog); }

  // Refusal is the default; tests that need the field to be left with validation set this to true.
  bool valid = false;
  int validatorCalls = 0;
};

TEST_F(RunFieldTest, EscInAFieldWhoseTextFailsItsValidatorLeavesWithoutCallingIt) {
  openForm();
  backend->pushKey(keys::Esc);
  EXPECT_EQ(run(), Event::key(keys::Esc));
  // A call would have been refused, as `valid` is still false, and Esc could not have left the
  // field.
  EXPECT_EQ(validatorCalls, 0);
}

TEST_F(RunFieldTest, ARefusingValidatorKeepsTheFocusWhenTheFieldIsLeft) {
  openForm();
  // The validator refuses this Tab, so the run goes on and takes the Esc queued behind it. Only
  // the Tab is validated, which makes one call.
  backend->pushKey(keys::Tab);
  backend->pushKey(keys::Esc);
  EXPECT_EQ(run(), Event::key(keys::Esc));
  EXPECT_EQ(validatorCalls, 1);
  EXPECT_EQ(dialog->form->current, kEdit);
}

TEST_F(RunFieldTest, LeavingAValidFieldEndsTheRunWithThePendingEvent) {
  valid = true;
  openForm();
  backend->pushKey(keys::Tab);
  EXPECT_EQ(run(), Event::key(keys::Tab));
  EXPECT_EQ(validatorCalls, 1);
}

TEST_F(RunFieldTest, AClickOnTheEscButtonLeavesWithoutValidation) {
  openForm();
  clickField(kCancel);
  const std::optional<Event> pending = run();
  ASSERT_TRUE(pending);
  // The click comes back as a mouse event, not yet turned into the Esc that the button stands for.
  EXPECT_EQ(pending->kind, EventKind::Mouse);
  EXPECT_EQ(validatorCalls, 0);
}

TEST_F(RunFieldTest, EnterValidatesAndLeavesEnterPending) {
  valid = true;
  openForm();
  backend->pushText("ok");
  backend->pushKey(keys::Enter);
  EXPECT_EQ(run(), Event::key(keys::Enter));
  EXPECT_EQ(validatorCalls, 1);
  EXPECT_EQ(dialog->form->field(kEdit).control.text, "ok") << "typing replaced the untouched text";
}

TEST_F(RunFieldTest, TheKeyHandlerDropsOrRewritesKeysBeforeTheControlSeesThem) {
  valid = true;
  openForm([](Form&, Field&, Event& key) {
    // False drops the key. A change made through the reference reaches the control when the
    // handler returns true, so "axb" arrives as "Ab".
    if (key.code == 'x') return false;
    if (key.code == 'a') key.code = 'A';
    return true;
  });
  backend->pushText("axb");
  backend->pushKey(keys::Enter);
  EXPECT_EQ(run(), Event::key(keys::Enter));
  EXPECT_EQ(dialog->form->field(kEdit).control.text, "Ab");
}

TEST_F(RunFieldTest, TheWindowsEventHandlerCanConsumeOrSkipValidation) {
  openForm({}, [](Window&, Event& e) {
    // A consumed Tab does not leave the field, so the validator is not asked and the run goes on
    // to the Down key.
    if (e.isKey(keys::Tab)) return EventAnswer::Consumed;
    if (e.isKey(keys::Down)) return EventAnswer::LeaveUnvalidated;
    return EventAnswer::PassOn;
  });
  backend->pushKey(keys::Tab);
  backend->pushKey(keys::Down);
  EXPECT_EQ(run(), Event::key(keys::Down));
  // `valid` is false here, so Down could end the run only by skipping validation.
  EXPECT_EQ(validatorCalls, 0);
}

TEST_F(RunFieldTest, AButtonPressedAnswersWithItsCommandButEnterStaysEnter) {
  openForm();
  setFocus(*dialog->form, kRetry);
  backend->pushKey(keys::Space);
  // The sum is an int, hence the cast to the 16-bit command type.
  EXPECT_EQ(run(), Event::commandEvent(static_cast<std::int16_t>(kFieldCommandBase + kRetry)));
  // The focus is still on Retry, yet Enter comes back as the key and not as the button's command.
  backend->pushKey(keys::Enter);
  EXPECT_EQ(run(), Event::key(keys::Enter));
}

TEST_F(RunFieldTest, TheHotKeyOfAnotherButtonLeavesTheField) {
  valid = true;
  openForm();
  setFocus(*dialog->form, kOk);
  backend->pushKey(keys::alt('R'));
  // The key comes back unchanged: the run of the OK button does not press Retry itself.
  EXPECT_EQ(run(), Event::key(keys::alt('R')));
}

TEST_F(RunFieldTest, ACheckBoxToggledCallsItsHandlerAndRunsOn) {
  // The handler returns ++actions > 0, which is true from the first call on, so it approves
  // whatever it is given while it counts.
  int actions = 0;
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::CheckBox,
       .rect = cellRect(2, 0, 12),
       .text = "Cleared",
       .keyHandler = [&](Form&, Field&, Event&) { return ++actions > 0; }},
  };
  openDialog(table);
  // With a key handler every key comes back first; the handler approves it.
  backend->pushKey(keys::Space);
  backend->pushKey(keys::Esc);
  EXPECT_EQ(run(), Event::key(keys::Esc));
  EXPECT_TRUE(dialog->form->field(0).control.checked);
  EXPECT_EQ(actions, 3) << "space filtered, space pressed, Esc filtered";
}

TEST_F(RunFieldTest, APressedLookGoesAtTheNextRun) {
  valid = true;
  openForm();
  Event press = Event::commandEvent(static_cast<std::int16_t>(kFieldCommandBase + kRetry));
  EXPECT_EQ(dispatchToForm(*ring, *dialog, press), DispatchResult::NewEvent);
  // The event is rewritten in place: the button's command becomes its hot key, which the caller
  // handles next.
  EXPECT_EQ(press, Event::key(keys::alt('R')));
  EXPECT_TRUE(dialog->form->field(kRetry).control.pressedLook);
  EXPECT_TRUE(screenShows("[Retry]"));
  backend->pushKey(keys::Esc);
  (void)run();
  // The look outlasts dispatchToForm and is cleared by the next run, even one that Esc ends at
  // once.
  EXPECT_FALSE(dialog->form->field(kRetry).control.pressedLook);
  EXPECT_EQ(dialog->highlightedField, kNoField);
}

TEST_F(RunFieldTest, AFormWithoutFocusableFieldsRunsNothing) {
  const std::vector<FieldSpec> table = {labelSpec(cellRect(2, 0, 10), "Only")};
  openDialog(table);
  EXPECT_EQ(run(), std::nullopt);
  EXPECT_FALSE(dialog->form->hasCurrent());
}

// A request that closes every window, made while a validator's message is
// up, is kept until the message is answered; then it ends the field's run
// and the field is not validated again.
TEST_F(RunFieldTest, ARequestKeptDuringTheValidatorsMessageEndsTheRunAfterIt) {
  const Event request{EventKind::System,       static_cast<std::uint16_t>(SystemEvent::DeskAccessory), 0, 0, 0,
                      kDeskAccessoryCalculator};
  bool keptInTheMessage = false;
  // The hook runs inside the message's own event loop, where a dialog is running, so the ring
  // accepts the request for later.
  ring->setSystemEventHook([&](const Event& e) { keptInTheMessage = ring->holdWhileDialogRuns(e); });
  const std::vector<FieldSpec> table = {editSpec(cellRect(2, 0, 10), "bad", [this](Form&, Field&) {
    ++validatorCalls;
    (void)messageBox(*ring, 0, "Refused", {"Not this."});
    return false;
  })};
  openDialog(table);
  // Tab calls the validator, whose message then reads the request and the Enter from the same
  // queue.
  backend->pushKey(keys::Tab);
  backend->events.push_back(request);
  EXPECT_FALSE(ring->holdWhileDialogRuns(request)) << "no dialog runs yet";
  backend->pushKey(keys::Enter);  // answers the message
  // The kept request ends the run although the validator returned false, which would otherwise
  // hold the focus in the field.
  EXPECT_EQ(run(), request);
  EXPECT_TRUE(keptInTheMessage);
  EXPECT_EQ(validatorCalls, 1);
  // The run has already taken the request out, so it cannot be carried out a second time.
  EXPECT_EQ(ring->takeHeldRequest(), std::nullopt);
}

}  // namespace
}  // namespace kestril::test
