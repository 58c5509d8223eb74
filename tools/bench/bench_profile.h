#pragma once
// A benchmark's account: made by the account maker in a temporary profile
// of its own, which goes away with it.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "storage/open_account.h"
#include "tools/account_maker.h"
#include "tools/tool_machine.h"

namespace kestril {

inline constexpr const char* kBenchAccountPath = "C:\\KESTRIL\\BENCH";

class BenchProfile {
 public:
  // Ends the process when the account cannot be made; `program` names the
  // benchmark in what it prints.
  BenchProfile(std::string_view program, std::size_t transactions);
  ~BenchProfile();
  BenchProfile(const BenchProfile&) = delete;
  BenchProfile& operator=(const BenchProfile&) = delete;

  [[nodiscard]] ToolMachine& tool() { return *tool_; }
  // Opening on the profile's machine, a default one.
  [[nodiscard]] AccountOptions accountOptions() const {
    return {.freeMemoryKb = tool_->machine().profile().freeMemoryKb};
  }
  // A step that fails ends the run with what the machine last showed.
  void require(bool done, std::string_view what);

 private:
  std::string program_;
  std::filesystem::path folder_;
  std::unique_ptr<ToolMachine> tool_;
};

// The seconds `step` takes on the steady clock.
template <typename Step>
double secondsOf(Step&& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads the whole data file of the benchmark's account through the checked
// file access the storage uses, in pieces of 64,000 bytes into one buffer:
// the least a rebuild does, and the baseline the benchmarks hold their work
// against. False when the file could not be read.
[[nodiscard]] bool readWholeDataFile(ToolMachine& tool);

}  // namespace kestril
