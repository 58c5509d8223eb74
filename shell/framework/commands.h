#pragma once
// The commands of the menu bar: their ids, what their enable rules look
// at, and the tables in which each feature gives the program's dispatcher
// the commands it carries out, each with its rule. A command that the
// active screen carries out reaches that screen's window as a command
// (Window::commandHandler), never as a key.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/machine/event.h"

namespace kestril {

namespace command {
inline constexpr std::int16_t New = -2705;
inline constexpr std::int16_t Open = -2704;
inline constexpr std::int16_t Copy = -2702;
inline constexpr std::int16_t Delete = -2701;
inline constexpr std::int16_t Rename = -2700;
inline constexpr std::int16_t PageSetup = -2697;
inline constexpr std::int16_t Print = -2696;
inline constexpr std::int16_t OtherSettings = -2695;
inline constexpr std::int16_t Exit = -2694;
inline constexpr std::int16_t Run = -2693;
inline constexpr std::int16_t Cut = -2692;
inline constexpr std::int16_t CopyText = -2691;
inline constexpr std::int16_t Paste = -2690;
inline constexpr std::int16_t Clear = -2689;
inline constexpr std::int16_t DeleteTransaction = -2688;
inline constexpr std::int16_t SplitTransaction = -2687;
inline constexpr std::int16_t Find = -2686;
inline constexpr std::int16_t FindPrevious = -2685;
inline constexpr std::int16_t FindNext = -2684;
inline constexpr std::int16_t GoToDate = -2683;
inline constexpr std::int16_t RecallTransaction = -2682;
inline constexpr std::int16_t MemorizeTransaction = -2681;
inline constexpr std::int16_t RecallCategory = -2680;
inline constexpr std::int16_t MemorizeCategory = -2679;
inline constexpr std::int16_t ExecuteGroup = -2678;
inline constexpr std::int16_t SetUpGroup = -2677;
inline constexpr std::int16_t WriteChecks = -2676;
inline constexpr std::int16_t CheckRegister = -2675;
inline constexpr std::int16_t Reconcile = -2674;
inline constexpr std::int16_t TransactionReport = -2673;
inline constexpr std::int16_t CategoryReport = -2672;
inline constexpr std::int16_t BudgetReport = -2671;
inline constexpr std::int16_t OrderSupplies = -2670;
inline constexpr std::int16_t Help = -2669;
}  // namespace command

// What the enable rules look at, gathered from the features before each
// refresh of the menu bar.
struct MenuFacts {
  bool settingsRead = true;  // false before the start has read the settings (and in the installer): every item off
  bool accountOpen = false;
  bool desktopActive = true;  // no window in front of the bare desktop
  bool replacementVideoDriver = false;
  bool registerOpen = false;
  bool registerActive = false;
  bool reconcileMode = false;  // of the register
  bool writeChecksOpen = false;
  bool writeChecksActive = false;
  bool reportSetupOpen = false;
  int reportKind = 0;                 // the report setup's (0 transaction, 1 @Category, 2 budget)
  bool reportDisplayOpen = false;     // "busy"
  bool findPreviousPossible = false;  // a search text and a position after the list's first
  bool findNextPossible = false;      // a search text and a position before the list's end
  bool textFieldCurrent = false;      // the active form's current field is a text field
  bool fieldHasText = false;          // that field has a marked selection or is not empty
  bool clipboardHasText = false;
};

// When a command can be chosen.
using CommandRule = bool (*)(const MenuFacts&);

// Does a command; true when it left a new pending event that the event
// loop must take at once. `work` names the work a stand-in stands for.
template <typename Feature>
using CommandAction = bool (*)(Feature&, const Event& command, std::string_view work);

// A command of a feature's table.
template <typename Feature>
struct CommandRow {
  std::int16_t id;
  CommandRule enabled;  // nullptr: the item's look is the application's (Print, Exit)
  CommandAction<Feature> run;
  std::string_view work = {};
  // Closes every window: while a dialog runs the command waits until the
  // dialogs have ended (WindowRing::holdWhileDialogRuns).
  bool closesWindows = false;
};

// A command bound to the feature that carries it out, as the dispatcher
// keeps it.
struct BoundCommand {
  std::int16_t id;
  CommandRule enabled;
  bool closesWindows;
  std::function<bool(const Event&)> run;
};

template <typename Feature>
void bindCommands(std::vector<BoundCommand>& into, Feature& feature, std::span<const CommandRow<Feature>> rows) {
  for (const CommandRow<Feature>& row : rows)
    into.push_back({row.id, row.enabled, row.closesWindows,
                    [&feature, run = row.run, work = row.work](const Event& e) { return run(feature, e, work); }});
}

// The rule of each command of a table, for applying them to the menu bar.
struct CommandEnableRule {
  std::int16_t id;
  CommandRule enabled;
};

template <typename Feature>
void addRules(std::vector<CommandEnableRule>& into, std::span<const CommandRow<Feature>> rows) {
  for (const CommandRow<Feature>& row : rows)
    if (row.enabled) into.push_back({row.id, row.enabled});
}

// A command that a screen carries out while its window is the active one.
template <typename Screen>
struct ScreenCommand {
  std::int16_t id;
  void (*run)(Screen&, std::string_view work);
  std::string_view work = {};
};

// Runs the row of `commands` for `id` on `screen`; false when the screen
// has no such command.
template <typename Screen>
bool runScreenCommand(Screen& screen, std::span<const ScreenCommand<Screen>> commands, std::int16_t id) {
  for (const ScreenCommand<Screen>& row : commands) {
    if (row.id != id) continue;
    row.run(screen, row.work);
    return true;
  }
  return false;
}

}  // namespace kestril
