#pragma once
// The main program from the moment DOS starts it: the start sequence, the
// event loop, and the exit sequence.
#include <string>
#include <vector>

#include "common/packed_date.h"
#include "platform/machine/dos_types.h"

namespace kestril {

struct Program;
class Dos;

// A DOS date as a packed date; 0 when its year lies outside 1900-2027.
PackedDate packDosDate(const DosDate& date);

// Runs the start sequence and the event loop; ends the program through the
// exit sequence (or with exit code 1 after a start-up failure) and never
// returns normally.
[[noreturn]] void runMainProgram(Program& program, const std::vector<std::string>& arguments);

// The exit sequence: returns only when the user or a window declines.
void exitProgram(Program& program, bool ask);

// Makes sure the program file is reachable, asking for its disk; false only
// when the user cancels and `mayGiveUp`.
bool waitForProgramDisk(Program& program, bool mayGiveUp);

// The Set Date dialog, showing the later of today and the last-run date:
// OK makes the entered date today and the DOS date. When today is 0 (the
// machine's date is past 2027) the user is told so and must enter a date.
void setDate(Program& program);

// Ends the program at once with `exitCode` after telling the user `lines`
// in a problem box.
[[noreturn]] void failStart(Program& program, const std::vector<std::string>& lines);

}  // namespace kestril
