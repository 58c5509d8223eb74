#pragma once
// The host maker's small machines under an old desktop need the program's
// compact video driver in place of the desktop's own; the standard driver
// is brought back when the program ends.
namespace kestril {

struct Program;

// Start-up step 6. Ends the program with exit code 1 when the driver is
// unknown or its disk is not inserted.
void checkVideoDriver(Program& program);

// Runs KVID.EXE to bring the standard driver back, when this run replaced
// it, and waits for it.
void restoreVideoDriver(Program& program);

}  // namespace kestril
