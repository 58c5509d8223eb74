#pragma once
// The machine a fuzz target runs its input on: one per process, on a fresh
// profile in a temporary folder, with a desktop whose every wait for input
// is answered with Enter (so message boxes take their first button) and
// the checked file access installed. Each run rewrites its input file in
// the data directory C:\DATA and opens it through the real code.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include "platform/desktop.h"
#include "platform/machine.h"
#include "shell/checked_file.h"
#include "shell/window_ring.h"
#include "tests/support/test_support.h"

namespace kestril::fuzz {

inline constexpr std::string_view kDataDirectory = "C:\\DATA";

// A fuzz target's own consistency checks: a failure is a finding.
inline void require(bool condition) {
  if (!condition) std::abort();
}

class FuzzMachine {
 public:
  static FuzzMachine& instance();

  // Replaces the file at `dosPath` with `data`.
  void writeInput(std::string_view dosPath, std::span<const std::uint8_t> data);

  Machine& machine() { return *machine_; }
  WindowRing& ring() { return *ring_; }
  CheckedFileAccess& files() { return *files_; }

 private:
  FuzzMachine();

  test::TempFolder folder_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<WindowRing> ring_;
  std::unique_ptr<CheckedFileAccess> files_;
};

}  // namespace kestril::fuzz
