#pragma once
// The hidden status box behind Ctrl+Z: versions, the open account's memory
// figures and how many more files can be opened.
namespace kestril {

struct Program;

void showStatus(Program& program);

}  // namespace kestril
