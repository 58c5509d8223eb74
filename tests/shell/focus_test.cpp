// Moving the focus within a form: Tab order, arrows, and which fields take it.
#include <gtest/gtest.h>

#include "platform/machine/keys.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_focus.h"
#include "tests/shell/shell_fixture.h"

namespace kestril::test {
namespace {

// Checks how a form moves its focus and how events and keys find their field. A field's number is
// its position in the table, and a built form has no current field until setFocus or a move gives
// it one. moveFocus walks in table order and wraps round, while moveFocusTowards goes by the
// position of the rectangles. Both report whether the focus went to another field, and neither
// lands on a disabled button.
FieldSpec edit(Rect rect) { return editSpec(rect); }
FieldSpec label(Rect rect) { return labelSpec(rect, "Name:"); }
FieldSpec button(Rect rect, bool enabled = true) { return buttonSpec(rect, "OK", kAnswerOk, enabled); }

// 0 label, 1 edit, 2 label, 3 edit, 4 OK, 5 disabled button, 6 label.
Form mixedForm() {
  const FieldSpec table[] = {label(cellRect(1, 1, 6)), edit(cellRect(8, 1, 8)),   label(cellRect(1, 2, 6)),
                             edit(cellRect(8, 2, 8)),  button(cellRect(2, 4, 8)), button(cellRect(12, 4, 8), false),
                             label(cellRect(1, 5, 6))};
  return buildForm(table);
}

TEST(Focus, TabFromTheLastFocusableFieldWrapsToTheFirstSkippingLabelsAndDisabledButtons) {
  Form form = mixedForm();
  setFocus(form, 4);
  // From 4 the walk passes the disabled button 5 and label 6, wraps to label 0 and stops at 1.
  EXPECT_TRUE(moveFocus(form, +1));
  EXPECT_EQ(form.current, 1);
  EXPECT_TRUE(moveFocus(form, +1));
  EXPECT_EQ(form.current, 3);
  EXPECT_TRUE(moveFocus(form, +1));
  EXPECT_EQ(form.current, 4);
}

TEST(Focus, ShiftTabFromTheFirstFocusableFieldWrapsToTheLast) {
  Form form = mixedForm();
  setFocus(form, 1);
  // Backwards from 1 it passes label 0, wraps to label 6, passes the disabled button 5 and stops
  // at 4.
  EXPECT_TRUE(moveFocus(form, -1));
  EXPECT_EQ(form.current, 4);
}

TEST(Focus, WithoutACurrentFieldTheWalkStartsAtEitherEnd) {
  Form forward = mixedForm();
  // With no current field, +1 begins at field 0 and takes 1, while -1 begins at field 6 and takes
  // 4.
  EXPECT_TRUE(moveFocus(forward, +1));
  EXPECT_EQ(forward.current, 1);
  Form backward = mixedForm();
  EXPECT_TRUE(moveFocus(backward, -1));
  EXPECT_EQ(backward.current, 4);
}

TEST(Focus, ASingleFocusableFieldKeepsTheFocus) {
  const FieldSpec table[] = {label(cellRect(1, 1, 6)), edit(cellRect(8, 1, 8)), button(cellRect(2, 4, 8), false)};
  Form form = buildForm(table);
  setFocus(form, 1);
  // The walk finds no field but 1 itself, which counts as no move, so the result is false although
  // the focus is kept.
  EXPECT_FALSE(moveFocus(form, +1));
  EXPECT_EQ(form.current, 1);
}

TEST(Focus, AFormWithoutFocusableFieldsHasNoCurrentField) {
  const FieldSpec table[] = {label(cellRect(1, 1, 6)), button(cellRect(2, 4, 8), false)};
  Form form = buildForm(table);
  EXPECT_FALSE(moveFocus(form, +1));
  EXPECT_FALSE(form.hasCurrent());
}

TEST(Focus, GettingTheFocusMarksAnEditFieldsTextUntouched) {
  Form form = mixedForm();
  form.field(3).control.text = "Smith";
  setFocus(form, 3);
  EXPECT_TRUE(form.field(3).control.untouched);
}

TEST(Focus, DownGoesToTheNearestFieldBelowThatOverlapsHorizontally) {
  // The arguments of cellRect are column, row and width. Field 0 covers columns 10 to 19, field 1
  // covers 26 to 35 and field 2 covers 15 to 24, so only field 2 shares columns with field 0 among
  // the two nearest.
  const FieldSpec table[] = {
      edit(cellRect(10, 1, 10)),  // 0: current
      edit(cellRect(26, 2, 10)),  // 1: just below, but to the right: no overlap
      edit(cellRect(15, 6, 10)),  // 2: further down, overlapping
      edit(cellRect(5, 9, 10)),   // 3: further still, overlapping
  };
  Form form = buildForm(table);
  setFocus(form, 0);
  EXPECT_TRUE(moveFocusTowards(form, keys::Down));
  EXPECT_EQ(form.current, 2);
  // Going up from field 2 skips field 1 again, though it is nearer, since columns 15 to 24 and 26
  // to 35 do not meet.
  EXPECT_TRUE(moveFocusTowards(form, keys::Up));
  EXPECT_EQ(form.current, 0);
}

TEST(Focus, ArrowsUseTheOtherAxisForOverlap) {
  // For Left and Right the fields must share rows: field 2 starts at column 20, before field 1 at
  // 30, but lies on row 5 instead of row 3.
  const FieldSpec table[] = {
      edit(cellRect(10, 3, 8)),  // 0: current
      edit(cellRect(30, 3, 8)),  // 1: right, same row
      edit(cellRect(20, 5, 8)),  // 2: nearer to the right but on another row
      edit(cellRect(1, 3, 8)),   // 3: left, same row
  };
  Form form = buildForm(table);
  setFocus(form, 0);
  EXPECT_TRUE(moveFocusTowards(form, keys::Right));
  EXPECT_EQ(form.current, 1);
  // Back to field 0 first, because Left from field 1 would reach field 0 and not field 3.
  setFocus(form, 0);
  EXPECT_TRUE(moveFocusTowards(form, keys::Left));
  EXPECT_EQ(form.current, 3);
}

TEST(Focus, WithNoFieldInTheDirectionTheFocusStays) {
  // Field 1 is lower but shares no column with field 0, and the button below field 0 is disabled,
  // so Down finds nothing.
  const FieldSpec table[] = {edit(cellRect(10, 1, 10)), edit(cellRect(30, 4, 10)), button(cellRect(10, 5, 8), false)};
  Form form = buildForm(table);
  setFocus(form, 0);
  EXPECT_FALSE(moveFocusTowards(form, keys::Down));
  EXPECT_FALSE(moveFocusTowards(form, keys::Up));
  EXPECT_EQ(form.current, 0);
}

TEST(Focus, ClicksAndCommandsFindTheirField) {
  Form form = mixedForm();
  // A field command is kFieldCommandBase plus the field number. Commands outside that range, such
  // as -2705, give -1.
  EXPECT_EQ(fieldForEvent(form, Event::commandEvent(static_cast<std::int16_t>(kFieldCommandBase + 3))), 3);
  EXPECT_EQ(fieldForEvent(form, Event::commandEvent(-2705)), -1);
  // Mouse positions count 100 units to a column and 220 to a row, so 850, 230 is column 8, row 1,
  // the first cell of field 1. At 150 the column is 1, inside label 0.
  EXPECT_EQ(fieldForEvent(form, Event::mouse(850, 230)), 1);
  EXPECT_EQ(fieldForEvent(form, Event::mouse(150, 230)), -1) << "labels take no clicks";
}

TEST(Focus, ButtonKeys) {
  const struct {
    std::uint16_t answer;
    std::string label;
    keys::KeyCode key;
  } cases[] = {
      {kAnswerOk, "OK", keys::Enter},    {kAnswerCancel, "Cancel", keys::Esc}, {kAnswerYes, "Yes", keys::alt('Y')},
      {kAnswerNo, "No", keys::alt('N')}, {0, "Retry", keys::alt('R')},         {0, " select", keys::alt('S')},
  };
  // OK and Cancel take Enter and Esc from their answers. With answer 0 the key is Alt plus the
  // label's first letter, ignoring leading blanks and case, so " select" gives Alt+S.
  for (const auto& c : cases) {
    Control button;
    button.kind = ControlKind::PushButton;
    button.answer = c.answer;
    button.text = c.label;
    EXPECT_EQ(buttonKey(button), c.key) << c.label;
  }
}

TEST(Focus, FieldIsEmptyWhenItHoldsOnlyBlanksAndZeros) {
  const struct {
    std::string text;
    bool empty;
  } cases[] = {{"", true}, {"   ", true}, {"0 00", true}, {"0.00", false}, {" 1 ", false}};
  // "0.00" is not empty because the point is neither a blank nor a zero.
  for (const auto& c : cases) {
    Field field;
    field.control.text = c.text;
    EXPECT_EQ(fieldIsEmpty(field), c.empty) << '"' << c.text << '"';
  }
}

TEST(Focus, ClearEditFieldsEmptiesOnlyEditFields) {
  Form form = mixedForm();
  form.field(1).control.text = "abc";
  form.field(3).control.text = "def";
  clearEditFields(form);
  EXPECT_EQ(form.field(1).control.text, "");
  EXPECT_EQ(form.field(3).control.text, "");
  EXPECT_EQ(form.field(0).control.text, "Name:");
}

}  // namespace
}  // namespace kestril::test
