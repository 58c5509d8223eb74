// The mark in VAVER.CFG and the byte 13 places after it.
#include "ptvid/vaver_cfg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestril::ptvid::test {
namespace {

std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The id overwrites the byte 13 places after the first letter of the mark. In the first case the
// mark starts at byte 4, so byte 17 becomes 5 and the second mark keeps its "0". "vev_config..."
// is exactly 13 bytes long, so its place 13 lies past the end and the call must return false
// without growing the buffer.
TEST(VaverCfg, TheIdGoesThirteenPlacesAfterTheFirstMark) {
  const struct {
    const char* what;
    std::string file;
    bool stored;
    std::string after;
  } cases[] = {
      {"lower case", "x=1\nvev_config = 0\nvev_config = 0\n", true, "x=1\nvev_config = \x05\nvev_config = 0\n"},
      {"capitals", "VEV_CONFIG = 0\n", true, "VEV_CONFIG = \x05\n"},
      {"mixed case at the start", "Vev_Config...!", true, "Vev_Config...\x05"},
      {"no mark", "vev-config = 0\n", false, "vev-config = 0\n"},
      {"id byte past the end", "vev_config...", false, "vev_config..."},
      {"empty file", "", false, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> buffer = bytes(c.file);
    EXPECT_EQ(set_video_id(buffer, 5), c.stored) << c.what;
    EXPECT_EQ(buffer, bytes(c.after)) << c.what;
  }
}

// A path without a backslash comes back as it was, and a path of just two backslashes shrinks to
// one.
TEST(VaverCfg, ADoubledFirstBackslashIsReducedToOne) {
  const struct {
    const char* path;
    const char* reduced;
  } cases[] = {
      {"C:\\\\PANTILE\\vaver.cfg", "C:\\PANTILE\\vaver.cfg"},
      {"C:\\\\vaver.cfg", "C:\\vaver.cfg"},
      {"C:\\PANTILE\\\\vaver.cfg", "C:\\PANTILE\\\\vaver.cfg"},  // only right after the first
      {"A:vaver.cfg", "A:vaver.cfg"},
      {"\\\\", "\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(singleFirstBackslash(c.path), c.reduced) << c.path;
}

}  // namespace
}  // namespace kestril::ptvid::test
