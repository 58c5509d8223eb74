#pragma once
// What the register uses of the program: the window ring and the desktop it
// draws on, the BIOS for its tones, the settings of transaction entry, the
// accounts (the open one among them) and today's date.
#include "common/packed_date.h"
#include "platform/desktop/desktop.h"
#include "platform/machine/bios.h"
#include "reports/print/print_engine.h"
#include "shell/framework/window_ring.h"
#include "storage/account_state.h"
#include "storage/checked_file.h"
#include "storage/settings_block.h"

namespace kestril {

// REQUIRES: every part outlives the register.
struct RegisterContext {
  WindowRing& windows;
  Desktop& desktop;
  Bios& bios;
  const SettingsBlock& settings;
  AccountState& accounts;
  const PackedDate& today;
  CheckedFileAccess& files;  // print files
  bool& headerCommitsOn;     // the commit policy's switch (the settings')
  const int& floppyCount;    // one: a print file on drive B: is refused
};

// What a print engine for one of the register's printouts works with.
[[nodiscard]] inline PrintServices printServices(RegisterContext& c) {
  return {.windows = c.windows,
          .files = c.files,
          .bios = c.bios,
          .pageSetups = c.settings.pageSetups,
          .singleFloppy = c.floppyCount == 1};
}

}  // namespace kestril
