#pragma once
// A profile of the host maker's small machine on which the main program
// swaps in its compact video driver.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_support.h"

namespace kestril::test {

enum class DriverFile {
  StandIn,  // a PTVDK.RES of its own that holds no driver
  Built,    // the built driver, linked in like the other programs
};

// KVID.EXE comes with the desktop, not with this system. A small machine
// runs on a build folder of the test's own, made here in `folder`: there a
// stand-in for PTVID.EXE notes the command tail it was given in
// kvid-tail.txt of the profile, and the profile's KVID.EXE is a copy of it.
OwnBuild videoBuild(const TempFolder& folder);

// A 256 KB host machine under desktop kernel 39 whose driver is of the
// replaceable kind, with the machine.ini `keys` changed as well, to be run
// on videoBuild's folder.
std::filesystem::path smallHostMachine(const TempFolder& folder,
                                       const std::vector<std::pair<std::string, std::string>>& keys,
                                       DriverFile driver = DriverFile::StandIn);

}  // namespace kestril::test
