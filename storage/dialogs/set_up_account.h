#pragma once
// "Set Up Bank Account": the new-account dialog of File / New, and the
// account it creates and opens.
namespace kestril {

struct AccountContext;

// Asks for a name (a drive or directory in front of it selects where the
// account goes) and an opening balance, creates the account's files dated
// today, lists the directory again and opens the new account. Esc or
// Cancel gives up; an empty name gives "No Account Specified" and a failed
// creation keeps the dialog open. True when the new account is open.
bool setUpBankAccount(AccountContext& context);

}  // namespace kestril
