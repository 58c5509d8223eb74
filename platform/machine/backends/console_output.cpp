/*
 * Sends bytes to standard output, flushing after each write; writeConsole first converts code page
 * 437 text to UTF-8 unless raw is set.
 */
#include "platform/machine/backends/console_output.h"

#include <cstdio>

#include "platform/machine/cp437.h"

namespace kestril {

void writeStandardOutput(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

void writeConsole(std::string_view cp437Text, bool raw) {
  if (raw) {
    writeStandardOutput(cp437Text);
  } else {
    writeStandardOutput(cp437::consoleToUtf8(cp437Text));
  }
}

}  // namespace kestril
