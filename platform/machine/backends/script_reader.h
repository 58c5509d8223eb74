#pragma once
// Reads a headless script line by line straight from a file descriptor,
// one byte per read(2), so that nothing past the line in hand is consumed:
// a program started next inherits the descriptor and goes on from there.
#include <optional>
#include <string>

namespace kestril {

class ScriptReader {
 public:
  explicit ScriptReader(int fd);

  // The next line without its line end ("\n" or "\r\n"); a last line
  // without one counts. Nothing at the end of the script or on a read error.
  std::optional<std::string> nextLine();

  // The number of the line nextLine returned last. For a file it counts
  // from the start of the file, so it stays true in a started program; for
  // a pipe it counts from where this reader began.
  int lineNumber() const { return lineNumber_; }

 private:
  int fd_;
  int lineNumber_;
};

}  // namespace kestril
