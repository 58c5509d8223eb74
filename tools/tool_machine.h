#pragma once
// A machine for programs that run the storage code with nobody at the
// keyboard (the account maker, the benchmarks, the fuzz targets): a
// profile folder, the checked file access with its critical-error handler
// reporting to a ProblemReport, and a change clock. No desktop: storage
// reports its problems through the report and never draws. The storage
// tests use the same machine with a report of their own.
#include <memory>
#include <string>

#include "platform/machine/machine.h"
#include "storage/change_clock.h"
#include "storage/checked_file.h"
#include "tools/tool_problems.h"

namespace kestril {

class ToolMachine {
 public:
  // A machine on the profile in `profileFolder`, made when it is missing or
  // empty, whose problems go to a ToolProblems; nothing when the profile
  // cannot be used.
  [[nodiscard]] static std::unique_ptr<ToolMachine> start(const std::string& profileFolder);
  // The same reporting to `problems`, with `directory` the current
  // directory at start. REQUIRES: `problems` outlives the machine.
  [[nodiscard]] static std::unique_ptr<ToolMachine> start(const std::string& profileFolder, ProblemReport& problems,
                                                          const std::string& directory);
  ~ToolMachine();
  ToolMachine(const ToolMachine&) = delete;
  ToolMachine& operator=(const ToolMachine&) = delete;

  Machine& machine() { return *machine_; }
  Dos& dos() { return machine_->dos(); }
  Bios& bios() { return machine_->bios(); }
  ProblemReport& problems() { return files_->problems(); }
  CheckedFileAccess& files() { return *files_; }
  ChangeClock& clock() { return *clock_; }
  // The last message storage gave (the last problem, say), for telling
  // what went wrong. Empty with a report of the caller's.
  [[nodiscard]] std::string lastMessage() const { return toolProblems_ ? toolProblems_->lastMessage() : ""; }

 private:
  ToolMachine() = default;

  std::unique_ptr<ToolProblems> toolProblems_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<CheckedFileAccess> files_;
  std::unique_ptr<ChangeClock> clock_;
};

}  // namespace kestril
