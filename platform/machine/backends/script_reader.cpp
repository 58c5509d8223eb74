/*
 * Hands out script lines from a descriptor that may already be partly read, keeping the count of
 * lines in step with the file. The constructor counts the lines already passed, and nextLine adds
 * one for each line it returns.
 */
#include "platform/machine/backends/script_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <unistd.h>

namespace kestril {
namespace {

// The lines before the current offset of a file; 0 for a pipe, whose
// earlier bytes cannot be read again.
int linesBeforeOffset(int fd) {
  // On a pipe lseek fails with -1, which the next test treats like the start of a file.
  const off_t offset = lseek(fd, 0, SEEK_CUR);
  if (offset <= 0) return 0;
  int lines = 0;
  std::array<char, 4096> buffer{};
  for (off_t at = 0; at < offset;) {
    const auto wanted = static_cast<std::size_t>(std::min<off_t>(offset - at, buffer.size()));
    // pread leaves the descriptor's offset alone, so nextLine still starts where the previous
    // reader stopped.
    const ssize_t n = pread(fd, buffer.data(), wanted, at);
    if (n <= 0) break;
    lines += static_cast<int>(std::count(buffer.data(), buffer.data() + n, '\n'));
    at += n;
  }
  return lines;
}

}  // namespace

ScriptReader::ScriptReader(int fd) : fd_(fd), lineNumber_(linesBeforeOffset(fd)) {}

std::optional<std::string> ScriptReader::nextLine() {
  std::string line;
  bool readAnything = false;
  for (;;) {
    char byte;
    const ssize_t n = read(fd_, &byte, 1);
    // A signal may interrupt the read before a byte arrives; trying again keeps that from looking
    // like the end of the script.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    readAnything = true;
    if (byte == '\n') break;
    line += byte;
  }
  if (!readAnything) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++lineNumber_;
  return line;
}

}  // namespace kestril
