#pragma once
// The commands of the account feature, as it gives them to the dispatcher:
// File / New (and its hidden Ctrl+Z), Open, Copy, Delete and Rename, with
// their enable rules.
#include <span>

#include "shell/framework/commands.h"
#include "storage/dialogs/account_context.h"

namespace kestril {

class AccountCommands {
 public:
  explicit AccountCommands(AccountContext context) : context_(std::move(context)) {}

  [[nodiscard]] AccountContext& context() { return context_; }
  [[nodiscard]] static std::span<const CommandRow<AccountCommands>> commands();
  // The accounts' part of what the menu's rules look at.
  void addFacts(MenuFacts& facts) const { facts.accountOpen = context_.accounts.account.isOpen(); }

 private:
  AccountContext context_;
};

}  // namespace kestril
