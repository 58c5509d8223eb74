// Drawing in logical units, and how the controls look.
#include <string>

#include "tests/platform/desktop_fixture.h"

namespace kestril::test {
namespace {

using DesktopDrawing = DesktopTest;

// Builds an edit field from a readable mask: each # becomes a kMaskSlot and other characters stay
// as separators. The text holds only the characters for the slots, so "123456" goes with
// "###,###.##", without comma or point. The cursor counts in that text too and starts behind its
// end.
Control editField(const std::string& maskWithHashes, bool rightAligned, const std::string& text) {
  Control c;
  c.kind = ControlKind::EditField;
  for (char m : maskWithHashes) c.mask += m == '#' ? kMaskSlot : m;
  c.rightAligned = rightAligned;
  c.text = text;
  c.cursor = static_cast<int>(text.size());
  // One column of 100 units per mask character: "##/##/##" is 800 units wide and covers columns
  // 10-17.
  c.rect = {1000, 440, static_cast<int>(maskWithHashes.size()) * 100, 220};  // column 10, row 2
  return c;
}

TEST_F(DesktopDrawing, StringsGoToTheCellOfThePositionAndAdvanceIt) {
  // A position inside a cell rounds down to it: 250 / 100 gives 2 and 450 / 220 gives 2.
  desktop->moveTo(250, 450);  // column 2, row 2
  desktop->setTextAttribute(attr::Highlight);
  desktop->drawString("Ab");
  desktop->setTextAttribute(attr::Dimmed);
  // No moveTo comes between the strings, so this one continues at column 4, where "Ab" ended.
  desktop->drawString("cd");
  EXPECT_EQ(screenRow(2).substr(0, 8), "  Abcd  ");
  EXPECT_EQ(attributesAt(3, 2), attr::Highlight);
  EXPECT_EQ(attributesAt(4, 2), attr::Dimmed);
  EXPECT_EQ(desktop->textAttribute(), attr::Dimmed);
}

TEST_F(DesktopDrawing, DrawingKeepsInsideTheClip) {
  // The clip is 500 units wide, which leaves columns 0-4, and 5500 high, which is 25 rows.
  desktop->setClip({0, 0, 500, 5500});
  EXPECT_EQ(desktop->clip(), (Rect{0, 0, 500, 5500}));
  desktop->moveTo(300, 0);
  // Six characters start at column 3, but only a and b fall in columns 3 and 4 inside the clip.
  desktop->drawString("abcdef");
  desktop->fillRect({0, 220, 8000, 220}, attr::Highlight);
  EXPECT_EQ(screenRow(0).substr(0, 8), "   ab   ");
  EXPECT_EQ(attributesAt(4, 1), attr::Highlight);
  EXPECT_EQ(attributesAt(5, 1), attr::Normal);
}

TEST_F(DesktopDrawing, ScrollingMovesWholeLinesAndBlanksTheRest) {
  for (int row = 0; row < 4; ++row) {
    desktop->moveTo(0, row * 220);
    // The rows read Axyz, Bxyz, Cxyz and Dxyz, so the first letter tells which row has moved
    // where.
    desktop->drawString(std::string(1, static_cast<char>('A' + row)) + "xyz");
  }
  // Only the first two columns move. The "yz" behind them stays in each row, which is why the
  // blanked last row still reads "  yz".
  desktop->scrollArea({0, 0, 200, 880}, 1);  // columns 0-1, rows 0-3, up one line
  EXPECT_EQ(screenRow(0).substr(0, 4), "Bxyz");
  EXPECT_EQ(screenRow(2).substr(0, 4), "Dxyz");
  EXPECT_EQ(screenRow(3).substr(0, 4), "  yz");
  // A negative count scrolls down. The rows hold B, C, D and a blank one by now; two lines down
  // they become blank, blank, B and C, and D is lost.
  desktop->scrollArea({0, 0, 200, 880}, -2);
  EXPECT_EQ(screenRow(0).substr(0, 4), "  yz");
  EXPECT_EQ(screenRow(2).substr(0, 4), "Bxyz");
  EXPECT_EQ(screenRow(3).substr(0, 4), "Cxyz");
}

// What a cell is part of comes from the fill under it: text drawn later,
// blanking and scrolling keep it, and so does a rule under the cells.
TEST_F(DesktopDrawing, TextKeepsTheSurfaceAndUnderlineOfItsCells) {
  // Each call reads the screen anew and returns a copy of the cell, so the checks see the state
  // after the latest drawing.
  const auto cell = [this](int column, int row) { return desktop->screen().at(column, row); };
  ASSERT_TRUE(desktop->bind());
  EXPECT_EQ(cell(0, 0).surface, Surface::Desktop) << "the bound desktop";
  desktop->fillSurface({0, 0, 800, 660}, Surface::Window);  // columns 0-7, rows 0-2
  desktop->setUnderline({0, 220, 400, 220}, true);          // columns 0-3 of row 1
  desktop->moveTo(0, 220);
  desktop->drawString("Memo");
  desktop->fillRect({0, 0, 800, 220});
  // "Memo" and the rule under it move together from row 1 to row 0, while the row blanked at the
  // bottom stays part of the window.
  desktop->scrollArea({0, 0, 800, 660}, 1);
  EXPECT_EQ(cell(0, 0).ch, 'M');
  EXPECT_TRUE(cell(3, 0).underline);
  EXPECT_FALSE(cell(4, 0).underline);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(cell(5, row).surface, Surface::Window) << row;
  // The window fill is 800 units wide and ends with column 7, so column 8 still belongs to the
  // desktop.
  EXPECT_EQ(cell(8, 0).surface, Surface::Desktop);

  // Edit fields and buttons have their own; a check box lies on its window.
  Control field = editField("###", false, "12");
  desktop->drawControl(field, false);
  EXPECT_EQ(cell(10, 2).surface, Surface::Field);
  Control button;
  button.kind = ControlKind::PushButton;
  button.text = "OK";
  button.rect = {0, 220, 800, 220};
  desktop->drawControl(button, false);
  EXPECT_EQ(cell(0, 1).surface, Surface::Button);
  Control box;
  box.kind = ControlKind::CheckBox;
  box.text = "Line feed";
  box.rect = {0, 440, 800, 220};
  desktop->drawControl(box, false);
  EXPECT_EQ(cell(0, 2).surface, Surface::Window);
}

TEST_F(DesktopDrawing, SavedAreasComeBack) {
  desktop->moveTo(0, 220);
  desktop->drawString("keep me");
  const SavedArea saved = desktop->saveArea({0, 220, 800, 220});
  // 8000 by 5500 units is 80 columns by 25 rows, so the text is gone from the screen and can only
  // come back from the saved area.
  desktop->fillRect({0, 0, 8000, 5500}, attr::Normal);
  desktop->restoreArea(saved);
  EXPECT_EQ(screenRow(1).substr(0, 8), "keep me ");
}

TEST_F(DesktopDrawing, FramesUseSingleOrDoubleLines) {
  // True draws single lines and false double ones. 400 by 660 units is four columns by three rows,
  // so the middle row has two blanks between its sides.
  desktop->drawFrame({0, 0, 400, 660}, true);
  desktop->drawFrame({1000, 0, 300, 660}, false);
  EXPECT_EQ(screenRow(0).substr(0, 4), "\xDA\xC4\xC4\xBF");
  EXPECT_EQ(screenRow(1).substr(0, 4), "\xB3  \xB3");
  EXPECT_EQ(screenRow(2).substr(0, 4), "\xC0\xC4\xC4\xD9");
  EXPECT_EQ(screenRow(0).substr(10, 3), "\xC9\xCD\xBB");
  EXPECT_EQ(screenRow(1).substr(10, 3), "\xBA \xBA");
  EXPECT_EQ(screenRow(2).substr(10, 3), "\xC8\xCD\xBC");
}

TEST_F(DesktopDrawing, RedrawPresentsTheScreen) {
  desktop->moveTo(0, 0);
  desktop->drawString("shown");
  desktop->redrawScreen();
  // Checks the copy the backend was given, not the desktop's own buffer.
  EXPECT_EQ(backend->lastPresented.rowText(0).substr(0, 5), "shown");
}

TEST_F(DesktopDrawing, ComponentsStopAtTheProfileLimit) {
  // Fonts and the mouse cursor count against one limit. Three fonts use it up, deleting one makes
  // room for the cursor, and then the same font no longer fits.
  machine->profile().userComponentsLimit = 3;
  EXPECT_TRUE(desktop->createFont(FontId::Normal));
  EXPECT_TRUE(desktop->createFont(FontId::Emphasis));
  EXPECT_TRUE(desktop->createFont(FontId::Small));
  EXPECT_FALSE(desktop->createMouseCursor());
  desktop->deleteFont(FontId::Small);
  EXPECT_TRUE(desktop->createMouseCursor());
  EXPECT_FALSE(desktop->createFont(FontId::Small));
}

TEST_F(DesktopDrawing, MaskedFieldsShowTheirTextsAtTheirCells) {
  // The mask has eight slots for six digits. Right alignment leaves the first two slots blank, so
  // the field shows "  1,234.56".
  desktop->drawControl(editField("###,###.##", true, "123456"), false);
  // Blanks in the text take up slots like digits do: " 1 588" fills the three pairs as " 1", " 5"
  // and "88".
  Control date = editField("##/##/##", false, " 1 588");
  date.rect.y = 660;  // row 3
  desktop->drawControl(date, false);
  EXPECT_EQ(screenRow(2).substr(8, 14), "    1,234.56  ");
  EXPECT_EQ(screenRow(3).substr(8, 12), "   1/ 5/88  ");
}

TEST_F(DesktopDrawing, FocusedFieldsShowTheSelectionOrTheCursor) {
  Control field = editField("##/##/##", false, "123188");
  // The selection counts characters of the text, not cells. The character at 2 is shown in cell 3,
  // because the slash takes cell 2.
  field.selectionStart = 1;
  field.selectionEnd = 3;  // "23": cells 1 and 3
  desktop->drawControl(field, true);
  EXPECT_EQ(attributesAt(10, 2), attr::Normal);
  EXPECT_EQ(attributesAt(11, 2), attr::Highlight);
  // The slash between the two selected digits is not highlighted.
  EXPECT_EQ(attributesAt(12, 2), attr::Normal);
  EXPECT_EQ(attributesAt(13, 2), attr::Highlight);
  EXPECT_EQ(attributesAt(14, 2), attr::Normal);

  // Equal ends mean no selection, so the focused field shows its cursor instead.
  field.selectionStart = field.selectionEnd = 0;
  field.cursor = 2;
  desktop->drawControl(field, true);
  EXPECT_EQ(attributesAt(11, 2), attr::Normal);
  EXPECT_EQ(attributesAt(13, 2), attr::Highlight);  // the cursor on the first day slot
  // Without the focus the same field shows no cursor.
  desktop->drawControl(field, false);
  EXPECT_EQ(attributesAt(13, 2), attr::Normal);
}

TEST_F(DesktopDrawing, AHighlightedFieldIsHighlightedOverItsWholeWidth) {
  // The text fills two of the six cells; the highlight must cover the four empty ones as well.
  Control field = editField("######", false, "ab");
  field.highlighted = true;
  desktop->drawControl(field, false);
  for (int column = 10; column < 16; ++column) EXPECT_EQ(attributesAt(column, 2), attr::Highlight) << column;
  field.highlighted = false;
  desktop->drawControl(field, false);
  for (int column = 10; column < 16; ++column) EXPECT_EQ(attributesAt(column, 2), attr::Normal) << column;
}

// A window's client area need not start on a row: a one-line control
// placed across two rows draws on its text's row and leaves the next alone.
TEST_F(DesktopDrawing, AOneLineControlAcrossTwoRowsLeavesTheRowBelow) {
  // This text is on the screen before the control, so drawing that blanked every row the rectangle
  // touches would wipe it out.
  desktop->moveTo(0, 440);
  desktop->drawString("row two stays");
  Control button;
  button.kind = ControlKind::RadioButton;
  button.text = "Week";
  // The top at 260 rounds down to row 1, but the bottom at 480 reaches past 440 into row 2.
  button.rect = {0, 260, 800, 220};  // rows 1 and 2
  desktop->drawControl(button, true);
  EXPECT_EQ(screenRow(1).substr(0, 8), "( ) Week");
  EXPECT_EQ(screenRow(2).substr(0, 13), "row two stays");
}

TEST_F(DesktopDrawing, ButtonsAndCheckBoxesShowTheirState) {
  Control button;
  button.kind = ControlKind::PushButton;
  button.text = "OK";
  button.rect = {0, 220, 1000, 220};
  desktop->drawControl(button, false);
  // The four characters of <OK> leave six of the ten columns, three on each side.
  EXPECT_EQ(screenRow(1).substr(0, 10), "   <OK>   ");
  EXPECT_EQ(attributesAt(3, 1), attr::Normal);
  desktop->drawControl(button, true);
  EXPECT_EQ(attributesAt(3, 1), attr::Highlight);
  button.pressedLook = true;
  desktop->drawControl(button, false);
  EXPECT_EQ(screenRow(1).substr(0, 10), "   [OK]   ");
  button.pressedLook = false;
  // Every label in the one style, whether or not blanks would fit beside it.
  button.text = "Cancel";
  button.rect = {0, 220, 900, 220};
  desktop->drawControl(button, false);
  // Eight characters in nine columns leave one blank, which goes to the right.
  EXPECT_EQ(screenRow(1).substr(0, 9), "<Cancel> ");
  button.text = "OK";
  button.rect = {0, 220, 1000, 220};
  // State 0 dims the label even though the button is drawn with the focus, which would otherwise
  // highlight it.
  button.state = 0;
  desktop->drawControl(button, true);
  EXPECT_EQ(attributesAt(3, 1), attr::Dimmed);

  Control box;
  box.kind = ControlKind::CheckBox;
  box.text = "Line feed";
  box.rect = {0, 660, 2000, 220};
  box.checked = true;
  desktop->drawControl(box, false);
  EXPECT_EQ(screenRow(3).substr(0, 14), "[X] Line feed ");
  box.checked = false;
  desktop->drawControl(box, false);
  EXPECT_EQ(screenRow(3).substr(0, 14), "[ ] Line feed ");
}

}  // namespace
}  // namespace kestril::test
