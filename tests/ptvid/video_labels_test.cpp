// How an argument becomes a video id, and the usage text.
#include "ptvid/video_labels.h"

#include <gtest/gtest.h>

namespace kestril::ptvid::test {
namespace {

// Id 0 stands for every character that is not an ASCII letter or digit, including codes above 7Fh,
// which are negative where char is signed.
TEST(VideoLabels, OneCharacterGivesItsCodeWhenLetterOrDigit) {
  const struct {
    char c;
    std::uint8_t id;
  } cases[] = {{'7', 0x37}, {'0', 0x30}, {'A', 0x41}, {'z', 0x7A}, {'?', 0},
               {' ', 0},    {'\x82', 0}, {'\xE1', 0}, {'\xFF', 0}};
  // The inner cast keeps a failing case readable: '\x82' prints as 130 and not as -126.
  for (const auto& c : cases) EXPECT_EQ(ascii_code(c.c), c.id) << static_cast<int>(static_cast<unsigned char>(c.c));
}

// The argument must be the beginning of a label, in either case, and the earliest label wins. "VC"
// and "VC4" both stop at VC4 (7), while "VC40" is longer than VC4 and goes on to its own label
// (9). "VGAX" begins no label, and no match gives 0, the same id as AUTO.
TEST(VideoLabels, ALongerArgumentSelectsTheFirstLabelItBegins) {
  const struct {
    const char* argument;
    std::uint8_t id;
  } cases[] = {
      {"AUTO", 0},  {"7700", 1}, {"cga", 2},  {"EGA", 3},  {"herc", 4}, {"VGA", 5},   {"MC", 6},       {"VC", 7},
      {"VC4", 7},   {"VC1", 8},  {"vc16", 8}, {"VC40", 9}, {"VC6", 10}, {"V2", 11},   {"HR", 12},      {"MRES", 13},
      {"LRES", 14}, {"XYZ", 0},  {"VGAX", 0}, {"", 0},     {"77", 1},   {"LRESS", 0}, {"\x82\x82", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(pre_video_code(c.argument), c.id) << c.argument;
}

// An argument longer than the labels cannot begin one, even when it starts with a whole label such
// as VC16.
TEST(VideoLabels, AnArgumentOf200CharactersIsAuto) {
  EXPECT_EQ(pre_video_code(std::string(200, 'V')), 0);
  EXPECT_EQ(pre_video_code("VC16" + std::string(196, '\xFE')), 0);
}

// The comparison is exact, down to the blank before the line end after "monochrome" and "16 color
// mode". The labels stand in the order of their ids, from AUTO as 0 to LRES as 14.
TEST(VideoLabels, UsageTextByteForByte) {
  const std::string expected =
      "\nUsage :  PTVID video_label | alpha-numeric charcter\n"
      "\n               video_label - AUTO  Automatic detection\n"
      "                           - 7700  Varnel 7700 , 4 color graphics\n"
      "                           - CGA   Color Graphics Adpator, 2 colors (640 x 200)\n"
      "                           - EGA   Enhanced Graphics Adpator, 16 colors\n"
      "                           - HERC  Hercules , monochrome \n"
      "                           - VGA   Video Graphics,  16 colors of 256k\n"
      "                           - MCGA  Color Graphics Adpator, 2 colors (640 x 480)\n"
      "                           - VC4   Reserved\n"
      "                           - VC16  Varnel Color, 16 color mode \n"
      "                           - VC40  Reserved\n"
      "                           - VC64  Reserved\n"
      "                           - V256  Reserved\n"
      "                           - HRES  Reserved\n"
      "                           - MRES  Reserved\n"
      "                           - LRES  Reserved\n"
      "\n         alpha-numeric - [A-Z] [a-z]  [0-9]\n";
  EXPECT_EQ(usage_text(), expected);
}

}  // namespace
}  // namespace kestril::ptvid::test
