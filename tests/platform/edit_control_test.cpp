// The masked edit field: what typing and the editing keys do, and how the
// text shows through the mask.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/desktop/edit_field.h"

namespace kestril {
namespace {

// A mask written with '#' for the slots.
std::string mask(std::string text) {
  for (char& c : text)
    if (c == '#') c = kMaskSlot;
  return text;
}

// The cursor starts behind the last character. It counts characters of the text, not cells of the
// mask, so "1231" in a date gives 4 although the view has a "/" in between.
Control field(const std::string& maskText, bool rightAligned, const std::string& text, bool untouched) {
  Control c;
  c.kind = ControlKind::EditField;
  c.mask = mask(maskText);
  c.rightAligned = rightAligned;
  c.text = text;
  c.cursor = static_cast<int>(text.size());
  c.untouched = untouched;
  return c;
}

// The keys that type `typed`.
std::vector<keys::KeyCode> keysOf(const std::string& typed) {
  std::vector<keys::KeyCode> result;
  // Going through unsigned char keeps characters above 0x7F from becoming negative key codes where
  // char is signed.
  for (unsigned char c : typed) result.push_back(c);
  return result;
}

struct EditCase {
  const char* name;
  const char* mask;
  bool rightAligned;
  const char* text;
  bool untouched;
  std::vector<keys::KeyCode> keys;
  const char* expectedText;
  int expectedCursor;
  const char* expectedView;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class EditingTable : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditingTable, KeysChangeTextCursorAndView) {
  const EditCase& c = GetParam();
  Control f = field(c.mask, c.rightAligned, c.text, c.untouched);
  // The insert or overtype state belongs to the caller, not to the control. It has to live across
  // the whole loop, or Ins would have no effect on the keys after it.
  bool overtype = false;
  // A refused key does not end the run: in "1231889" the last 9 finds no slot and the text stays
  // "123188".
  for (keys::KeyCode k : c.keys) (void)editfield::applyKey(f, k, overtype);
  EXPECT_EQ(f.text, c.expectedText);
  EXPECT_EQ(f.cursor, c.expectedCursor);
  EXPECT_EQ(editfield::viewOf(f).cells, c.expectedView);
}

using namespace keys;

// Right-aligned text fills the slots from the right: "12345" in "###,###.##" puts 45 behind the
// point and 123 before it, and the comma stays blank until a character stands to its left. A
// left-aligned mask shows its "/" even when empty. In LeftDropsTheSelection, two ShiftLeft from 6
// mark "ef" and leave the cursor at 4; Left then only drops the marking, so X goes in at 4 and the
// cursor ends at 5.
INSTANTIATE_TEST_SUITE_P(
    Typing, EditingTable,
    ::testing::Values(
        EditCase{"DateFromEmpty", "##/##/##", false, "", false, keysOf("123188"), "123188", 6, "12/31/88"},
        EditCase{"DateStopsAtItsSlots", "##/##/##", false, "", false, keysOf("1231889"), "123188", 6, "12/31/88"},
        EditCase{"PartialDateFillsFromTheLeft", "##/##/##", false, "", false, keysOf("12"), "12", 2, "12/  /  "},
        EditCase{"AmountGrowsLeftwards", "###,###.##", true, "", false, keysOf("12345"), "12345", 5, "    123.45"},
        EditCase{"AmountWithThousands", "###,###.##", true, "", false, keysOf("123456"), "123456", 6, "  1,234.56"},
        EditCase{"AmountStopsAtEightSlots", "###,###.##", true, "", false, keysOf("123456789"), "12345678", 8,
                 "123,456.78"},
        EditCase{"UntouchedIsReplacedByTheFirstKey", "###,###.##", true, "99999", true, keysOf("7"), "7", 1,
                 "       . 7"},
        EditCase{"UntouchedBackspaceEmptiesIt", "##/##/##", false, "123188", true, {Backspace}, "", 0, "  /  /  "},
        EditCase{"UntouchedRightKeepsTheText", "##/##/##", false, "1231", true, {Right, '8'}, "12318", 5, "12/31/8 "},
        EditCase{"BackspaceDeletesBeforeTheCursor",
                 "###,###.##",
                 true,
                 "12345",
                 false,
                 {Backspace},
                 "1234",
                 4,
                 "     12.34"},
        EditCase{"BackspaceAtTheStartDoesNothing", "#####", false, "abc", false, {Home, Backspace}, "abc", 0, "abc  "},
        EditCase{"InsertInTheMiddle", "#####", false, "1245", false, {Left, Left, '3'}, "12345", 3, "12345"},
        EditCase{"DelDeletesAtTheCursor", "#####", false, "abc", false, {Home, Del}, "bc", 0, "bc   "},
        EditCase{"EndAfterHome", "#####", false, "abc", false, {Home, End, 'd'}, "abcd", 4, "abcd "},
        EditCase{"OvertypeReplaces", "#####", false, "abc", false, {Ins, Home, 'x', 'y'}, "xyc", 2, "xyc  "},
        EditCase{"OvertypeAppendsAtTheEnd", "#####", false, "abc", false, {Ins, 'd'}, "abcd", 4, "abcd "},
        EditCase{"ShiftLeftMarksAndTypingReplaces",
                 "######",
                 false,
                 "abcdef",
                 false,
                 {ShiftLeft, ShiftLeft, 'X'},
                 "abcdX",
                 5,
                 "abcdX "},
        EditCase{"ShiftRightMarksAndBackspaceDeletes",
                 "######",
                 false,
                 "abcdef",
                 false,
                 {Home, ShiftRight, ShiftRight, Backspace},
                 "cdef",
                 0,
                 "cdef  "},
        EditCase{"LeftDropsTheSelection",
                 "#######",
                 false,
                 "abcdef",
                 false,
                 {ShiftLeft, ShiftLeft, Left, 'X'},
                 "abcdXef",
                 5,
                 "abcdXef"},
        EditCase{"FullFieldRefusesAnotherCharacter", "###", false, "abc", false, {'d'}, "abc", 3, "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditField, FieldWithoutMaskHasWidthSlots) {
  Control f = field("", false, "", false);
  // With an empty mask the width sets the number of slots, so the fifth character is refused.
  f.width = 4;
  bool overtype = false;
  for (keys::KeyCode k : keysOf("abcde")) (void)editfield::applyKey(f, k, overtype);
  EXPECT_EQ(f.text, "abcd");
  EXPECT_EQ(editfield::viewOf(f).cells, "abcd");
}

TEST(EditField, ReportsRefusedAndUnusedKeys) {
  Control f = field("##", false, "ab", false);
  bool overtype = false;
  // Refused is for a key that belongs to the field but can do nothing now: no slot is free for
  // "c", and Del finds no character at the end of the text. NotUsed leaves the key to the caller.
  EXPECT_EQ(editfield::applyKey(f, 'c', overtype), editfield::KeyEffect::Refused);
  EXPECT_EQ(editfield::applyKey(f, keys::Del, overtype), editfield::KeyEffect::Refused);
  EXPECT_EQ(editfield::applyKey(f, keys::F1, overtype), editfield::KeyEffect::NotUsed);
  EXPECT_EQ(editfield::applyKey(f, keys::Tab, overtype), editfield::KeyEffect::NotUsed);
  EXPECT_EQ(editfield::applyKey(f, keys::Ins, overtype), editfield::KeyEffect::Used);
  EXPECT_TRUE(overtype);
}

TEST(EditField, MasksShowTheirTexts) {
  struct ViewCase {
    const char* mask;
    bool rightAligned;
    const char* text;
    const char* shown;
  };
  // An empty amount shows nothing, not even its point, but "05" brings the point back. A minus
  // takes a slot like a digit, and blanks in the text do too, so " 1 588" puts one before the 1
  // and one before the 5.
  const ViewCase cases[] = {
      {"###,###.##", true, "12345", "    123.45"},
      {"###,###.##", true, "", "          "},
      {"###,###.##", true, "05", "       .05"},
      {"###,###.##", true, "-05", "      -.05"},
      {"#,###,###.##", true, "999999999", "9,999,999.99"},
      {"## ### ###.##", true, "12345678", "   123 456.78"},
      {"##/##/##", false, " 1 588", " 1/ 5/88"},
      {"##/##", false, "12", "12/  "},
  };
  for (const ViewCase& c : cases) {
    const Control f = field(c.mask, c.rightAligned, c.text, false);
    EXPECT_EQ(editfield::viewOf(f).cells, c.shown) << c.mask << " with " << c.text;
  }
}

TEST(EditField, CursorCellsFollowTheMask) {
  Control date = field("##/##/##", false, "1231", false);
  date.cursor = 2;
  EXPECT_EQ(editfield::cursorCell(date), 3);  // the first day slot, past the "/"
  Control amount = field("###,###.##", true, "12345", false);
  // The mask has eight slots and the text five characters, so the text starts at slot 3. Cursor 3
  // is therefore slot 6, which lies in cell 8.
  amount.cursor = 3;
  EXPECT_EQ(editfield::cursorCell(amount), 8);  // the slot of "4", past the "."
}

TEST(EditField, PlacingTheCursorByCell) {
  Control date = field("##/##/##", false, "123188", false);
  editfield::placeCursorAtCell(date, 2);  // on the "/": the next slot
  EXPECT_EQ(date.cursor, 2);
  Control amount = field("###,###.##", true, "12345", false);
  editfield::placeCursorAtCell(amount, 0);  // left of the text
  EXPECT_EQ(amount.cursor, 0);
  // This is cursorCell backwards: cell 8 is slot 6, less the three empty slots on the left gives
  // 3.
  editfield::placeCursorAtCell(amount, 8);
  EXPECT_EQ(amount.cursor, 3);
}

TEST(EditField, InsertTextReplacesTheSelectionAndKeepsToTheFreeSlots) {
  Control f = field("#####", false, "ab", false);
  // Three of the five slots are free, so "123" goes in and "45" is dropped. The result is true as
  // long as something fitted.
  EXPECT_TRUE(editfield::insertText(f, "12345"));
  EXPECT_EQ(f.text, "ab123");
  EXPECT_FALSE(editfield::insertText(f, "x"));
  // The end is exclusive: 1 to 3 marks "b1". Removing it leaves "a23" with two free slots, so only
  // "XY" of "XYZW" goes in and the cursor stops behind it at 1 + 2 = 3.
  f.selectionStart = 1;
  f.selectionEnd = 3;
  EXPECT_EQ(editfield::selectedText(f), "b1");
  EXPECT_TRUE(editfield::insertText(f, "XYZW"));
  EXPECT_EQ(f.text, "aXY23");
  EXPECT_EQ(f.cursor, 3);
}

}  // namespace
}  // namespace kestril
