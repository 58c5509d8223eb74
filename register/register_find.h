#pragma once
// Find, Find Next, Find Previous and Go to Date on the register: each
// leaves the current line first, then searches the open account's
// register (transaction_search.h) and shows the position found. A search
// that takes longer than a second shows "Searching register...", and Esc
// then stops it where it is.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "register/register_session.h"
#include "shell/framework/window.h"

namespace kestril {

// "Transaction to Find", then a search in the way chosen. A match found in
// a split line's memo opens the split editor on it.
void findTransaction(RegisterSession& session, Window& window);
// Repeats the last Find in `direction` (+1 Next, -1 Previous); before any
// Find it moves one transaction that way.
void findAgain(RegisterSession& session, Window& window, int direction);
// "Go to Date": the first transaction dated on or before an earlier date,
// or on or after a later one; position 1 or the new transaction when none is.
void goToDate(RegisterSession& session, Window& window);

// Find, Find Previous, Find Next or Go to Date (the command's id) for the
// write-checks screen, from register position `from`. Only checks to print
// take part in Find, whose last search is kept apart from the register's;
// Go to Date looks at every transaction. The position found; nothing when
// nothing was found (told) or the user cancelled.
[[nodiscard]] std::optional<std::size_t> find_for_checks(RegisterSession& session, std::int16_t command,
                                                         std::size_t from);

}  // namespace kestril
