#pragma once
// The checked file access of a program on a fresh machine, for the tests
// that read and write K.CNF.
#include <memory>
#include <string>

#include "storage/settings_file.h"
#include "tests/shell/checked_file_fixture.h"

namespace kestril::test {

class SettingsFileTest : public CheckedFileTest {
 protected:
  static std::string asText(const SettingsBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

  const SettingsPlace place{"C:\\KESTRIL\\", "C:\\KESTRIL", 2};
};

}  // namespace kestril::test
