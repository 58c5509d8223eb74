#pragma once
// The reports as the program runs them: the three report setups of the
// Activities menu with their enable rules, and the report window's
// printout (File / Print while a report is shown). The options, the
// windows and the print engine are kept for the whole run.
#include <span>

#include "common/packed_date.h"
#include "platform/machine/machine.h"
#include "reports/print/print_engine.h"
#include "reports/screens/report_services.h"
#include "shell/framework/commands.h"
#include "shell/framework/window_ring.h"
#include "storage/account_state.h"
#include "storage/settings_block.h"

namespace kestril {

// What the reports use of the program. REQUIRES: every part outlives them.
struct ReportContext {
  WindowRing& windows;
  PrintEngine& printEngine;  // the program's
  Machine& machine;
  SettingsBlock& settings;
  AccountState& accounts;
  const PackedDate& today;
};

class ReportScreens {
 public:
  explicit ReportScreens(ReportContext context) : context_(context) {}
  ReportScreens(const ReportScreens&) = delete;
  ReportScreens& operator=(const ReportScreens&) = delete;

  // The setup dialog of `kind`. REQUIRES: every other window is closed.
  void openSetup(ReportKind kind);
  // Prints the report the report window shows; nothing while none is shown.
  void printShown();

  // The reports' part of what the menu's rules look at.
  void addFacts(MenuFacts& facts) const;
  [[nodiscard]] ReportContext& context() { return context_; }

  // The three reports of the Activities menu, with their rules.
  [[nodiscard]] static std::span<const CommandRow<ReportScreens>> commands();

 private:
  [[nodiscard]] ReportServices services();

  ReportContext context_;
  ReportsState state_;
};

}  // namespace kestril
