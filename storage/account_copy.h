#pragma once
// Copying the open account: whole (its three files, the data file and the
// speedup file under one new stamp) or by date range (a new account whose
// opening balance carries what the range leaves out). The open account is
// never changed: only its cache is emptied, and refilled on demand.
#include <optional>
#include <string>

#include "common/amount.h"
#include "common/packed_date.h"
#include "storage/copy_disks.h"

namespace kestril {

class Bios;
class ChangeClock;
class CheckedFileAccess;
class MemorizedList;
class OpenAccount;
class SpeedupIndex;

// What a copy works with. REQUIRES: everything outlives the copy.
struct AccountCopy {
  CheckedFileAccess& files;
  Bios& bios;
  ChangeClock& clock;
  OpenAccount& account;
  const MemorizedList* list = nullptr;  // the open account's memorized list; none: an empty one
  CopyDiskState disks;
};

struct CopyRange {
  PackedDate from = 0, to = 0;
  bool alsoPriorUncleared = true;  // uncleared transactions before From are copied as they are
};

// The new account's opening balance and its date: the transactions before
// From that are not copied (the reconciled ones, or all of them without
// alsoPriorUncleared), dated by the first transaction that is copied or
// else `today`. Nothing is carried unless the account starts before From.
struct CopyOpening {
  Amount carried = 0;
  PackedDate date = 0;
};
[[nodiscard]] CopyOpening copyOpening(const SpeedupIndex& index, const CopyRange& range, PackedDate today);

// Whether the range copy would hold any transaction, or carry a balance.
[[nodiscard]] bool rangeHoldsAnything(const SpeedupIndex& index, const CopyRange& range);

// Whether the range takes in every transaction: the copy is then a whole copy.
[[nodiscard]] bool rangeCoversAccount(const SpeedupIndex& index, const CopyRange& range);

// Gives every cached transaction back to the index, so that every entry
// holds its record number.
void emptyCopyCache(OpenAccount& account);

// The three files of the open account at `sourceBase` copied to
// `targetBase`. Swapping is decided here: on when the account is on a
// floppy and the two paths differ only by the disk in the drive. On
// failure the copy's files are deleted (unless a critical error stopped
// that) after the user has been told.
[[nodiscard]] bool copyWholeAccount(AccountCopy& copy, const std::string& sourceBase, const std::string& targetBase);

// The range copy's account at `targetBase`, its transactions renumbered
// in date order with each one's address block and split records just
// before it. Polls for Esc between transactions.
struct RangeCopyResult {
  std::uint32_t records = 0;         // the data file's records, its header counted
  PackedDate firstCheckToPrint = 0;  // 0 when none was copied
};
[[nodiscard]] std::optional<RangeCopyResult> copyAccountRange(AccountCopy& copy, const CopyRange& range,
                                                              const CopyOpening& opening,
                                                              const std::string& targetBase);

// Copies one file through memory of the cache's size, writing `stamp`
// (when not 0) over its first 4 bytes. A target left incomplete is deleted.
[[nodiscard]] bool copyFile(AccountCopy& copy, const std::string& source, const std::string& target, ChangeStamp stamp);

}  // namespace kestril
