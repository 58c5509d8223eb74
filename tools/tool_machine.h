#pragma once
// A machine for programs that run the storage code with nobody at the
// keyboard (the account maker, the storage benchmark, the fuzz targets):
// a profile folder, a desktop whose every wait for input is answered with
// Enter (so a message box takes its first button), a window ring, the
// checked file access with its critical-error handler, and a change clock.
// The storage tests use the same machine on a backend they script.
#include <memory>
#include <string>

#include "platform/machine/backend.h"
#include "platform/desktop/desktop.h"
#include "platform/machine/machine.h"
#include "shell/checked_file.h"
#include "shell/window_ring.h"
#include "storage/change_clock.h"

namespace kestril {

class ToolMachine {
 public:
  // A machine on the profile in `profileFolder`, made when it is missing or
  // empty; nothing when the profile cannot be used.
  [[nodiscard]] static std::unique_ptr<ToolMachine> start(const std::string& profileFolder);
  // The same on `backend`, with `directory` the current directory at start.
  [[nodiscard]] static std::unique_ptr<ToolMachine> start(const std::string& profileFolder,
                                                          std::unique_ptr<Backend> backend,
                                                          const std::string& directory);
  ~ToolMachine();
  ToolMachine(const ToolMachine&) = delete;
  ToolMachine& operator=(const ToolMachine&) = delete;

  Machine& machine() { return *machine_; }
  Dos& dos() { return machine_->dos(); }
  Bios& bios() { return machine_->bios(); }
  Desktop& desktop() { return *desktop_; }
  WindowRing& ring() { return *ring_; }
  CheckedFileAccess& files() { return *files_; }
  ChangeClock& clock() { return *clock_; }
  // The rows of the last screen shown (the last message box, say), blank
  // rows left out; for telling what went wrong. Empty on a backend of the
  // caller's.
  [[nodiscard]] std::string lastScreenText() const;

 private:
  ToolMachine() = default;

  class EnterBackend;
  EnterBackend* backend_ = nullptr;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<WindowRing> ring_;
  std::unique_ptr<CheckedFileAccess> files_;
  std::unique_ptr<ChangeClock> clock_;
};

}  // namespace kestril
