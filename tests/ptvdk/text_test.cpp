// Text at the text position, terminal output with wrap and scroll, and
// inserting and deleting characters and lines.
#include <gtest/gtest.h>

#include <string>

#include "platform/machine/bios_font.h"
#include "tests/ptvdk/driver_fixture.h"

namespace kestril::ptvdk::test {
namespace {

using namespace driverstate;

class TextTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    setColours(0, 3);
  }

  // The glyph row `row` of the character cell at column, text line (8 x 8 pixels).
  std::uint8_t cellRow(int column, int line, int row) {
    std::uint8_t bits = 0;
    for (int x = 0; x < 8; ++x)
      bits = static_cast<std::uint8_t>(bits << 1 | (pixel(column * 8 + x, line * 8 + row) != 0));
    return bits;
  }
  // The character a cell shows (a blank before character 0), or '?' when
  // it matches none.
  char shownAt(int column, int line) {
    for (int i = 0; i < 256; ++i) {
      const int c = (i + ' ') % 256;
      bool same = true;
      for (int row = 0; row < 8 && same; ++row) same = cellRow(column, line, row) == kBiosFont[c * 8 + row];
      if (same) return static_cast<char>(c);
    }
    return '?';
  }
  std::string lineText(int line, int columns) {
    std::string text;
    for (int column = 0; column < columns; ++column) text += shownAt(column, line);
    return text;
  }
  void at(int column, int line) {
    (void)call(entry::TextPosition,
               {.ax = static_cast<std::uint16_t>(column * 100), .bx = static_cast<std::uint16_t>(line * 220)});
  }
  void terminal(const std::string& text) {
    for (const char c : text) (void)call(entry::Terminal, {.ax = static_cast<std::uint8_t>(c)});
  }
  std::pair<int, int> position() {
    std::vector<std::uint8_t> words(4);
    (void)callWith(entry::ReadPosition, words, {.di = 2});
    return {words[0] | words[1] << 8, words[2] | words[3] << 8};
  }
  // A text area of `columns` x `lines` cells at the top left, the window too.
  void textArea(int columns, int lines) {
    setWindow(0, 0, columns * 8, lines * 8);
    state().setWord(TextRight, static_cast<std::uint16_t>(columns * 100));
    state().setWord(TextBottom, static_cast<std::uint16_t>(lines * 220));
  }
};

TEST_F(TextTest, CharactersAreTheBiosGlyphsAtTheTextPosition) {
  at(3, 2);
  std::vector<std::uint8_t> text{'K', 0xC9, 'e'};
  EXPECT_FALSE(callWith(entry::WriteCount, text, {.ax = 3}).carry);
  EXPECT_EQ(lineText(2, 7), std::string("   K\xC9") + "e ");
  EXPECT_EQ(position(), std::make_pair(600, 440));
  std::vector<std::uint8_t> zeroEnded{'o', 'k', 0, 'x'};
  EXPECT_FALSE(callWith(entry::WriteString, zeroEnded).carry);
  EXPECT_EQ(lineText(2, 10), std::string("   K\xC9") + "eok  ");
}

TEST_F(TextTest, PairsSetTheModeByteBeforeEachCharacter) {
  at(0, 0);
  std::vector<std::uint8_t> pairs{0x00, 'A', 0x08, 'B'};
  EXPECT_FALSE(callWith(61, pairs, {.ax = 2}).carry);
  EXPECT_EQ(pixel(0, 7), 0);  // the bottom row of A: background
  EXPECT_EQ(pixel(8, 7), 3);  // of B, its colours swapped
}

TEST_F(TextTest, WithoutTheOpaqueFlagTextKeepsItsBackground) {
  std::fill(video().memory.begin(), video().memory.end(), 0x55);  // colour 1 at every other pixel
  state().setFlag(flag::Opaque, false);
  at(0, 0);
  (void)call(entry::Write, {.ax = ' '});
  EXPECT_EQ(cellRow(0, 0, 0), 0x55);
  state().setFlag(flag::Opaque, true);
  at(0, 0);
  (void)call(entry::Write, {.ax = ' '});
  EXPECT_EQ(cellRow(0, 0, 0), 0x00);
}

TEST_F(TextTest, TerminalOutputWrapsAndScrollsAtTheBottomOnce) {
  textArea(4, 3);
  at(0, 0);
  terminal("ab\r\ncd\r\nefgh");  // h reaches the right limit on the bottom line
  EXPECT_EQ(lineText(0, 4), "cd  ");
  EXPECT_EQ(lineText(1, 4), "efgh");
  EXPECT_EQ(lineText(2, 4), "    ");
  EXPECT_EQ(position(), std::make_pair(0, 440));
  terminal("\r\n");  // after a wrap that scrolled: no second scroll
  EXPECT_EQ(lineText(0, 4), "cd  ");
  EXPECT_EQ(position(), std::make_pair(0, 440));
  terminal("\r\n");  // now a line feed scrolls again
  EXPECT_EQ(lineText(0, 4), "efgh");
}

TEST_F(TextTest, AWrapThatDoesNotScrollLeavesTheNextLineFeedAlone) {
  textArea(4, 3);
  at(0, 0);
  terminal("abcd\r\nx");
  EXPECT_EQ(lineText(0, 4), "abcd");
  EXPECT_EQ(lineText(1, 4), "    ");
  EXPECT_EQ(lineText(2, 4), "x   ");
}

TEST_F(TextTest, BackspaceWritesABlankOneCellBackAndStopsAtTheLeftLimit) {
  textArea(10, 3);
  state().setWord(TextLeft, 100);
  at(0, 0);
  terminal("abc\b");
  EXPECT_EQ(lineText(0, 4), "ab  ");
  EXPECT_EQ(position(), std::make_pair(200, 0));
  terminal("\b\b\b");
  EXPECT_EQ(lineText(0, 4), "a   ");
  EXPECT_EQ(position(), std::make_pair(100, 0));
}

TEST_F(TextTest, CharactersAndLinesAreInsertedAndDeleted) {
  textArea(7, 4);
  at(0, 0);
  terminal("abcdef\r\nline 2\r\nline 3");
  at(1, 0);
  (void)call(entry::DeleteCharacters, {.ax = 2});
  EXPECT_EQ(lineText(0, 6), "adef  ");
  (void)call(entry::InsertCharacter, {.ax = 'X'});
  EXPECT_EQ(lineText(0, 6), "aXdef ");
  (void)call(entry::DeleteCharacters, {.ax = 0x7FFF});  // more than there are
  EXPECT_EQ(lineText(0, 6), "aX    ");
  (void)call(entry::InsertLine, {.ax = 220});
  EXPECT_EQ(lineText(1, 6), "      ");
  EXPECT_EQ(lineText(2, 6), "line 2");
  EXPECT_EQ(lineText(3, 6), "line 3");
  (void)call(entry::DeleteLine, {.ax = 0});
  EXPECT_EQ(lineText(0, 6), "      ");
  EXPECT_EQ(lineText(1, 6), "line 2");
  EXPECT_EQ(lineText(3, 6), "      ");
}

TEST_F(TextTest, ErasingFromTheTextPosition) {
  textArea(7, 3);
  at(0, 0);
  terminal("abcdef\r\nghijkl\r\nmnopqr");
  at(2, 1);
  (void)call(entry::EraseLine);
  EXPECT_EQ(lineText(1, 6), "gh    ");
  EXPECT_EQ(lineText(2, 6), "mnopqr");
  at(4, 0);
  (void)call(entry::EraseToEnd);
  EXPECT_EQ(lineText(0, 6), "abcd  ");
  EXPECT_EQ(lineText(2, 6), "      ");
}

}  // namespace
}  // namespace kestril::ptvdk::test
