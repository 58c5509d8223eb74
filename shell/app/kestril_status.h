#pragma once
// The hidden status box behind Ctrl+Z: versions, the memory figures of the
// account open last and how many more files can be opened.
namespace kestril {

struct Program;

void showStatus(Program& program);

}  // namespace kestril
