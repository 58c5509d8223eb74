#pragma once
// The open account and what the account commands keep for the whole run
// besides the settings block (which holds the data directory and the
// current account name).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/machine/bios.h"
#include "platform/machine/dos.h"
#include "storage/account_list.h"
#include "storage/change_clock.h"
#include "storage/memorized_list_store.h"
#include "storage/open_account.h"

namespace kestril {

struct AccountState {
  AccountState(CheckedFileAccess& files, Bios& bios, Dos& dos)
      : files(files),
        dos(dos),
        clock(ChangeClock::start(dos, bios)),
        memorizedList(files.problems()),
        account(files, bios, clock, memorizedList) {}

  CheckedFileAccess& files;          // every file operation of the account commands
  Dos& dos;                          // for the drives and directories they list and enter
  ChangeClock clock;                 // the change stamps of this run
  MemorizedListStore memorizedList;  // the open account's memorized list
  OpenAccount account;               // its data file, index and cache

  AccountList list;                        // of the data directory, while a command runs
  std::optional<std::uint64_t> freeSpace;  // of the listed drive; unknown after a disk error
  bool tooManyShown = false;               // "Too Many Files in Directory" comes once a run
  bool removableMode = false;              // the data directory is on a floppy disk
  bool dataDiskConfirmed = false;          // the user said a data disk is in that drive
  char confirmedDrive = 0;                 // the drive the confirmation was for
  bool directoryChanged = false;           // the list differs from the K.DIR on disk
  bool accountChanged = false;             // for the screens: another account is open now
  std::string basePath;                    // of the open account: directory and name, no extension
};

}  // namespace kestril
