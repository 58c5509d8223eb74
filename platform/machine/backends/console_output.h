#pragma once
// Standard output for both backends: console text of text-mode programs
// and headless snapshots, each written out at once.
#include <string_view>

namespace kestril {

// Writes `bytes` to standard output and flushes it.
void writeStandardOutput(std::string_view bytes);

// A text-mode program's console output: as UTF-8 the way the DOS console
// shows it (cp437::consoleToUtf8), or the code page 437 bytes unchanged
// when `raw`.
void writeConsole(std::string_view cp437Text, bool raw);

}  // namespace kestril
