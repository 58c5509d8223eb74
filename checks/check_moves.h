#pragma once
// Moving among the checks to print, recording, deleting: what the
// write-checks screen does with the register.
#include <cstddef>

#include "checks/write_checks_session.h"

namespace kestril {

// Loads the check at `position` into the form (the set-aside blank check
// for N + 1) and works out the scroll bar. False when the check could not
// be loaded (the user declined to go on without its lost address, or its
// record could not be read): the form then holds what it held.
[[nodiscard]] bool loadCheckAt(WriteChecksSession& s, Form& form, std::size_t position);

// The message field shows while the extra message line is on or the
// check carries a message.
void applyMessageRule(WriteChecksSession& s, Form& form);

// Leaving the check shown: a changed check asks "Leaving Transaction"; the
// blank check is set aside. False when the user stays.
[[nodiscard]] bool leaveCheck(WriteChecksSession& s, Window& window);

// Shows `position` (loading it and drawing the window again), with the
// cursor in the payee field; false when it could not be loaded.
bool showCheck(WriteChecksSession& s, Window& window, std::size_t position);
// Leaves the check shown, then shows `position`.
bool moveToCheck(WriteChecksSession& s, Window& window, std::size_t position);
// `steps` checks to print forward (> 0) or back, one at a time.
void stepChecks(WriteChecksSession& s, Window& window, int steps);

// Accept or Enter (`byEnter`): records the check shown.
void acceptCheck(WriteChecksSession& s, Window& window, bool byEnter);
// Delete Transaction on the check shown.
void deleteCheck(WriteChecksSession& s, Window& window);

}  // namespace kestril
