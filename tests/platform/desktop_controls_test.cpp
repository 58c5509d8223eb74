// Running controls: why each kind stops, and the clipboard of text fields.
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/desktop_fixture.h"

namespace kestril::test {
namespace {

// Every control sits at columns 10-19 of row 2.
Control makeControl(ControlKind kind, const std::string& text = "") {
  Control c;
  c.kind = kind;
  c.text = text;
  // The most characters the control takes as an edit field; tests of full fields lower it.
  c.width = 10;
  // The cursor starts behind the last character, so typed keys append unless a test moves it.
  c.cursor = static_cast<int>(text.size());
  // A column is 100 units wide and a row 220 high: x 1000 is column 10, y 440 is row 2, and a
  // width of 1000 covers ten columns.
  c.rect = {1000, 440, 1000, 220};
  return c;
}

Event inside() { return Event::mouseInCell(12, 2); }
// Column 30 and row 8 both miss the control's rectangle.
Event outside() { return Event::mouseInCell(30, 8); }
Event command() { return Event::commandEvent(-2688); }
Event system() { return Event{EventKind::System, 1, 0, 0, 0, 0}; }
Event window() { return Event{EventKind::Window, 0, 0, 0, 0, 0}; }

// One row of the table below: a single event for a control of one kind and the reason it must stop
// with. The name becomes part of the test's name, so it must be unique and hold no blanks or
// punctuation.
struct StopCase {
  const char* name;
  ControlKind kind;
  Event event;
  ControlStop reason;
  // Set in every row below: even an event the control acts on, such as Space on a check box, comes
  // back as pending.
  bool eventPending;  // else no pending event
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StopCase. Failures then show the name instead of the bytes of the struct.
void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StopReasons : public DesktopTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopReasons, OneEventStopsTheControl) {
  const StopCase& c = GetParam();
  Control control = makeControl(c.kind, "abc");
  backend->events.push_back(c.event);
  const ControlResult result = desktop->runControl(control);
  EXPECT_EQ(result.reason, c.reason);
  if (c.eventPending) {
    // ASSERT ends the test here, since reading an empty optional on the next line would be
    // undefined.
    ASSERT_TRUE(result.pending.has_value());
    // The whole event is compared, so it must come back unchanged and not just with the same kind.
    EXPECT_EQ(*result.pending, c.event);
  } else {
    EXPECT_FALSE(result.pending.has_value());
  }
}

using K = ControlKind;
using S = ControlStop;

// The same key can stop two kinds for different reasons: Enter completes an edit field or a check
// box but presses a button. The lambda at the end names the tests, giving for example
// EachKind/StopReasons.OneEventStopsTheControl/EditTab.
INSTANTIATE_TEST_SUITE_P(
    EachKind, StopReasons,
    ::testing::Values(StopCase{"EditTab", K::EditField, Event::key(keys::Tab), S::Leave, true},
                      StopCase{"EditShiftTab", K::EditField, Event::key(keys::ShiftTab), S::LeaveBackwards, true},
                      StopCase{"EditUp", K::EditField, Event::key(keys::Up), S::Leave, true},
                      StopCase{"EditDown", K::EditField, Event::key(keys::Down), S::Leave, true},
                      StopCase{"EditPgUp", K::EditField, Event::key(keys::PgUp), S::Leave, true},
                      StopCase{"EditPgDn", K::EditField, Event::key(keys::PgDn), S::Leave, true},
                      StopCase{"EditClickOutside", K::EditField, outside(), S::Leave, true},
                      StopCase{"EditEsc", K::EditField, Event::key(keys::Esc), S::Escape, true},
                      StopCase{"EditEnter", K::EditField, Event::key(keys::Enter), S::Complete, true},
                      StopCase{"EditCommand", K::EditField, command(), S::Other, true},
                      StopCase{"EditWindow", K::EditField, window(), S::Other, true},
                      StopCase{"EditSystem", K::EditField, system(), S::Other, true},
                      StopCase{"EditUnusedKey", K::EditField, Event::key(keys::function(5)), S::Other, true},
                      StopCase{"ButtonEnter", K::PushButton, Event::key(keys::Enter), S::Pressed, true},
                      StopCase{"ButtonSpace", K::PushButton, Event::key(keys::Space), S::Pressed, true},
                      StopCase{"ButtonClick", K::PushButton, inside(), S::Pressed, true},
                      StopCase{"ButtonClickOutside", K::PushButton, outside(), S::Leave, true},
                      StopCase{"ButtonLeft", K::PushButton, Event::key(keys::Left), S::Leave, true},
                      StopCase{"ButtonRight", K::PushButton, Event::key(keys::Right), S::Leave, true},
                      StopCase{"ButtonUp", K::PushButton, Event::key(keys::Up), S::Leave, true},
                      StopCase{"ButtonDown", K::PushButton, Event::key(keys::Down), S::Leave, true},
                      StopCase{"ButtonTab", K::PushButton, Event::key(keys::Tab), S::Leave, true},
                      StopCase{"ButtonShiftTab", K::PushButton, Event::key(keys::ShiftTab), S::LeaveBackwards, true},
                      StopCase{"ButtonEsc", K::PushButton, Event::key(keys::Esc), S::Escape, true},
                      StopCase{"ButtonLetter", K::PushButton, Event::key('x'), S::Other, true},
                      StopCase{"ButtonCommand", K::PushButton, command(), S::Other, true},
                      StopCase{"CheckBoxSpace", K::CheckBox, Event::key(keys::Space), S::Pressed, true},
                      StopCase{"CheckBoxClick", K::CheckBox, inside(), S::Pressed, true},
                      StopCase{"CheckBoxEnter", K::CheckBox, Event::key(keys::Enter), S::Complete, true},
                      StopCase{"CheckBoxLeft", K::CheckBox, Event::key(keys::Left), S::Leave, true},
                      StopCase{"CheckBoxEsc", K::CheckBox, Event::key(keys::Esc), S::Escape, true}),
    [](const auto& info) { return std::string(info.param.name); });

using DesktopControls = DesktopTest;

TEST_F(DesktopControls, AnEditFieldTakesItsKeysUntilItStops) {
  Control field = makeControl(ControlKind::EditField);
  field.text = "99";
  // The first character typed into an untouched field replaces its text: 1 drops the 99, 2 makes
  // 12, and Backspace leaves 1. If the 99 were kept, it would show in the result.
  field.untouched = true;
  backend->pushText("12");
  backend->pushKey(keys::Backspace);
  backend->pushKey(keys::Tab);
  const ControlResult result = desktop->runControl(field);
  EXPECT_EQ(result.reason, ControlStop::Leave);
  EXPECT_EQ(field.text, "1");
}

TEST_F(DesktopControls, HelpKeyStopsAsOther) {
  Control field = makeControl(ControlKind::EditField);
  backend->pushKey(keys::F1);
  const ControlResult result = desktop->runControl(field);
  EXPECT_EQ(result.reason, ControlStop::Other);
  ASSERT_TRUE(result.pending.has_value());
  // The key was queued as F1 but comes back as a Help event, so callers look at the kind and not
  // at a key code.
  EXPECT_EQ(result.pending->kind, EventKind::Help);
}

TEST_F(DesktopControls, TheKeyFilterSeesEachKeyBeforeTheControlActs) {
  Control field = makeControl(ControlKind::EditField);
  std::vector<keys::KeyCode> seen;
  // The filter gets the key by reference and may rewrite it. Take gives the key to the field as it
  // now stands, Drop discards it and the run goes on, and PassOn ends the run with the key
  // pending.
  const KeyFilter filter = [&](Event& key) {
    // Recorded before any rewriting, so the list holds 'a' although the field receives 'A'.
    seen.push_back(key.code);
    if (key.code == 'x') return KeyVerdict::Drop;
    if (key.code == 'p') return KeyVerdict::PassOn;
    if (key.code == 'a') key = Event::key('A');
    return KeyVerdict::Take;
  };
  for (const keys::KeyCode key : {'a', 'x', 'b', 'p'}) backend->pushKey(key);
  // The run types A, skips x, types b and stops at p, which stays out of the text.
  ControlResult result = desktop->runControl(field, filter);
  EXPECT_EQ(seen, (std::vector<keys::KeyCode>{'a', 'x', 'b', 'p'}));
  EXPECT_EQ(field.text, "Ab") << "the rewritten key was typed, the dropped one not";
  EXPECT_EQ(result.reason, ControlStop::FocusMoved);
  EXPECT_EQ(result.pending, Event::key('p'));

  // The Tab is queued before the call, yet the given 'c' is handled first: the text is already
  // "Abc" when the Tab leaves the field.
  backend->pushKey(keys::Tab);
  result = desktop->runControl(field, filter, Event::key('c'));  // given: the field takes it unfiltered
  EXPECT_EQ(field.text, "Abc");
  // Four keys from the first run and the Tab make five; a filtered 'c' would make six.
  EXPECT_EQ(seen.size(), 5u) << "the Tab after it went through the filter";
  EXPECT_EQ(result.reason, ControlStop::Leave);
}

TEST_F(DesktopControls, CheckBoxesToggle) {
  Control box = makeControl(ControlKind::CheckBox, "Line feed");
  backend->pushKey(keys::Space);
  (void)desktop->runControl(box);
  // runControl changes the caller's control, so the second run starts with a checked box and the
  // click clears it.
  EXPECT_TRUE(box.checked);
  backend->events.push_back(inside());
  (void)desktop->runControl(box);
  EXPECT_FALSE(box.checked);
}

TEST_F(DesktopControls, ButtonsPressWithTheirHotKey) {
  Control button = makeControl(ControlKind::PushButton, "Yes");
  // A key that is not the hot key stops a button with Other, as the ButtonLetter case shows; this
  // one counts as a press.
  button.hotKey = keys::alt('y');
  backend->pushKey(keys::alt('y'));
  EXPECT_EQ(desktop->runControl(button).reason, ControlStop::Pressed);
}

TEST_F(DesktopControls, AClickInAFieldPlacesTheCursor) {
  Control field = makeControl(ControlKind::EditField, "abcdef");
  // Column 12 is two cells past the field's left edge at column 10, so the cursor moves from the
  // end to index 2 and X lands between b and c. Unlike on a button, the click does not end the
  // run.
  backend->events.push_back(Event::mouseInCell(12, 2));
  backend->pushKey('X');
  backend->pushKey(keys::Tab);
  (void)desktop->runControl(field);
  EXPECT_EQ(field.text, "abXcdef");
}

TEST_F(DesktopControls, DelDeletesAtTheCursorWhenNoMenuItemTakesIt) {
  Control field = makeControl(ControlKind::EditField, "abc");
  // The cursor starts behind the c, where Del has no character to delete; Home brings it to the a.
  backend->pushKey(keys::Home);
  backend->pushKey(keys::Del);
  backend->pushKey(keys::Tab);
  (void)desktop->runControl(field);
  EXPECT_EQ(field.text, "bc");
}

TEST_F(DesktopControls, AFullFieldBeepsAtAnotherCharacter) {
  Control field = makeControl(ControlKind::EditField, "abc");
  // Three characters in a width of three leave no free slot for the d.
  field.width = 3;
  // The refused key only beeps and the run goes on until the Tab. Comparing with the earlier count
  // leaves open how many bells one refusal rings.
  const int bellsBefore = backend->bells;
  backend->pushKey('d');
  backend->pushKey(keys::Tab);
  (void)desktop->runControl(field);
  EXPECT_EQ(field.text, "abc");
  EXPECT_GT(backend->bells, bellsBefore);
}

TEST_F(DesktopControls, CopyAndPasteGoThroughTheClipboard) {
  Control from = makeControl(ControlKind::EditField, "12345");
  Control to = makeControl(ControlKind::EditField, "ab");
  // Two of the five slots are taken, so only 123 of the copied 12345 fits.
  to.width = 5;
  EXPECT_FALSE(desktop->clipboardHasText());
  EXPECT_TRUE(desktop->copyField(from));  // no selection: the whole text
  EXPECT_EQ(from.text, "12345");
  EXPECT_TRUE(desktop->clipboardHasText());
  EXPECT_TRUE(desktop->pasteField(to));  // at the cursor, only into the free slots
  EXPECT_EQ(to.text, "ab123");
  // The field is full now, and a paste that can add nothing reports false.
  EXPECT_FALSE(desktop->pasteField(to));
}

TEST_F(DesktopControls, CutAndClearTakeTheSelectionOrTheWholeText) {
  Control field = makeControl(ControlKind::EditField, "abcdef");
  // The end is exclusive: 1 to 3 covers the characters at 1 and 2, "bc", and cutting them leaves
  // "adef".
  field.selectionStart = 1;
  field.selectionEnd = 3;
  EXPECT_TRUE(desktop->cutField(field));
  EXPECT_EQ(field.text, "adef");
  Control other = makeControl(ControlKind::EditField, "xy");
  other.untouched = true;
  EXPECT_TRUE(desktop->pasteField(other));  // replaces the untouched text
  EXPECT_EQ(other.text, "bc");

  // The cut used up the selection, so this clears all of "adef"; a selection still at 1 to 3 would
  // leave "af".
  EXPECT_TRUE(desktop->clearField(field));
  EXPECT_EQ(field.text, "");
  // Clearing an empty field changes nothing and reports false.
  EXPECT_FALSE(desktop->clearField(field));
  EXPECT_FALSE(desktop->copyField(field));  // nothing to copy: the clipboard keeps "bc"
  EXPECT_TRUE(desktop->clipboardHasText());
}

}  // namespace
}  // namespace kestril::test
