#pragma once
// The checked file access of a fresh machine, for the tests
// that read and write K.CNF.
#include <memory>
#include <string>

#include "storage/settings_file.h"
#include "tests/storage/disk_fixture.h"

namespace kestril::test {

class SettingsFileTest : public DiskTest {
 protected:
  static std::string asText(const SettingsBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

  const SettingsPlace place{"C:\\KESTRIL\\", "C:\\KESTRIL", 2};
};

}  // namespace kestril::test
