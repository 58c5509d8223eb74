// The three formats of the small account, compared with the golden files
// in tests/export/golden (KESTRIL_UPDATE_GOLDEN=1 writes them afresh).
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/export/export_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
  const char* golden;
  std::vector<std::string> options;
};

std::ostream& operator<<(std::ostream& out, const GoldenCase& c) { return out << c.golden; }

const GoldenCase kCases[] = {
    {"small.csv", {"--format", "csv"}},
    {"small.qif", {"--format", "qif"}},
    {"small.journal", {"--format", "ledger"}},
    // A range that leaves transactions before it: the journal starts with
    // their balance, the CSV's balances go on from it.
    {"small-range.journal", {"--format", "ledger", "--from", "2026-01-08", "--to", "2026-01-12"}},
    {"small-range.csv", {"--format", "csv", "--from", "2026-01-08", "--to", "2026-01-12"}},
};

fs::path goldenFile(const char* name) { return fs::path(KESTRIL_SOURCE_DIR) / "tests" / "export" / "golden" / name; }

class SmallAccountExport : public ::testing::TestWithParam<GoldenCase> {
 protected:
  SmallAccountExport() { makeSmallAccount(profile()); }
  fs::path profile() const { return folder_.path() / "profile"; }
  std::vector<std::string> arguments(std::vector<std::string> more) const {
    std::vector<std::string> all{"--profile", profile().string(), "--account", kSmallAccount};
    all.insert(all.end(), more.begin(), more.end());
    return all;
  }

 private:
  TempFolder folder_;
};

TEST_P(SmallAccountExport, MatchesItsGoldenFile) {
  const CommandResult run = runExport(arguments(GetParam().options));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  if (std::getenv("KESTRIL_UPDATE_GOLDEN")) writeFile(goldenFile(GetParam().golden), run.out);
  EXPECT_EQ(run.out, readFile(goldenFile(GetParam().golden)));
}

TEST_P(SmallAccountExport, WritesTheSameIntoAnOutputFile) {
  const fs::path output = profile().parent_path() / "export.out";
  std::vector<std::string> options = GetParam().options;
  options.insert(options.end(), {"--output", output.string()});
  const CommandResult run = runExport(arguments(options));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(readFile(output), readFile(goldenFile(GetParam().golden)));
}

// Without its speedup file the account is exported in the same order,
// rebuilt in memory; standard error says so.
TEST_P(SmallAccountExport, IsTheSameWithTheSpeedupFileRebuiltInMemory) {
  fs::remove(accountFile(profile(), kSmallAccount, ".KIX"));
  const CommandResult run = runExport(arguments(GetParam().options));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, readFile(goldenFile(GetParam().golden)));
  EXPECT_NE(run.err.find("SMALL.KIX is missing; the register order is rebuilt in memory (nothing is written)"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(accountFile(profile(), kSmallAccount, ".KIX")));
}

INSTANTIATE_TEST_SUITE_P(Formats, SmallAccountExport, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace kestril::test
