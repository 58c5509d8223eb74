#pragma once
// Accounts to export, made through the storage code in a profile of the
// test's own, and runs of the built kestril-export (and of other host
// programs) with their output.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace kestril::test {

// The small account of the golden files, "C:\KESTRIL\SMALL": an opening
// balance, numbered checks (two of one day entered out of order), nested
// categories and a remainder of a group, splits (by line, and whole under
// the memo's category), a check to print with its address, cleared and
// reconciled items, a refund to an expense category, a category the list
// does not know, an item dated after the tests' day, and payees with
// commas, quotes and characters above 127.
inline constexpr const char* kSmallAccount = "SMALL";
void makeSmallAccount(const std::filesystem::path& profile);

// A made account of `transactions` in "C:\KESTRIL\NAME" (the account maker's).
void makeLargeAccount(const std::filesystem::path& profile, const std::string& name, std::size_t transactions);

// The host file of an account file of the profile: "SMALL", ".KIX".
std::filesystem::path accountFile(const std::filesystem::path& profile, const std::string& name,
                                  const std::string& extension);

struct CommandResult {
  int exitCode = -1;
  std::string out, err;
};

// Runs a host program with these arguments (no shell reads them), with
// its standard output and error caught.
CommandResult runCommand(const std::vector<std::string>& arguments);
// Runs the built kestril-export.
CommandResult runExport(const std::vector<std::string>& arguments);
// True when the host has `program` on its PATH.
bool hostHasProgram(const std::string& program);

}  // namespace kestril::test
