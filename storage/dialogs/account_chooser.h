#pragma once
// The account chooser of File / Open, Delete and Rename: the data
// directory above a text field, the account list below it, OK and Cancel.
#include <functional>
#include <string>

namespace kestril {

struct AccountContext;

enum class ChooserPurpose : std::uint8_t { Open, Delete, Rename };

enum class ChooserEnd : std::uint8_t {
  Done,          // the action accepted a choice
  Cancelled,     // Esc or Cancel
  SetUpInstead,  // Alt+N: the command becomes Set Up Bank Account
};

// Called with the chosen account (upper case, unpadded) and whether Ctrl+Z
// asked for a forced rebuild of its speedup file; false keeps the chooser
// open (the action has told the user why).
using ChosenAccountAction = std::function<bool(const std::string& name, bool forceRebuild)>;

// Runs the chooser on context.accounts.list (read already) until the action
// accepts a choice or the user leaves. An empty text gives "No Account
// Specified"; other texts are read as resolveChosenText does, so the user
// may move to other directories and drives meanwhile.
ChooserEnd runAccountChooser(AccountContext& context, ChooserPurpose purpose, const ChosenAccountAction& action);

// "No Account Specified" / "No account was specified." / "Please enter an
// account name.".
void tellNoAccountSpecified(AccountContext& context);

}  // namespace kestril
