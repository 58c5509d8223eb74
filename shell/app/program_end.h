#pragma once
// The one way the main program ends, whatever ends it: the standard video
// driver is brought back first when this run replaced it.
namespace kestril {

struct Program;

[[noreturn]] void endProgram(Program& program, int exitCode);

}  // namespace kestril
