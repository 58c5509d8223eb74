#pragma once
// The files of a new account: the data file with its header and opening
// balance, the speedup file and the memorized list file.
#include <cstdint>
#include <string_view>

#include "common/amount.h"
#include "common/packed_date.h"

namespace kestril {

class Bios;
class ChangeClock;
class CheckedFileAccess;
class MemorizedList;

inline constexpr std::string_view kOpeningBalancePayee = "Opening Balance";
// Reconciled, not a check.
inline constexpr std::uint8_t kOpeningBalanceFlags = 0x0A;

struct NewAccount {
  std::string_view basePath;  // directory and base name
  Amount openingBalance = 0;
  PackedDate date = 0;                      // today's date for Set Up Bank Account
  bool mayReplace = false;                  // an existing account of that name may be replaced
  const MemorizedList* listCopy = nullptr;  // the list a range copy gives the account; none: empty
};

// Writes the three files. An existing data file that may not be replaced
// shows "Account Already Exists"; a drive that is not ready asks "Drive not
// ready." and starts again on OK; any other failure deletes the files made
// so far and shows "Could not set up account.".
[[nodiscard]] bool createAccountFiles(CheckedFileAccess& files, Bios& bios, ChangeClock& clock,
                                      const NewAccount& account);

}  // namespace kestril
