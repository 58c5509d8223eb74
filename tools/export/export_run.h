#pragma once
// One run of kestril-export: the account read without changing anything
// of the profile, and written in the format asked for.
#include <string_view>
#include <vector>

namespace kestril {

// Exit codes: 0 done, 1 the export failed (the profile or the account
// cannot be read, the account is damaged, the output cannot be written),
// 2 a bad command line. Problems go to standard error.
inline constexpr int kExportDone = 0;
inline constexpr int kExportFailed = 1;
inline constexpr int kExportBadOptions = 2;

[[nodiscard]] int runExport(const std::vector<std::string_view>& arguments);

}  // namespace kestril
