#pragma once
// The commands of the settings feature, as it gives them to the
// dispatcher: Page Setup, Other Settings and Order Supplies.
#include <span>

#include "reports/settings_context.h"
#include "shell/framework/commands.h"

namespace kestril {

class SettingsCommands {
 public:
  explicit SettingsCommands(SettingsContext context) : context_(std::move(context)) {}

  [[nodiscard]] SettingsContext& context() { return context_; }
  [[nodiscard]] static std::span<const CommandRow<SettingsCommands>> commands();

 private:
  SettingsContext context_;
};

}  // namespace kestril
