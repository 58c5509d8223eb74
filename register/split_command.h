#pragma once
// Split Transaction (Ctrl+S) on the register line: the split editor on the
// line's split lines, read from the account file the first time, and
// "SPLIT" on the line's memo row once the editor has been accepted.
#include "register/register_session.h"
#include "shell/framework/window.h"

namespace kestril {

// Opened from the payment or deposit field while its text is still
// selected, the editor is in total mode: the lines set the line's amount.
// Otherwise the current field is left first, and the lines divide the
// line's amount.
void openSplitEditor(RegisterSession& session, Window& window);

}  // namespace kestril
