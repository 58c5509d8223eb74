#pragma once
// What the account commands keep for the whole run besides the settings
// block (which holds the data directory and the current account name).
#include <cstdint>
#include <optional>
#include <string>

#include "storage/account_list.h"

namespace kestril {

struct AccountState {
  AccountList list;                         // of the data directory, while a command runs
  std::optional<std::uint64_t> freeSpace;   // of the listed drive; unknown after a disk error
  bool tooManyShown = false;                // "Too Many Files in Directory" comes once a run
  bool removableMode = false;               // the data directory is on a floppy disk
  bool dataDiskConfirmed = false;           // the user said a data disk is in that drive
  char confirmedDrive = 0;                  // the drive the confirmation was for
  bool directoryChanged = false;            // the list differs from the K.DIR on disk
  bool accountChanged = false;              // for the screens: another account is open now
  bool isOpen = false;                      // an account is open
  std::string basePath;                     // of the open account: directory and name, no extension
};

}  // namespace kestril
