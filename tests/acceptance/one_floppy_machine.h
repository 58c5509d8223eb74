#pragma once
// A machine with one floppy drive: the default profile without drive B:.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace kestril::test {

inline void makeOneFloppyMachine(const std::filesystem::path& profile) {
  (void)runHeadless(profile, "");
  std::string ini = readFile(profile / "machine.ini");
  const std::size_t driveB = ini.find("\n[drive B]");
  ASSERT_NE(driveB, std::string::npos) << ini;
  ini.erase(driveB, ini.find("\n[", driveB + 1) - driveB);
  writeFile(profile / "machine.ini", ini);
}

}  // namespace kestril::test
