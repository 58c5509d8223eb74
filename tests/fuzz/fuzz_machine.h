#pragma once
// The machine a fuzz target runs its input on: one per process, a tool
// machine on a fresh profile in a temporary folder (every question storage
// asks is answered with OK). Each run rewrites the target's input
// file in the data directory C:\DATA, then the target opens it through the
// real code.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include "tests/support/test_support.h"
#include "tools/tool_machine.h"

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

  ToolMachine& tool() { return *tool_; }
  ProblemReport& problems() { return tool_->problems(); }
  CheckedFileAccess& files() { return tool_->files(); }

 private:
  FuzzMachine();

  test::TempFolder folder_;
  std::unique_ptr<ToolMachine> tool_;
};

// Defined by each target: the DOS path its input is written to, and what
// it does with the file (`input` holds the same bytes).
extern const std::string_view kInputPath;
void runInput(FuzzMachine& machine, std::span<const std::uint8_t> input);

}  // namespace kestril::fuzz
