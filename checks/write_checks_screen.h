#pragma once
// The write-checks screen: a picture of a check whose fields are the
// check shown, one of the checks to print in register order or the blank
// check after the last. It gives the dispatcher its command table (Write
// Checks), and its window carries out the commands of the Edit, Search and
// Quick Entry menus and File / Print Checks while it is the active one.
#include <cstdint>
#include <memory>
#include <span>

#include "checks/write_checks_context.h"
#include "checks/write_checks_session.h"
#include "shell/framework/commands.h"

namespace kestril {

class WriteChecksScreen {
 public:
  explicit WriteChecksScreen(WriteChecksContext context) : context_(std::move(context)) {}
  WriteChecksScreen(const WriteChecksScreen&) = delete;
  WriteChecksScreen& operator=(const WriteChecksScreen&) = delete;

  // Opens the screen on the first check to print at or after the
  // register's position, or on the blank check. REQUIRES: an account is
  // open and no other window is.
  void open();
  // File / Print Checks while the screen is open.
  void printChecks();
  // A return to a recovery point: the window closes without leaving its check.
  void recover();
  // Other Settings changed: the confirmations, the beep and the message
  // field follow them.
  void followSettings();

  [[nodiscard]] Window* window() const { return window_; }
  void addFacts(MenuFacts& facts) const;
  [[nodiscard]] WriteChecksContext& context() { return context_; }
  [[nodiscard]] WriteChecksSession* session() { return session_.get(); }

  // Write Checks, with its rule.
  [[nodiscard]] static std::span<const CommandRow<WriteChecksScreen>> commands();

  // The commands of the screen's window (write_checks_commands.cpp).
  void deleteTransaction();
  void splitTransaction();
  void find(std::int16_t command);
  void recallCategory();
  void memorizeCategory();
  // check_memorized.cpp
  void memorizeTransaction();
  void recallTransaction();
  void executeGroup();
  void setUpGroups();

 private:
  // The screen's window as a command found it. The dialogs a command runs
  // hand menu commands on, and one of them (opening or copying an
  // account, for one) may close the window; the session lives on while
  // the command holds it.
  struct ShownWindow {
    std::shared_ptr<WriteChecksSession> session;
    std::uint64_t serial = 0;
  };
  [[nodiscard]] ShownWindow shownWindow() const;
  // True while the window `shown` found is still the screen's.
  [[nodiscard]] bool stillShown(const ShownWindow& shown) const;

  [[nodiscard]] bool runCommand(std::int16_t id);
  [[nodiscard]] WriteChecksSession& sessionForAccount();
  void takeOptions();

  WriteChecksContext context_;
  std::shared_ptr<WriteChecksSession> session_;
  Window* window_ = nullptr;
};

}  // namespace kestril
