#pragma once
// The files of the data directory C:\DATA as the tests make and read them
// on the host, past the program.
#include <span>
#include <string>
#include <vector>

#include "platform/machine/dos.h"
#include "storage/account_directory_entry.h"
#include "tests/support/test_support.h"

namespace kestril::test {

inline constexpr const char* kDataDirectory = "C:\\DATA";

// A file of `size` zero bytes at the DOS path.
inline void writeDosFile(Dos& dos, const std::string& path, std::size_t size) {
  writeFile(dos.hostPath(path), std::string(size, '\0'));
}
inline void writeDirectoryFile(Dos& dos, const std::vector<DirectoryEntry>& entries) {
  const auto bytes = encodeDirectoryFile(entries);
  writeFile(dos.hostPath("C:\\DATA\\K.DIR"), std::string(bytes.begin(), bytes.end()));
}
inline std::vector<DirectoryEntry> directoryOnDisk(Dos& dos) {
  const std::string text = readFile(dos.hostPath("C:\\DATA\\K.DIR"));
  return decodeDirectoryFile(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 50);
}

}  // namespace kestril::test
