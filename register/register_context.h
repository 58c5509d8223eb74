#pragma once
// What the register uses of the program: the window ring and the desktop it
// draws on, the BIOS for its tones, the settings of transaction entry, the
// accounts (the open one among them), today's date and the program's print
// engine.
#include "common/packed_date.h"
#include "platform/desktop/desktop.h"
#include "platform/machine/bios.h"
#include "reports/print/print_engine.h"
#include "shell/framework/window_ring.h"
#include "storage/account_state.h"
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
  bool& headerCommitsOn;     // the commit policy's switch (the settings')
  PrintEngine& printEngine;  // the program's, for every printout
};

}  // namespace kestril
