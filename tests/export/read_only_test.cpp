// Exporting changes nothing of the profile, whatever state the speedup
// file is in: a current one is used, a missing, stale or wrong one is
// rebuilt in memory, and the account's files keep every byte and their
// times of change.
#include <gtest/gtest.h>

#include <map>

#include "tests/export/export_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

// Every file and folder of `folder`: its bytes and its time of change.
std::map<std::string, std::string> folderState(const fs::path& folder) {
  std::map<std::string, std::string> state;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    const auto changed = std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count());
    state[name] = entry.is_directory() ? "folder " + changed : changed + " " + readFile(entry.path());
  }
  return state;
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
  const std::string text = readFile(file);
  return {text.begin(), text.end()};
}
void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  writeFile(file, std::string(bytes.begin(), bytes.end()));
}

constexpr std::size_t kEntrySize = 9;

struct SpeedupState {
  const char* name;
  void (*prepare)(const fs::path& speedupFile);
  const char* note;  // what standard error says, "" for nothing
};

void asMade(const fs::path&) {}
void removed(const fs::path& file) { fs::remove(file); }
void withAnotherStamp(const fs::path& file) {
  std::vector<std::uint8_t> bytes = bytesOf(file);
  bytes[0] ^= 0x01;
  writeBytes(file, bytes);
}
// The amount of the first entry (the opening balance) off by a cent.
void withAWrongAmount(const fs::path& file) {
  std::vector<std::uint8_t> bytes = bytesOf(file);
  bytes[kEntrySize + 2] ^= 0x01;
  writeBytes(file, bytes);
}

std::ostream& operator<<(std::ostream& out, const SpeedupState& state) { return out << state.name; }

const SpeedupState kStates[] = {
    {"current", asMade, ""},
    {"missing", removed, "SMALL.KIX is missing"},
    {"stale", withAnotherStamp, "SMALL.KIX is out of date"},
    {"wrong", withAWrongAmount, "SMALL.KIX does not agree with the data file"},
};

class ExportReadsOnly : public ::testing::TestWithParam<SpeedupState> {
 protected:
  ExportReadsOnly() { makeSmallAccount(profile()); }
  fs::path profile() const { return folder_.path() / "profile"; }
  CommandResult exportAs(const std::string& format) {
    return runExport({"--profile", profile().string(), "--account", kSmallAccount, "--format", format});
  }

 private:
  TempFolder folder_;
};

TEST_P(ExportReadsOnly, LeavesTheProfileAsItWasAndExportsTheSame) {
  std::map<std::string, std::string> asMadeOutput;
  for (const char* format : {"csv", "qif", "ledger"}) asMadeOutput[format] = exportAs(format).out;
  GetParam().prepare(accountFile(profile(), kSmallAccount, ".KIX"));
  const auto before = folderState(profile());
  for (const char* format : {"csv", "qif", "ledger"}) {
    const CommandResult run = exportAs(format);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, asMadeOutput[format]) << format;
    if (*GetParam().note == '\0')
      EXPECT_EQ(run.err, "");
    else
      EXPECT_NE(run.err.find(GetParam().note), std::string::npos) << run.err;
  }
  EXPECT_EQ(folderState(profile()), before);
}

INSTANTIATE_TEST_SUITE_P(SpeedupFiles, ExportReadsOnly, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

// A current speedup file gives the register's order, even where a rebuild
// would give another: two checks of one day swapped there stay swapped.
TEST(ExportOrder, IsTheCurrentSpeedupFilesOrder) {
  TempFolder folder;
  const fs::path profile = folder.path() / "profile";
  makeSmallAccount(profile);
  const fs::path speedup = accountFile(profile, kSmallAccount, ".KIX");
  std::vector<std::uint8_t> bytes = bytesOf(speedup);
  // Positions 2 and 3: the checks 100 and 101 of 5 January.
  std::swap_ranges(bytes.begin() + 2 * kEntrySize, bytes.begin() + 3 * kEntrySize, bytes.begin() + 3 * kEntrySize);
  writeBytes(speedup, bytes);
  const CommandResult run = runExport({"--profile", profile.string(), "--account", kSmallAccount, "--format", "csv"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(
      run.out.find("2026-01-05,101,\"Smith, \"\"Jo\"\" & Co.\",@Rent january,Rent,-120.00,reconciled,check,880.00\r\n"
                   "transaction,2026-01-05,100,Early Check,@Food,Food,-10.00,reconciled,check,870.00\r\n"),
      std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace kestril::test
