#pragma once
// The check register screen: a window of two-line rows in register order
// whose current row is the editable register line.
namespace kestril {

struct Program;

// Opens the register in normal mode at the position it was left at (the
// new transaction the first time). REQUIRES: an account is open and no
// other window is.
void openCheckRegister(Program& program);

// Delete Transaction on the active register: asks "Deleting Transaction";
// the new line is only cleared; otherwise the transaction is deleted and
// the one that follows becomes current.
void deleteRegisterTransaction(Program& program);

// Before the open account is closed (exit, another account): closes every
// window. A new transaction typed into the register but not recorded is
// not dropped unasked: the register, opened again on it if need be, asks
// "Leaving Transaction" (Yes records it, No drops it, Cancel goes back to
// it). False when a window refused to close or the user went back.
[[nodiscard]] bool closeWindowsBeforeAccountCloses(Program& program);

// A return to a recovery point: nothing is in progress any more, and the
// register window closes without leaving its line.
void recoverRegister(Program& program);

}  // namespace kestril
