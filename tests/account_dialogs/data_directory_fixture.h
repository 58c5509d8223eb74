#pragma once
// A main program whose data directory is C:\DATA, and the K.DIR it holds.
#include <string>
#include <vector>

#include "tests/shell/program_fixture.h"
#include "tests/support/data_directory_files.h"

namespace kestril::test {

class DataDirectoryTest : public ProgramTest {
 protected:
  DataDirectoryTest() {
    (void)machine->dos().makeDirectory(kDataDirectory);
    program->settings.dataDirectory = kDataDirectory;
  }

  // What the account commands are given of the program.
  AccountContext& context() { return program->accountCommands.context(); }

  void writeDosFile(const std::string& path, std::size_t size) { test::writeDosFile(machine->dos(), path, size); }
  void writeDirectoryFile(const std::vector<DirectoryEntry>& entries) {
    test::writeDirectoryFile(machine->dos(), entries);
  }
  std::vector<DirectoryEntry> directoryOnDisk() { return test::directoryOnDisk(machine->dos()); }
};

}  // namespace kestril::test
