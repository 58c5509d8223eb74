#pragma once
// What the write-checks screen keeps while an account is open: where it
// stands among the checks to print (N + 1 is the blank check), its scroll
// bar, the check loaded and its texts as loaded (to tell a change), and
// what was typed on the blank check, set aside while another check shows.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "checks/check_book.h"
#include "checks/check_values.h"
#include "checks/write_checks_context.h"
#include "register/fields/entry_options.h"

namespace kestril {

struct WriteChecksSession {
  // `window` is the screen window's owner slot.
  WriteChecksSession(WriteChecksContext& context, Window*& window) : context(context), window(window) {}

  WriteChecksContext& context;
  Window*& window;
  EntryOptions options;
  std::size_t position = 1;           // the register position shown; N + 1 for the blank check
  std::size_t scrollRange = 0;        // the checks to print
  std::size_t scrollValue = 0;        // of the current one among them; the range on the blank check
  CheckValues values;                 // the date and amount as the form holds them
  SplitTable split;                   // the check's split lines
  std::optional<StoredCheck> stored;  // the check shown, unless it is the blank one
  std::vector<std::string> loadedTexts;
  CheckValues loadedValues;
  SplitDescriptor loadedSplit;
  struct SetAside {
    std::vector<std::string> texts;
    CheckValues values;
    SplitTable split;
  };
  std::optional<SetAside> blankCheck;  // what was typed on the blank check
  // The memorized transaction the check was recalled from or memorized as.
  std::optional<MemorizedEntry> recalledLink;
  bool abandoned = false;  // a recovery closes the window without leaving the check
  std::string basePath;    // of the account the session is for

  [[nodiscard]] OpenAccount& account() { return context.accounts.account; }
  [[nodiscard]] std::size_t count() { return account().index().entryCount(); }
  [[nodiscard]] bool onBlankCheck() { return position > count(); }
};

}  // namespace kestril
