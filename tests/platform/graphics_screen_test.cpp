// The graphics screen: decoding the screen memory into a picture, the
// headless png line that writes it, and the terminal's braille view.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/machine/backend.h"
#include "platform/machine/bios.h"
#include "platform/machine/graphics_picture.h"
#include "platform/terminal/braille_view.h"
#include "tests/platform/backend_test_support.h"
#include "tests/support/png_pixels.h"
#include "tests/support/test_support.h"

namespace kestril {
namespace {

// Sets pixel x, y of the 640-pixel layout to `colour`.
void setPixel(VideoState& video, int x, int y, std::uint8_t colour) {
  // A pixel's two colour bits lie in two neighbouring bytes, the low bit in the first and the high
  // bit in the second. The leftmost of eight pixels is the top bit, so x = 5 uses bit 2. The other
  // seven pixels must keep their bits.
  const std::size_t at = graphicsWordOffset(x, y);
  const int bit = 7 - x % 8;
  video.memory[at] = static_cast<std::uint8_t>((video.memory[at] & ~(1 << bit)) | (colour & 1) << bit);
  video.memory[at + 1] = static_cast<std::uint8_t>((video.memory[at + 1] & ~(1 << bit)) | (colour >> 1 & 1) << bit);
}

VideoState graphicsVideo() {
  VideoState video;
  video.mode = videomode::Graphics640;
  video.palette = {0, 9, 12, 15};
  setPixel(video, 0, 0, 1);
  setPixel(video, 639, 199, 2);
  setPixel(video, 5, 6, 3);
  return video;
}

TEST(GraphicsPicture, PixelsGoThroughThePaletteRegistersToTheDisplayColours) {
  const auto picture = graphicsPicture(graphicsVideo());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 640);
  EXPECT_EQ(picture->height, 200);
  // Pixel value 1 selects palette entry 1, which holds display colour 9, the light blue expected
  // here.
  EXPECT_EQ(picture->rgbAt(0, 0), (Rgb{0x55, 0x55, 0xFF}));
  EXPECT_EQ(picture->rgbAt(639, 199), (Rgb{0xFF, 0x55, 0x55}));
  EXPECT_EQ(picture->rgbAt(5, 6), (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(picture->rgbAt(1, 0), (Rgb{0, 0, 0}));
}

TEST(GraphicsPicture, TheLowResolutionShowsEveryOtherPixelAndTextModeNone) {
  VideoState video = graphicsVideo();
  video.mode = videomode::Graphics320;
  const auto picture = graphicsPicture(video);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 320);
  // The picture holds display colours, so value 1 appears as 9.
  EXPECT_EQ(picture->colours[0], 9);
  video.mode = videomode::Text;
  EXPECT_FALSE(graphicsPicture(video));
}

TEST(GraphicsPicture, ThePngLineWritesThePictureOfThisWait) {
  test::TempFolder folder;
  const std::filesystem::path file = folder.path() / "screen.png";
  const VideoState video = graphicsVideo();
  // The png line yields no event. Without the key line after it the wait would run into the end of
  // the script and the child would not exit with 0.
  test::ScriptPipe script("png " + file.string() + "\nkey Enter\n");
  const auto result = test::runInChild([&] {
    const auto backend = makeHeadlessBackend(script.readFd(), nullptr);
    // The backend gets a pointer, so the video state has to outlive the wait that draws it.
    backend->showVideo(&video);
    (void)backend->waitEvent(ScreenBuffer{});
  });
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  const auto pixels = test::readPngPixels(file);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 640);
  EXPECT_EQ(pixels->height, 200);
  const auto picture = graphicsPicture(video);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 640; ++x) {
      const Rgb rgb = picture->rgbAt(x, y);
      const std::size_t at = static_cast<std::size_t>(y * 640 + x) * 3;
      // ASSERT stops at the first wrong pixel instead of reporting up to 128000 of them.
      ASSERT_EQ((Rgb{pixels->rgb[at], pixels->rgb[at + 1], pixels->rgb[at + 2]}), rgb) << x << "," << y;
    }
}

// A cell covers 8 by 8 pixels and has 2 by 4 dots, so one dot stands for 4 by 2 pixels. A cell of
// a single colour becomes a blank with that colour as both foreground and background.
TEST(BrailleView, EachCellShowsItsTextCellsPixelsAsDots) {
  VideoState video;
  video.mode = videomode::Graphics640;
  video.palette = {1, 14, 2, 3};
  for (int x = 8; x < 12; ++x) setPixel(video, x, 0, 1);  // the top left dot of cell 1
  for (int y = 8; y < 16; ++y)
    for (int x = 0; x < 8; ++x) setPixel(video, x, y, 1);  // all of cell 80 (row 1, column 0)
  const std::vector<BrailleCell> cells = brailleView(*graphicsPicture(video));
  ASSERT_EQ(cells.size(), 80u * 25u);
  EXPECT_EQ(cells[0], (BrailleCell{U' ', 1, 1}));
  EXPECT_EQ(cells[1], (BrailleCell{0x2801, 14, 1}));
  EXPECT_EQ(cells[80], (BrailleCell{U' ', 14, 14}));
  // One set pixel is enough to light its dot, and the foreground follows that pixel's palette
  // entry.
  setPixel(video, 639, 199, 2);  // the bottom right dot of the last cell
  EXPECT_EQ(brailleView(*graphicsPicture(video)).back(), (BrailleCell{0x2880, 2, 1}));
}

}  // namespace
}  // namespace kestril
