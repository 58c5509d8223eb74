#pragma once
// A benchmark's account: made by the account maker in a temporary profile
// of its own, which goes away with it.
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
// A rebuild needs 13 bytes a record; the default profile's 400 KB are too
// little for 30,000 transactions, so the benchmark machine has more.
inline constexpr AccountOptions kBenchAccountOptions{.freeMemoryKb = 600};

class BenchProfile {
 public:
  // Ends the process when the account cannot be made; `program` names the
  // benchmark in what it prints.
  BenchProfile(std::string_view program, std::size_t transactions);
  ~BenchProfile();
  BenchProfile(const BenchProfile&) = delete;
  BenchProfile& operator=(const BenchProfile&) = delete;

  [[nodiscard]] ToolMachine& tool() { return *tool_; }
  // A step that fails ends the run with what the machine last showed.
  void require(bool done, std::string_view what);

 private:
  std::string program_;
  std::filesystem::path folder_;
  std::unique_ptr<ToolMachine> tool_;
};

}  // namespace kestril
