#pragma once
// File / Copy: "Copy Current Account", the open account copied whole or by
// date range to another name, directory, drive or diskette.
namespace kestril {

struct AccountContext;

// True when the copy ran to its result message.
bool copyAccount(AccountContext& context);

}  // namespace kestril
