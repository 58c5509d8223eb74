#pragma once
// DUEWATCH.EXE: run at machine start, it tells in a text box whether checks
// are waiting to be printed and whether a group of bills is due (overdue,
// today, tomorrow or within the days in advance of K.CNF), over the
// accounts of K.CNF's data directory and of the extra data directories of
// its command line. When nothing is due it prints nothing. It never writes
// a file and never opens an account data file.
namespace kestril {
class Machine;
}

namespace kestril::duewatch {

// Runs the reminder on `machine` with its command line. Returns the exit
// status: 0 in every case, the error boxes included (nothing relies on it).
[[nodiscard]] int runDuewatch(Machine& machine);

}  // namespace kestril::duewatch
