/*
 * Connects three commands to their handlers through a table, each row giving the command, a test
 * of the menu facts and the function to run. The handlers reach the windows and settings through
 * the context held by the SettingsCommands they are given. The table is static, so the span
 * returned by commands() stays valid.
 */
#include "reports/settings_commands.h"

#include "reports/order_form.h"
#include "reports/other_settings.h"
#include "reports/page_setup_dialog.h"

namespace kestril {

namespace {

bool always(const MenuFacts&) { return true; }
// A report on show keeps the program busy.
bool notBusy(const MenuFacts& f) { return !f.reportDisplayOpen; }

bool pageSetup(SettingsCommands& feature, const Event&, std::string_view) {
  SettingsContext& context = feature.context();
  (void)choose_page_setup(context.windows, context.settings);
  return false;
}

bool otherSettings(SettingsCommands& feature, const Event&, std::string_view) {
  SettingsContext& context = feature.context();
  // The other screens are told only when other_settings reports true.
  if (other_settings(context.windows, context.settings)) context.settingsChanged();
  return false;
}

bool orderSupplies(SettingsCommands& feature, const Event&, std::string_view) {
  print_order_form(feature.context());
  return false;
}

const CommandRow<SettingsCommands> kCommands[] = {
    {command::PageSetup, always, pageSetup},
    {command::OtherSettings, notBusy, otherSettings},
    {command::OrderSupplies, always, orderSupplies},
};

}  // namespace

std::span<const CommandRow<SettingsCommands>> SettingsCommands::commands() { return kCommands; }

}  // namespace kestril
