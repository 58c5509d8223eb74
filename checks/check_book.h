#pragma once
// The checks to print of the open account as the write-checks screen keeps
// them: loading one with its address block, recording a new one or a
// change through the change protocol (the address block written before
// the transaction refers to it, an old one released only after it no
// longer does), and counting them.
#include <cstddef>
#include <optional>

#include "checks/check_values.h"
#include "common/transaction_flags.h"
#include "storage/open_account.h"
#include "storage/transaction_changes.h"

namespace kestril {

// A check as the register holds it.
struct StoredCheck {
  CheckValues values;
  ClearedStatus cleared = ClearedStatus::NotCleared;
  RecordNumber addressRecord = 0;  // 0: none
  bool addressLost = false;        // the link names no readable address block
};

// The transaction at `position` (1 to N) as a check; its amount is the
// stored one negated. Nothing when its record cannot be read.
[[nodiscard]] std::optional<StoredCheck> loadCheck(OpenAccount& account, std::size_t position);

// Records `check` as a new check to print ("*****", not cleared), with an
// address block when its address lines or message are not blank.
[[nodiscard]] ChangeOutcome recordNewCheck(OpenAccount& account, const CheckValues& check);

// Changes the check at `position`, loaded as `stored`, to `check`. A
// changed address gets a new block (none when it is blank); the old one is
// released after the change.
[[nodiscard]] ChangeOutcome changeCheck(OpenAccount& account, std::size_t position, const StoredCheck& stored,
                                        const CheckValues& check);

// Clears the address link of the check at `position` whose block was lost.
[[nodiscard]] bool dropLostAddress(OpenAccount& account, std::size_t position, const StoredCheck& stored);

}  // namespace kestril
