// On the host maker's small machines the program swaps in its own video
// driver and has KVID.EXE bring the standard one back however it ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/small_host_machine.h"
#include "tests/support/png_pixels.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

// The cases share one loop. Each gets its own folder, build and machine, so a tail file left by
// one run cannot satisfy the next. The first snapshot shows that the intended ending was reached,
// and kvid-tail.txt then shows that the driver was handed back.
TEST(VideoDriver, TheStandardDriverComesBackWhicheverWayTheProgramEnds) {
  const struct {
    const char* how;
    // These settings decide the expected tail: with video_driver_name set to EGA.DRV it is "EGA",
    // and without that key, as in the memory case, it is "AUTO".
    std::vector<std::pair<std::string, std::string>> keys;
    std::string script;  // its first snapshot shows `shown`
    std::string shown;
    std::string tail;
    int exitCode;  // the program's own, not KVID.EXE's
  } cases[] = {
      {"leaving through Exit",
       {{"video_driver_name", "EGA.DRV"}},
       "snap\nkey Enter\nkey Esc\nkey Alt+Y\n",
       "Welcome to Kestril",
       "EGA",
       0},
      {"a start that fails for want of memory",
       {{"free_memory_kb", "5"}},
       "snap\nkey Enter\n",
       "5000 is not enough memory to run Kestril.",
       "AUTO",
       1},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const OwnBuild build = videoBuild(folder);
    const fs::path profile = smallHostMachine(folder, c.keys);
    const RunResult run = runHeadless(profile, c.script, {}, build.folder());
    // Fatal, because screens[0] is read next and an empty list has no such element.
    ASSERT_FALSE(run.screens.empty()) << c.how << "\n" << run.output;
    EXPECT_TRUE(screenContains(run.screens[0], c.shown)) << c.how << "\n" << run.output;
    EXPECT_FALSE(run.scriptEnded()) << c.how << "\n" << run.output;
    ASSERT_TRUE(fs::exists(profile / "kvid-tail.txt")) << c.how << "\n" << run.output;
    EXPECT_EQ(readFile(profile / "kvid-tail.txt"), c.tail) << c.how;
    EXPECT_EQ(run.exitCode, c.exitCode) << c.how;
  }
}

// The reference picture, kept with the sources. With KESTRIL_UPDATE_GOLDEN
// set in the environment the test writes it afresh instead of comparing.
const fs::path kGoldenRegister =
    fs::path(KESTRIL_SOURCE_DIR) / "tests" / "acceptance" / "golden" / "register_ptvdk.png";

TEST(VideoDriver, TheRegisterDrawnThroughTheDriverLooksAsTheReferencePicture) {
  TempFolder folder;
  const OwnBuild build = videoBuild(folder);
  const fs::path profile = smallHostMachine(folder, {}, DriverFile::Built);
  const fs::path picture = folder.path() / "register.png";
  // The snapshot comes before the picture and both before the exit, so the text screen and the PNG
  // show the same register with the Grocer entry in it.
  const std::string script = kSetUpHome + "key Ctrl+R\n" +
                             "key Tab\ntype 101\nkey Tab\ntype Grocer\nkey Tab\ntype 4550\nkey Enter\n" + "snap\npng " +
                             picture.string() + "\n" + kExitByMenu;
  const RunResult run = runHeadless(profile, script, {}, build.folder());
  // Stops here if no picture was written, before it could be copied over the reference or read for
  // its pixels.
  ASSERT_TRUE(fs::exists(picture)) << run.output;
  EXPECT_TRUE(screenContains(run.screens.back(), "Grocer")) << run.lastScreen();
  EXPECT_EQ(readFile(profile / "kvid-tail.txt"), "AUTO");
  // After an update the comparison below still runs, but against a copy of the same picture, so it
  // finds no differing pixel.
  if (std::getenv("KESTRIL_UPDATE_GOLDEN")) {
    fs::create_directories(kGoldenRegister.parent_path());
    fs::copy_file(picture, kGoldenRegister, fs::copy_options::overwrite_existing);
  }
  const auto shown = readPngPixels(picture), expected = readPngPixels(kGoldenRegister);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(expected) << kGoldenRegister;
  EXPECT_EQ(shown->width, 640);
  EXPECT_EQ(shown->height, 200);
  std::size_t differing = 0;
  // Three values make one pixel, which counts once however many of its channels differ. The
  // shorter picture bounds the loop, so unequal sizes cannot read past an end; the size check
  // below reports them. At 640 by 200 that is 128,000 pixels, or 384,000 values.
  for (std::size_t i = 0; i + 2 < std::min(shown->rgb.size(), expected->rgb.size()); i += 3)
    differing += shown->rgb[i] != expected->rgb[i] || shown->rgb[i + 1] != expected->rgb[i + 1] ||
                 shown->rgb[i + 2] != expected->rgb[i + 2];
  EXPECT_EQ(shown->rgb.size(), expected->rgb.size());
  EXPECT_EQ(differing, 0u) << "pixels differ from " << kGoldenRegister;
}

TEST(VideoDriver, WithoutTheDriverThereIsNoGraphicsScreenToWrite) {
  TempFolder folder;
  const fs::path profile = folder.path() / "machine";
  const fs::path picture = folder.path() / "none.png";
  const RunResult run = runHeadless(profile, "png " + picture.string() + "\nkey Enter\nkey Esc\nkey Alt+Y\n");
  EXPECT_FALSE(fs::exists(picture));
  EXPECT_NE(run.output.find("script line 1: the screen is in a text mode, no PNG written"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
}  // namespace kestril::test
