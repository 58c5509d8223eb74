/*
 * Sets up the two halves of a small-machine test: a build folder whose video program is a shell
 * script, and a profile that is edited after a first headless run has created it. Both halves
 * carry the same script, so either program leaves its command tail in the profile. The machine's
 * fixed keys are set after the caller's.
 */
#include "tests/acceptance/small_host_machine.h"

#include <gtest/gtest.h>

#include "tests/acceptance/account_scripts.h"

namespace kestril::test {

namespace fs = std::filesystem;

namespace {

const std::string kNoteTail = "#!/bin/sh\nprintf '%s' \"$KESTRIL_TAIL\" > \"$KESTRIL_PROFILE/kvid-tail.txt\"\n";

}  // namespace

OwnBuild videoBuild(const TempFolder& folder) {
  OwnBuild build(folder.path() / "bin", {"K.EXE", "K.PTA", "K.HLP", "PTVDK.RES"});
  build.addStandIn("PTVID.EXE", kNoteTail);
  return build;
}

fs::path smallHostMachine(const TempFolder& folder, const std::vector<std::pair<std::string, std::string>>& keys,
                          DriverFile driver) {
  const fs::path profile = folder.path() / "machine";
  EXPECT_EQ(runHeadless(profile, "").exitCode, 3);  // makes the profile
  std::string ini = readFile(profile / "machine.ini");
  for (const auto& [key, value] : keys) setMachineKey(ini, key, value);
  for (const auto& [key, value] :
       {std::pair{"kind", "varnel"}, {"memory_kb", "256"}, {"desktop_version", "39"}, {"video_driver_kind", "6"}})
    setMachineKey(ini, key, value);
  writeFile(profile / "machine.ini", ini);
  if (driver == DriverFile::StandIn) {
    // A file of its own, not written through the link to the built driver.
    fs::remove(kestrilFolder(profile) / "PTVDK.RES");
    writeFile(kestrilFolder(profile) / "PTVDK.RES", "compact driver");
  }
  const fs::path kvid = kestrilFolder(profile) / "KVID.EXE";
  writeFile(kvid, kNoteTail);
  // The kernel runs a script by its #! line only if the file has its execute bit set.
  fs::permissions(kvid, fs::perms::owner_all);
  return profile;
}

}  // namespace kestril::test
