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

// A 256 KB host machine under desktop kernel 39 whose driver is of the
// replaceable kind, with the machine.ini `keys` changed as well. Its
// KVID.EXE notes the command tail it was given in kvid-tail.txt of the
// profile.
std::filesystem::path smallHostMachine(const TempFolder& folder,
                                       const std::vector<std::pair<std::string, std::string>>& keys,
                                       DriverFile driver = DriverFile::StandIn);

}  // namespace kestril::test
