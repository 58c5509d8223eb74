#pragma once
// File / Run: the Run File dialog, then leaving the program so that the
// exit sequence can start the program chosen.
#include <string>
#include <string_view>

namespace kestril {

struct Program;

// The command tail of the program to run: a blank, the data file and a
// carriage return; empty when no data file is given.
[[nodiscard]] std::string runArgumentLine(std::string_view dataFile);

// Shows "Run File". Esc or an empty program field cancels; otherwise the
// program is remembered and the program exits without asking. Returns
// only when the dialog was cancelled or a window refused to close.
void runFileCommand(Program& program);

}  // namespace kestril
