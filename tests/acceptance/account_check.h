#pragma once
// Whether the accounts a run left on a profile are sound: each opens, and
// its speedup index (as read, or as rebuilt when the run left it stale)
// holds every transaction of the data file once, in date order, with the
// record's amount, date and flags, and the file's balance.
#include <filesystem>
#include <string>
#include <vector>

namespace kestril::test {

// One line per problem, naming the account; empty when all is well. Looks
// at every account data file (".KCH") on drive C: of the profile.
std::vector<std::string> accountProblems(const std::filesystem::path& profile);

}  // namespace kestril::test
