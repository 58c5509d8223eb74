#pragma once
// The check register screen: a window of two-line rows in register order
// whose current row is the editable register line. It gives the dispatcher
// its command table, and its window carries out the commands of the Edit,
// Search and Quick Entry menus while it is the active one.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "register/reconcile_mode.h"
#include "register/register_context.h"
#include "register/register_session.h"
#include "shell/framework/commands.h"

namespace kestril {

class RegisterScreen {
 public:
  explicit RegisterScreen(RegisterContext context) : context_(context) {}
  RegisterScreen(const RegisterScreen&) = delete;
  RegisterScreen& operator=(const RegisterScreen&) = delete;

  // Opens the register in normal mode at the position it was left at (the
  // new transaction the first time). REQUIRES: an account is open and no
  // other window is.
  void open();
  // Reconcile from the Activities menu: the register in reconcile mode at
  // the first transaction not reconciled, then "Ending Bank Balance";
  // Cancel there leaves reconcile mode. REQUIRES: as open.
  void openReconcile();
  // The reconciliation report of the open account, through "Print To".
  void printReconciliationReport();
  // The open account's name as the register's title shows it; empty when none is open.
  [[nodiscard]] std::string accountName() const;
  // Delete Transaction on the active register: asks "Deleting Transaction";
  // the new line is only cleared; otherwise the transaction is deleted and
  // the one that follows becomes current.
  void deleteTransaction();
  // Before the open account is closed (exit, another account): closes every
  // window. A new transaction typed into the register but not recorded is
  // not dropped unasked: the register, opened again on it if need be, asks
  // "Leaving Transaction" (Yes records it, No drops it, Cancel goes back to
  // it). False when a window refused to close or the user went back.
  [[nodiscard]] bool closeWindowsBeforeAccountCloses();
  // A return to a recovery point: nothing is in progress any more, and the
  // register window closes without leaving its line.
  void recover();

  // The register's memorized transaction and group work for another
  // screen (the write-checks screen, through the application): storing an
  // entry built there with its questions and recalled `link`, the list to
  // recall one from, and the group commands. Executing a group records its
  // members and tells the user; true when it entered any.
  void memorizeEntry(const std::optional<MemorizedEntry>& entry, std::optional<MemorizedEntry>& link);
  [[nodiscard]] std::optional<MemorizedEntry> recallEntry(std::string_view startName);
  [[nodiscard]] bool executeGroupOutside();
  void setUpGroups();

  // The session of the open account; a new one after another account was
  // opened. REQUIRES: an account is open.
  [[nodiscard]] RegisterSession& session();
  // Forgets the session (the account is closed).
  void endSession() { session_.reset(); }
  // The settings of transaction entry changed: the open register follows them.
  void followSettings();

  // The register window while it is open.
  [[nodiscard]] Window* window() const { return window_; }
  // The register's part of what the menu's rules look at.
  void addFacts(MenuFacts& facts) const;
  [[nodiscard]] RegisterContext& context() { return context_; }

  // Check Register, with its rule.
  [[nodiscard]] static std::span<const CommandRow<RegisterScreen>> commands();

 private:
  // A command of the Edit, Search or Quick Entry menu while the register is
  // the active window; false for a command it does not carry out.
  [[nodiscard]] bool runCommand(std::int16_t id);
  // The register window with `rows` rows at `position`, the fields of
  // `more` after the line's.
  void openWindow(int rows, std::size_t position, std::span<const FieldSpec> more, int helpNumber);
  // End Recon; reconcile mode ends when it says so.
  void endReconcile();
  // The register goes back to normal mode where it stood.
  void leaveReconcileMode();
  // The window closed: reconcile mode (if on) is over.
  void stopReconciling();

  RegisterContext context_;
  std::shared_ptr<RegisterSession> session_;
  Window* window_ = nullptr;
  bool reconcileMode_ = false;
  ReconcileState reconcile_;
};

}  // namespace kestril
