// kestril-export: writes an account of a machine profile as CSV, QIF or a
// ledger journal, reading it without changing anything of the profile.
// See export_options.h for the command line and README.md for the formats.
#include <string_view>
#include <vector>

#include "tools/export/export_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return kestril::runExport(arguments);
}
