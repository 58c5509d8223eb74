#pragma once
// What the report screens work with, handed to them by the program: the
// windows, the machine's clock and speaker, the open account with its
// memorized list, the settings, and what the reports keep for the whole
// run (their options and the print engine).
#include <memory>
#include <string>

#include "common/packed_date.h"
#include "reports/print/print_engine.h"
#include "reports/report_options.h"
#include "shell/framework/window_ring.h"
#include "storage/checked_file.h"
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
  std::unique_ptr<PrintEngine> printEngine;   // made at the first printout
  std::shared_ptr<ShownReport> shown;         // while the report window is open
};

struct ReportServices {
  WindowRing& windows;
  CheckedFileAccess& files;
  Bios& bios;
  OpenAccount& account;
  MemorizedList* list = nullptr;  // the open account's; none while it has none
  SettingsBlock& settings;
  ReportsState& state;
  std::string accountName;
  PackedDate today = 0;
  int freeMemoryKb = 0;
  bool singleFloppy = false;  // a print file on drive B: is refused

  [[nodiscard]] PrintEngine& print_engine();
};

}  // namespace kestril
