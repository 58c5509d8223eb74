/*
 * Turns the command line into an ExportOptions in two passes. The first sorts the arguments into
 * option and value pairs, refusing unknown, valueless and repeated options; the second checks that
 * the required ones are there and converts the values. The first problem met ends the parse with
 * its message in `error`, so a result that is returned has passed all the checks.
 */
#include "tools/export/export_options.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace kestril {

namespace {

constexpr std::string_view kDataDirectory = "C:\\KESTRIL\\";
constexpr std::string_view kKnownOptions[] = {"--profile", "--account", "--from", "--to", "--format", "--output"};
constexpr std::size_t kLongestBaseName = 8;

std::string upperCase(std::string_view text) {
  std::string upper(text);
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char above 127 may be.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// "YYYY-MM-DD", a real day the data file can hold.
std::optional<PackedDate> isoDay(std::string_view text) {
  // The length is checked before the dashes are looked at, and it keeps the fixed positions used
  // below inside the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int parts[3] = {};
  const std::size_t starts[3] = {0, 5, 8}, widths[3] = {4, 2, 2};
  for (int i = 0; i < 3; ++i)
    for (std::size_t at = starts[i]; at < starts[i] + widths[i]; ++at) {
      if (!std::isdigit(static_cast<unsigned char>(text[at]))) return std::nullopt;
      // Builds the number digit by digit: "2026" goes through 2, 20, 202 and 2026.
      parts[i] = parts[i] * 10 + (text[at] - '0');
    }
  // Digits alone do not make a day: "2026-02-30" gets this far and is refused here. The year has
  // to be in range before the date is packed.
  if (parts[0] < kBaseYear || parts[0] > kLastPackedYear || !is_valid_calendar_date(parts[0], parts[1], parts[2]))
    return std::nullopt;
  return make_packed_date(parts[0], parts[1], parts[2]);
}

}  // namespace

std::optional<ExportOptions> parseExportOptions(std::span<const std::string_view> arguments, std::string& error) {
  // Keys and values are views into `arguments`; what the result keeps is copied into strings.
  std::map<std::string_view, std::string_view> given;
  // Arguments are taken strictly in pairs, so a value may look like an option: in "--profile
  // --account HOME" the profile is "--account", and "HOME" is then refused as an unknown option.
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string_view option = arguments[i];
    if (std::find(std::begin(kKnownOptions), std::end(kKnownOptions), option) == std::end(kKnownOptions)) {
      error = "unknown option " + std::string(option);
      return std::nullopt;
    }
    if (i + 1 == arguments.size()) {
      error = std::string(option) + " needs a value";
      return std::nullopt;
    }
    if (!given.emplace(option, arguments[i + 1]).second) {
      error = std::string(option) + " is given twice";
      return std::nullopt;
    }
  }
  for (std::string_view required : {"--profile", "--account", "--format"})
    if (!given.contains(required)) {
      error = std::string(required) + " is missing";
      return std::nullopt;
    }

  ExportOptions options;
  options.profile = given["--profile"];
  const std::string account = upperCase(given["--account"]);
  // When nothing is found, npos + 1 wraps to 0. For "D:\BOOKS\HOME" the last separator is at 8, so
  // the name starts at 9.
  const std::size_t nameStart = account.find_last_of("\\:") + 1;  // 0 when there is no directory
  options.request.accountName = account.substr(nameStart);
  options.basePath = nameStart == 0 ? std::string(kDataDirectory) + account : account;
  // A path ending in a separator leaves an empty name. A dot is refused because basePath must come
  // without an extension.
  if (options.request.accountName.empty() || options.request.accountName.size() > kLongestBaseName ||
      options.request.accountName.find_first_of(". ") != std::string::npos) {
    error = "not an account name: " + std::string(given["--account"]);
    return std::nullopt;
  }
  const auto format = findExportFormat(given["--format"]);
  if (!format) {
    error = "unknown format " + std::string(given["--format"]) + " (csv, qif or ledger)";
    return std::nullopt;
  }
  options.request.format = *format;
  // Each date is written through its pointer straight into the request; an option not given leaves
  // the request's own default in place.
  for (auto [name, date] : {std::pair{"--from", &options.request.from}, std::pair{"--to", &options.request.to}}) {
    if (!given.contains(name)) continue;
    const auto day = isoDay(given[name]);
    if (!day) {
      error = std::string(name) + " needs a date YYYY-MM-DD from 1900 to 2027: " + std::string(given[name]);
      return std::nullopt;
    }
    *date = *day;
  }
  if (options.request.from > options.request.to) {
    error = "--from is after --to";
    return std::nullopt;
  }
  if (given.contains("--output")) options.output = std::string(given["--output"]);
  return options;
}

}  // namespace kestril
