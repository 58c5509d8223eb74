// The monkey: random keys, texts, clicks, menu commands and desk
// accessories on an account, in runs that end as power cuts (or as the
// monkey chose to leave), all of a seed on one profile. No run may crash,
// hang, trip a sanitizer or show an internal error, and the account files
// must still open with a consistent index afterwards.
//
// CI runs a few seeds briefly. By hand, more and longer:
//   KESTRIL_MONKEY_SEEDS=50 KESTRIL_MONKEY_EVENTS=5000 acceptance_tests --gtest_filter='*Monkey*'
// and KESTRIL_MONKEY_FIRST_SEED=S starts at seed S.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/acceptance/account_check.h"
#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/monkey_script.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

constexpr int kEventsBetweenSnapshots = 50;
constexpr int kSnapshotsPerRun = 5;
// Far more than a run takes under the sanitizers: a run still going then hangs.
constexpr int kRunTimeLimitSeconds = 120;
constexpr std::size_t kReportLength = 12000;

std::uint32_t setting(const char* name, std::uint32_t otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10)) : otherwise;
}

std::vector<std::uint32_t> seeds() {
  const std::uint32_t first = setting("KESTRIL_MONKEY_FIRST_SEED", 1);
  std::vector<std::uint32_t> all;
  for (std::uint32_t i = 0; i < setting("KESTRIL_MONKEY_SEEDS", 6); ++i) all.push_back(first + i);
  return all;
}

// What a run must not show: a sanitizer's report, an internal error.
constexpr const char* kAlarms[] = {"AddressSanitizer", "LeakSanitizer", "runtime error:", "Internal Error"};

std::optional<std::size_t> alarmAt(const std::string& output) {
  std::optional<std::size_t> first;
  for (const char* alarm : kAlarms)
    if (const std::size_t at = output.find(alarm); at != std::string::npos) first = std::min(first.value_or(at), at);
  return first;
}

// The first alarm with what follows it, else the end of the output.
std::string report(const std::string& output) {
  const std::size_t tail = output.size() - std::min(output.size(), kReportLength);
  const std::size_t from = alarmAt(output).value_or(tail);
  return output.substr(from > 1000 ? from - 1000 : 0, kReportLength);
}

class Monkey : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Monkey, NothingCrashesHangsOrDamagesTheAccount) {
  const std::uint32_t seed = GetParam();
  const int events = static_cast<int>(setting("KESTRIL_MONKEY_EVENTS", 600));
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  ASSERT_TRUE(makeAccount(profile, "HOME", 20));
  MonkeyScript monkey(seed);
  // A run that the monkey ends early delivers fewer events: the snapshots
  // taken count them. Runs that leave at once still end the loop.
  int delivered = 0;
  for (int run = 1; delivered < events && run <= 2 * events / kEventsBetweenSnapshots; ++run) {
    // Each run starts on the account, past the welcome box of a first run.
    std::string script = "key Enter\n" + kOpenByMenu + "type home\nkey Enter\n";
    for (int snapshot = 0; snapshot < kSnapshotsPerRun; ++snapshot)
      script += monkey.events(kEventsBetweenSnapshots) + "snap\n";
    const RunResult result = runHeadless(profile, script, {}, binDir(), kRunTimeLimitSeconds);
    const std::string where = "seed " + std::to_string(seed) + ", run " + std::to_string(run) + "\n";
    ASSERT_FALSE(result.timedOut) << where << "hangs\n" << report(result.output);
    ASSERT_FALSE(alarmAt(result.output)) << where << report(result.output);
    ASSERT_TRUE(result.exitCode == 0 || result.exitCode == 3) << where << "exit code " << result.exitCode << "\n"
                                                              << report(result.output);
    delivered += static_cast<int>(result.screens.size()) * kEventsBetweenSnapshots;
  }
  for (const std::string& problem : accountProblems(profile)) ADD_FAILURE() << "seed " << seed << ": " << problem;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<std::uint32_t>& seed) {
                           return "seed" + std::to_string(seed.param);
                         });

}  // namespace
}  // namespace kestril::test
