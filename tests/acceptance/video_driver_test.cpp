// On the host maker's small machines the program swaps in its own video
// driver and has KVID.EXE bring the standard one back however it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/acceptance/account_scripts.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

// A 256 KB host machine under desktop kernel 39 whose driver is of the
// replaceable kind. Its KVID.EXE notes the command tail it was given.
fs::path smallHostMachine(const TempFolder& folder, const std::vector<std::pair<std::string, std::string>>& keys) {
  const fs::path profile = folder.path() / "machine";
  EXPECT_EQ(runHeadless(profile, "").exitCode, 3);  // makes the profile
  std::string ini = readFile(profile / "machine.ini");
  for (const auto& [key, value] : keys) setMachineKey(ini, key, value);
  for (const auto& [key, value] : {std::pair{"kind", "varnel"}, {"memory_kb", "256"}, {"desktop_version", "39"},
                                   {"video_driver_kind", "6"}})
    setMachineKey(ini, key, value);
  writeFile(profile / "machine.ini", ini);
  writeFile(kestrilFolder(profile) / "PTVDK.RES", "compact driver");
  const fs::path kvid = kestrilFolder(profile) / "KVID.EXE";
  writeFile(kvid, "#!/bin/sh\nprintf '%s' \"$KESTRIL_TAIL\" > \"$KESTRIL_PROFILE/kvid-tail.txt\"\n");
  fs::permissions(kvid, fs::perms::owner_all);
  return profile;
}

TEST(VideoDriver, TheStandardDriverComesBackWhicheverWayTheProgramEnds) {
  const struct {
    const char* how;
    std::vector<std::pair<std::string, std::string>> keys;
    std::string script;  // its first snapshot shows `shown`
    std::string shown;
    std::string tail;
    int exitCode;  // the program's own, not KVID.EXE's
  } cases[] = {
      {"leaving through Exit", {{"video_driver_name", "EGA.DRV"}}, "snap\nkey Enter\nkey Esc\nkey Alt+Y\n", "Welcome to Kestril",
       "EGA", 0},
      {"a start that fails for want of memory", {{"free_memory_kb", "5"}}, "snap\nkey Enter\n",
       "5000 is not enough memory to run Kestril.", "AUTO", 1},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const fs::path profile = smallHostMachine(folder, c.keys);
    const RunResult run = runHeadless(profile, c.script);
    ASSERT_FALSE(run.screens.empty()) << c.how << "\n" << run.output;
    EXPECT_TRUE(screenContains(run.screens[0], c.shown)) << c.how << "\n" << run.output;
    EXPECT_FALSE(run.scriptEnded()) << c.how << "\n" << run.output;
    ASSERT_TRUE(fs::exists(profile / "kvid-tail.txt")) << c.how << "\n" << run.output;
    EXPECT_EQ(readFile(profile / "kvid-tail.txt"), c.tail) << c.how;
    EXPECT_EQ(run.exitCode, c.exitCode) << c.how;
  }
}

}  // namespace
}  // namespace kestril::test
