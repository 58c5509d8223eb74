// make-account: makes a realistic account on a machine profile, through
// the storage code, for tests, demos and benchmarks.
//
//   make-account --profile DIR --account NAME --transactions N [--seed S]
//
// The account NAME (a plain DOS file name of one to eight characters) is
// written into the data directory C:\KESTRIL of the profile, replacing an
// account of that name. The tool fails, as the register would refuse with
// "Memory Full", when the profile's machine cannot hold N transactions.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "tools/account_maker.h"

namespace {

constexpr const char* kUsage = "usage: make-account --profile DIR --account NAME --transactions N [--seed S]\n";
constexpr std::string_view kDataDirectory = "C:\\KESTRIL";
// The most transactions the data file's record numbers allow besides the
// opening balance; a machine's memory allows fewer.
constexpr unsigned long kMostTransactions = kestril::kLastRecordNumber - 1;

int usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

bool isPlainDosName(const std::string& name) {
  if (name.empty() || name.size() > 8) return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  return true;
}

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::optional<std::uint32_t> number(const std::string& text, unsigned long most) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value > most) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kestril;
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  if (argc % 2 == 0 || !options.contains("--profile") || !options.contains("--account") ||
      !options.contains("--transactions"))
    return usage();
  const std::string name = upperCase(options["--account"]);
  const auto transactions = number(options["--transactions"], kMostTransactions);
  const auto seed =
      options.contains("--seed") ? number(options["--seed"], UINT32_MAX) : std::optional<std::uint32_t>(1);
  if (!isPlainDosName(name) || !transactions || !seed || options.size() != (options.contains("--seed") ? 4u : 3u))
    return usage();

  auto tool = ToolMachine::start(options["--profile"]);
  if (!tool) {
    std::fprintf(stderr, "make-account: cannot use the profile %s\n", options["--profile"].c_str());
    return 1;
  }
  (void)tool->dos().makeDirectory(kDataDirectory);
  const std::string basePath = std::string(kDataDirectory) + "\\" + name;
  std::string error;
  if (!makeAccount(*tool, basePath, {.transactions = *transactions, .seed = *seed}, error)) {
    std::fprintf(stderr, "make-account: %s\n", error.c_str());
    return 1;
  }
  const AccountFileSizes sizes = accountFileSizes(*tool, basePath);
  std::printf("%s: %u transactions; %s.KCH %llu bytes, .KIX %llu bytes, .KML %llu bytes\n", basePath.c_str(),
              *transactions, name.c_str(), static_cast<unsigned long long>(sizes.dataFile),
              static_cast<unsigned long long>(sizes.speedupFile), static_cast<unsigned long long>(sizes.memorizedList));
  return 0;
}
