#pragma once
// Faults that tests and profiles can provoke. Each is reported to the
// program as DOS would report it: as a critical error, a short write, or
// (for a cut) by the world stopping.
#include <cstdint>
#include <map>
#include <optional>

namespace kestril {

// Thrown out of a write when the power is cut. Nothing in the programs
// catches it; only tests do, after which they reopen the files.
struct PowerCut {};

struct FaultPlan {
  std::map<char, bool> writeProtected;      // drive letter -> write-protected now
  std::map<char, bool> notReady;            // drive letter -> drive not ready
  std::map<char, std::uint64_t> freeBytes;  // drive letter -> bytes left before the disk is full
  std::map<char, bool> unreadable;          // drive letter -> reads fail with a data error
  // Fail the k-th write from now (1-based) with a write fault; counts every
  // write of file data (write and truncate). The number counts down as
  // writes pass and is cleared by the write that fails; a Retry of that
  // write succeeds.
  std::optional<std::uint64_t> failWriteNumber;
  // Let this many more writes through, then cut the power at the next one:
  // it writes nothing and throws PowerCut. Counts every change of a file
  // (write, create, truncate, remove, rename); counts down, and is cleared
  // when the cut comes.
  std::optional<std::uint64_t> cutAfterWrites;
  std::uint64_t writesSeen = 0;  // writes of file data so far
};

}  // namespace kestril
