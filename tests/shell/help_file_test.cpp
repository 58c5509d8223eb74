// The layout of K.HLP and its readable sources.
#include "shell/framework/help_file.h"

#include <gtest/gtest.h>

#include "shell/framework/help_source.h"
#include "shell/framework/text_packing.h"

namespace kestril::test {
namespace {

// Fixes the byte layout of the help file and the rules for its readable source. encodeHelpFile
// writes a header, an index and the packed lines, and separate decoders read back the count, one
// index entry or one screen's text. parseHelpSource produces a screen from source text, or nothing
// and a reason in the error string.
TEST(HelpFile, HeaderIndexAndTextsAreLaidOutInOrder) {
  const std::vector<HelpScreen> screens{{10, 60, {{0, "ab"}, {2, "c"}}}, {3, 40, {}}};
  const auto file = encodeHelpFile(screens);
  ASSERT_TRUE(file);
  // Six header bytes and three six-byte entries, one of them closing the index, make 24. An entry
  // is a four-byte offset, low byte first, then the line count and the width.
  const std::vector<std::uint8_t> head(file->begin(), file->begin() + 24);
  // count 2, four unused bytes, entries at 24 (10 lines, 60 wide), 31 (3, 40) and the end 31.
  const std::vector<std::uint8_t> expected{2,  0, 0, 0, 0, 0,  24, 0, 0, 0, 10, 60,
                                           31, 0, 0, 0, 3, 40, 31, 0, 0, 0, 0,  0};
  EXPECT_EQ(head, expected);
  const std::vector<std::uint8_t> texts(file->begin() + 24, file->end());
  std::vector<std::uint8_t> lines{0};
  for (const char* text : {"ab", "c"}) {
    const std::vector<std::uint8_t> packed = packText(text).value();
    lines.insert(lines.end(), packed.begin(), packed.end());
    // Packed "ab" takes 3 bytes, so the size is 4 after the first line and its indent. This indent
    // and the 2 bytes of "c" bring it to 7, and 24 + 7 is the end offset 31.
    if (lines.size() == 4) lines.push_back(2);  // the second line's indent
  }
  EXPECT_EQ(texts, lines);
  EXPECT_EQ(decodeHelpCount(*file), 2);
  EXPECT_EQ(decodeHelpIndexEntry(std::span(*file).subspan(12, 6)), (HelpIndexEntry{31, 3, 40}));
  EXPECT_EQ(decodeHelpText(texts), (std::vector<HelpLine>{{0, "ab"}, {2, "c"}}));
}

TEST(HelpSource, SizeLineIndentsAndMarkers) {
  std::string error;
  // Leading blanks turn into the indent and an empty line is kept, while markers stay in the text
  // and only shownLength leaves them out.
  const auto screen = parseHelpSource("lines 5 width 30\n^|Title|\n\n   indented `x`\n", error);
  ASSERT_TRUE(screen) << error;
  EXPECT_EQ(screen->visibleLines, 5);
  EXPECT_EQ(screen->width, 30);
  EXPECT_EQ(screen->lines, (std::vector<HelpLine>{{0, "^|Title|"}, {0, ""}, {3, "indented `x`"}}));
  EXPECT_EQ(shownLength("^|Title|"), 5);
}

TEST(HelpSource, BadSourcesSayWhy) {
  // Each source breaks one rule: no width, zero lines, a width of 90 that is too large, a line of
  // 31 characters for a width of 20, and a character that cannot be packed.
  const std::string cases[] = {
      "lines 5\nx\n",
      "lines 0 width 30\n",
      "lines 5 width 90\n",
      "lines 5 width 20\nthis line is longer than twenty\n",
      "lines 5 width 30\ncaf\xC3\xA9\n",  // é has no packed form
  };
  for (const std::string& source : cases) {
    std::string error;
    EXPECT_FALSE(parseHelpSource(source, error)) << source;
    EXPECT_FALSE(error.empty()) << source;
  }
}

}  // namespace
}  // namespace kestril::test
