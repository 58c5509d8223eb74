/*
 * Holds the table that ties a format's name to the function making its writer; a further format
 * needs an entry here to be found by name.
 */
#include <algorithm>

#include "tools/export/export_writer.h"

namespace kestril {

namespace {

constexpr ExportFormat kFormats[] = {
    {"csv", makeCsvWriter},
    {"qif", makeQifWriter},
    {"ledger", makeLedgerWriter},
};

}  // namespace

std::span<const ExportFormat> exportFormats() { return kFormats; }

// The comparison is exact: "CSV" finds nothing.
std::optional<ExportFormat> findExportFormat(std::string_view name) {
  const auto found = std::find_if(std::begin(kFormats), std::end(kFormats),
                                  [&](const ExportFormat& format) { return format.name == name; });
  if (found == std::end(kFormats)) return std::nullopt;
  return *found;
}

}  // namespace kestril
