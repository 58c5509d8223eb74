#pragma once
// The program's report commands: the three report setups of the
// Activities menu and File / Print while the report window is in front.
namespace kestril {

struct Program;

// The setup dialog of report kind `kind` (reportkind::...).
// REQUIRES: an account is open and every other window closed.
void openReportSetup(Program& program, int kind);

// Prints the report the active report window shows.
void printShownReport(Program& program);

}  // namespace kestril
