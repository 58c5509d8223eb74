// Packed text: the packer and the unpacker agree, and the unpacker reads
// the stream as the help file and the order form have it.
#include "shell/framework/text_packing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/framework/help_source.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

std::string roundTrip(const std::string& text) {
  const auto packed = packText(text);
  if (!packed) return "<cannot pack>";
  std::size_t used = 0;
  std::string back = unpackText(*packed, &used);
  EXPECT_EQ(used, packed->size()) << "the 0 byte must be the last one: \"" << text << "\"";
  return back;
}

TEST(TextPacking, TextsSurviveThePacker) {
  const std::string cases[] = {
      "",
      " ",
      "  ",
      "   ",
      "e",
      "no  two  blanks  lost",
      "Press Enter, then Esc.",
      "@Category:Sub 1,234.56",
      std::string("\xDA\xC4\xC4\xBF \xB3x\xB3 \xC0\xC4\xC4\xD9"),
      std::string("\x18\x19\x1A\x1B \xFE \x10 \xCD\xBA"),
      "^|Emphasis| and `arrow`",
      "0 00 000 ~}{",
  };
  for (const std::string& text : cases) EXPECT_EQ(roundTrip(text), text) << "text \"" << text << "\"";
}

TEST(TextPacking, FrequentCharactersTakeHalfABytes) {
  const auto packed = packText("stare at the rain");
  ASSERT_TRUE(packed);
  EXPECT_LT(packed->size(), 12u);
}

TEST(TextPacking, CharactersWithoutPackedFormAreRefused) {
  EXPECT_FALSE(packText(std::string("caf\x82")));  // é
  EXPECT_FALSE(packText(std::string("\x01")));
}

struct UnpackCase {
  std::vector<std::uint8_t> packed;
  std::string text;
};

TEST(TextPacking, UnpackerReadsTheStream) {
  const UnpackCase cases[] = {
      {{'A', 'b', 0}, "Ab"},                       // bytes 20h..7Fh stand for themselves
      {{0x10, 0x1A, 0}, std::string("\xC4\x18")},  // 10h..1Fh: table entries 16..31
      {{0x89, 0x0A, 0}, "et a"},                   // two one-code characters a byte
      {{0x84, 0x1A, 0}, "eAa"},                    // code 4 and the next high half 1h: 41h; then Ah
      {{0x81, 0x12, 0}, std::string("e\xB3")},     // escaped 11h is table entry 17
      {{0x01, 0}, " "},                            // a half-finished escape is dropped
      {{0x8A, 0, 'x', 0}, "ea"},                   // a 0 byte ends the text
      {{'z'}, "z"},                                // the end of the buffer ends it too
  };
  for (const UnpackCase& c : cases) {
    std::string shown;
    for (auto b : c.packed) shown += std::to_string(b) + " ";
    EXPECT_EQ(unpackText(c.packed), c.text) << "bytes " << shown;
  }
}

TEST(TextPacking, EveryHelpSourceSurvivesThePacker) {
  int sources = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KESTRIL_SOURCE_DIR) / "help")) {
    std::string error;
    const auto screen = parseHelpSource(readFile(entry.path()), error);
    ASSERT_TRUE(screen) << entry.path() << ": " << error;
    for (const HelpLine& line : screen->lines) EXPECT_EQ(roundTrip(line.text), line.text) << entry.path();
    ++sources;
  }
  EXPECT_GT(sources, 0);
}

}  // namespace
}  // namespace kestril::test
