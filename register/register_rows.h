#pragma once
// Drawing the register screen: the headings, the rows of transactions
// around the current one, the balance line and the scroll bar. The
// current row's edit fields are drawn by the form; its balance and split
// marker are drawn here.
#include "register/register_session.h"
#include "shell/framework/window.h"

namespace kestril {

// Everything but the form's fields.
void drawRegisterScreen(RegisterSession& session, Window& window);
// The rows, with the frame around the current one, and the scroll bar.
void drawRegisterRows(RegisterSession& session, Window& window);
// "Current Balance: $" (only while the last transaction is postdated) and
// "Ending Balance:  $"; both erased when no account is open.
void drawBalanceLine(RegisterSession& session, Window& window);
// "SPLIT" under the current row's number while the line has split lines,
// blanks otherwise.
void drawSplitMarker(RegisterSession& session, Window& window);

}  // namespace kestril
