#pragma once
// A main program whose data directory is C:\DATA, and the K.DIR it holds.
#include <string>
#include <vector>

#include "storage/account_directory_entry.h"
#include "tests/shell/program_fixture.h"

namespace kestril::test {

class DataDirectoryTest : public ProgramTest {
 protected:
  DataDirectoryTest() {
    (void)machine->dos().makeDirectory("C:\\DATA");
    program->settings.dataDirectory = "C:\\DATA";
  }

  // A file of `size` zero bytes at the DOS path.
  void writeDosFile(const std::string& path, std::size_t size) {
    writeFile(machine->dos().hostPath(path), std::string(size, '\0'));
  }
  void writeDirectoryFile(const std::vector<DirectoryEntry>& entries) {
    const auto bytes = encodeDirectoryFile(entries);
    writeFile(machine->dos().hostPath("C:\\DATA\\K.DIR"), std::string(bytes.begin(), bytes.end()));
  }
  std::vector<DirectoryEntry> directoryOnDisk() {
    const std::string text = readFile(machine->dos().hostPath("C:\\DATA\\K.DIR"));
    return decodeDirectoryFile(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 50);
  }
};

}  // namespace kestril::test
