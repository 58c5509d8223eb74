#pragma once
// The command line of kestril-export:
//
//   kestril-export --profile DIR --account NAME [--from YYYY-MM-DD]
//                  [--to YYYY-MM-DD] --format csv|qif|ledger [--output FILE]
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tools/export/account_export.h"

namespace kestril {

inline constexpr std::string_view kExportUsage =
    "usage: kestril-export --profile DIR --account NAME [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
    "                      --format csv|qif|ledger [--output FILE]\n";

struct ExportOptions {
  std::string profile;   // host folder of the machine profile
  std::string basePath;  // DOS path of the account's files without extension
  ExportRequest request;
  std::optional<std::string> output;  // host file; standard output when none
};

// The options of `arguments` (the program name left out); nothing, with
// `error` saying what is wrong, for a bad command line. An account named
// without a directory is one of the data directory C:\KESTRIL.
[[nodiscard]] std::optional<ExportOptions> parseExportOptions(std::span<const std::string_view> arguments,
                                                              std::string& error);

}  // namespace kestril
