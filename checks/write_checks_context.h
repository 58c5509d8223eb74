#pragma once
// What the write-checks screen and check printing use of the program: the
// window ring and desktop, the BIOS for the tones, the settings, the
// accounts (the open one among them), today's date, the print engine, the
// register's position, and the work they share with the register, which
// the application gives them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "common/amount.h"
#include "common/packed_date.h"
#include "platform/desktop/desktop.h"
#include "platform/machine/bios.h"
#include "register/rules/split_table.h"
#include "reports/print/print_engine.h"
#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"
#include "storage/account_state.h"
#include "storage/memorized_list_entries.h"
#include "storage/settings_block.h"

namespace kestril {

// What the split editor hands back once it was accepted.
struct EditedSplit {
  SplitTable table;
  Amount transactionAmount = 0;  // negative: a check is a payment
};

// The split editor opened on a check: its lines (held), the transaction's
// amount and whether the lines set it (total mode), told to the form as
// they do.
struct CheckSplitOpening {
  const SplitTable& table;
  Amount transactionAmount = 0;
  bool totalMode = false;
  std::function<void(Amount)> totalChanged;
};

// The register's commands as they act on a check. Each is empty until the
// application gives it; the command then says it is not available yet.
struct SharedCheckCommands {
  // The memo's rule as the field is left: its @Category check.
  FieldValidator memoRule;
  // Before a new check is recorded: the @Category requirement for field
  // `memo` of the form and the split's lines, with the register's answers
  // (Yes recalls a category at the memo's start). False returns to
  // editing in the memo.
  std::function<bool(Form& form, int memo, const SplitTable& split)> categoryRequired;
  // Recall @Category into field `memo` of the form.
  std::function<void(Form& form, int memo)> recallCategory;
  std::function<void()> memorizeCategory;
  // Split Transaction on the check; nothing unless the editor was accepted.
  std::function<std::optional<EditedSplit>(const CheckSplitOpening& opening)> editSplit;
  // Find, Find Previous, Find Next and Go to Date among the checks to
  // print, from register position `position`: where the search landed,
  // nothing when it found nothing or was cancelled.
  std::function<std::optional<std::size_t>(std::int16_t command, std::size_t position)> find;
  // Whether Find Previous and Find Next have a Find to repeat.
  std::function<bool()> findPossible;
  // Memorize Transaction: stores the check's entry (none: it holds
  // nothing to memorize) with the register's questions; `link` is the
  // check's recalled link.
  std::function<void(const std::optional<MemorizedEntry>& entry, std::optional<MemorizedEntry>& link)>
      memorizeTransaction;
  // Recall Transaction: the entry chosen in the list opened at `startName`.
  std::function<std::optional<MemorizedEntry>(std::string_view startName)> recallTransaction;
  // Execute Transaction Group: true when transactions were entered.
  std::function<bool()> executeGroup;
  std::function<void()> setUpGroups;
};

// REQUIRES: every part outlives the screen.
struct WriteChecksContext {
  WindowRing& windows;
  Desktop& desktop;
  Bios& bios;
  SettingsBlock& settings;  // the commit switch is held off while printed checks are numbered
  AccountState& accounts;
  const PackedDate& today;
  PrintEngine& printEngine;
  // The register's current position: where the screen opens, and where it
  // leaves the register when it closes.
  std::function<std::size_t()> registerPosition;
  std::function<void(std::size_t)> setRegisterPosition;
  SharedCheckCommands shared;
};

}  // namespace kestril
