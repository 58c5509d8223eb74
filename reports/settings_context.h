#pragma once
// What the settings commands use of the program: the windows, the settings
// block, the checked file access and the print engine, the floppy drives, and the program disk for after the order form
// was read from another.
#include <functional>

#include "reports/print/print_engine.h"
#include "shell/framework/window_ring.h"
#include "storage/checked_file.h"
#include "storage/settings_block.h"

namespace kestril {

// REQUIRES: every part outlives the commands.
struct SettingsContext {
  WindowRing& windows;
  SettingsBlock& settings;
  CheckedFileAccess& files;
  PrintEngine& printEngine;  // the program's, for every printout
  const int& floppyCount;
  const bool& programOnFloppy;
  // The first disk prompt, then waits (without giving up) for the program disk.
  std::function<void()> waitForProgramDisk;
  // After Other Settings changed something: the screens that use the
  // settings follow them.
  std::function<void()> settingsChanged;
};

}  // namespace kestril
