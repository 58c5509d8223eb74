#pragma once
// What the report screens work with, handed to them by the program: the
// windows, the machine's clock and speaker, the open account with its
// memorized list, the settings, the program's print engine, and what the
// reports keep for the whole run (their options and windows).
#include <memory>
#include <string>

#include "common/packed_date.h"
#include "reports/print/print_engine.h"
#include "reports/report_options.h"
#include "shell/framework/window_ring.h"
#include "storage/memorized_list.h"
#include "storage/open_account.h"
#include "storage/settings_block.h"

namespace kestril {

class Bios;
struct ShownReport;

// Kept for the whole run.
struct ReportsState {
  ReportOptions options;
  Window* setup = nullptr;                    // the setup dialog while it is open
  Window* display = nullptr;                  // the report window while it is open
  ReportKind kind = ReportKind::Transaction;  // the setup dialog's
  std::shared_ptr<ShownReport> shown;         // while the report window is open
};

struct ReportServices {
  WindowRing& windows;
  PrintEngine& printEngine;  // the program's, for every printout
  Bios& bios;
  OpenAccount& account;
  MemorizedList* list = nullptr;  // the open account's; none while it has none
  SettingsBlock& settings;
  ReportsState& state;
  std::string accountName;
  PackedDate today = 0;
  int freeMemoryKb = 0;
};

}  // namespace kestril
