#pragma once
// Reading and writing the account directory of the data directory: K.DIR
// combined with what the disk holds (account files, subdirectories, drives)
// into the account list, and the list written back as K.DIR.
#include <cstdint>

#include "common/packed_date.h"
#include "storage/account_list.h"

namespace kestril {

struct AccountState;
struct SettingsBlock;

// Builds accounts.list for the settings' data directory: the entries of its
// K.DIR (at most 50 less the drives), each account file ("????????.KCH")
// found with its size and date (new ones inserted in name order, entries
// whose files are gone dropped), then its subdirectories ("." left out) and
// one entry per drive. Learns the drive's free space (unknown after a disk
// error). When not everything fitted, "Too Many Files in Directory" is
// shown once per run. A K.DIR that cannot be read counts as empty. Marks
// the directory changed when its accounts differ from those K.DIR held.
void readDirectory(AccountState& accounts, const SettingsBlock& settings);

// Writes K.DIR anew from the list, through a temporary file that replaces
// the old one. The next check and next group of an account come from K.DIR
// as it is now unless this program worked them out (updateAccountEntry):
// another program that had the account open since the list was read may
// have recorded newer ones there. Then the settings' earliest check to
// print and earliest group due become the smallest non-zero dates of the
// account entries (0 when none). False after a reported failure, which
// leaves the old K.DIR.
[[nodiscard]] bool writeDirectory(AccountState& accounts, SettingsBlock& settings);

// The figures of an open account that its entry records.
struct OpenAccountFigures {
  std::uint32_t recordCount = 0;     // N
  PackedDate firstCheckToPrint = 0;  // date of the first index entry that is a check to print
  PackedDate groupDue = 0;           // the memorized list's group-due date
};

// Sets the account's size (of N + 1 records of 96 bytes), next check and
// next group; its date stays as the file gave it. True when the entry
// changed; false too when the list holds no such account.
bool updateAccountEntry(AccountList& list, std::string_view name, const OpenAccountFigures& figures);

// The smallest non-zero value of `field` over the accounts, 0 when none.
[[nodiscard]] PackedDate earliestDate(const AccountList& list, PackedDate DirectoryEntry::*field);

}  // namespace kestril
