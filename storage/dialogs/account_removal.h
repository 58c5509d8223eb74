#pragma once
// File / Delete and File / Rename: the account chosen in the chooser is
// deleted (after a warning) or renamed, its three files and its entry in
// the account list together.
#include <string>

namespace kestril {

struct AccountContext;

// True when the account list changed; false keeps the chooser open.
[[nodiscard]] bool deleteAccount(AccountContext& context, const std::string& name);
// True when the account carries the new name; false keeps the chooser open.
[[nodiscard]] bool renameAccount(AccountContext& context, const std::string& name);

}  // namespace kestril
