// What kestril-export does when it cannot do its work: a clear line on
// standard error, exit code 1 (2 for a bad command line), no output file
// left behind, and the profile as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/machine/machine.h"
#include "tests/export/export_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

using Bytes = std::string;

constexpr std::size_t kRecord = 96;
// Byte offsets within one record. The split and address fields hold record numbers, not file
// offsets; multiply by kRecord to reach the record they name.
constexpr std::size_t kPayee = 12, kSplitCount = 83, kFirstSplit = 85, kAddress = 87, kKind = 91;

// Reads a 16-bit number with its low byte first. The casts to uint8_t matter where char is signed:
// a byte such as 0x82 would otherwise extend its sign and spoil the high half.
std::uint16_t wordAt(const Bytes& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1])
                                                                               << 8);
}
void putWord(Bytes& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

// The offset of the transaction record whose payee starts with `payee`.
std::size_t transactionOf(const Bytes& file, std::string_view payee) {
  // The search begins at the second record and stops when less than a whole record is left. The
  // kind byte is tested too, so that the same bytes inside a split or address record do not match.
  // The first match in file order wins, which matters for "Mega Mart", the payee of two
  // transactions.
  for (std::size_t at = kRecord; at + kRecord <= file.size(); at += kRecord)
    if (file[at + kKind] == 1 && std::string_view(file).substr(at + kPayee, payee.size()) == payee) return at;
  throw std::runtime_error("no transaction of " + std::string(payee));
}

// One way to spoil a profile and the text it must lead to. `apply` is a plain function pointer, so
// the lambdas in the table cannot capture anything; what they need comes from the profile path.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& profile);
  const char* told;  // on standard error
};

// GoogleTest prints a parameter with this operator when a test fails.
std::ostream& operator<<(std::ostream& out, const Damage& damage) { return out << damage.name; }

// Changes the small account's data file.
template <typename Change>
void changeDataFile(const fs::path& profile, Change&& change) {
  // The whole file is read, changed in memory and written back, so a change may also alter its
  // length, as ShortDataFile does.
  const fs::path file = accountFile(profile, kSmallAccount, ".KCH");
  Bytes bytes = readFile(file);
  change(bytes);
  writeFile(file, bytes);
}

// Each entry is applied to a freshly made account. The record numbers in the expected texts (6, 7
// and 1) follow from the order in which makeSmallAccount enters things, so a new fixture entry
// before these can shift them.
const Damage kDamages[] = {
    {"WrongMagic", [](const fs::path& p) { changeDataFile(p, [](Bytes& b) { b[6] = 0; }); },
     "C:\\KESTRIL\\SMALL.KCH: Not a valid Kestril account."},
    {"ShortDataFile", [](const fs::path& p) { changeDataFile(p, [](Bytes& b) { b.resize(50); }); },
     "C:\\KESTRIL\\SMALL.KCH: Not a valid Kestril account."},
    {"SplitChainIntoAnAddressBlock",
     [](const fs::path& p) {
       changeDataFile(p, [](Bytes& b) {
         // The transaction names its first split record by number. For record 6 the kind byte lies
         // at 6 * 96 + 91 = 667; only that byte changes, and the link to the record stays intact.
         const std::size_t split = wordAt(b, transactionOf(b, "Mega Mart") + kFirstSplit);
         b[split * kRecord + kKind] = 2;
       });
     },
     "the transaction of 2026-01-08 to \"Mega Mart, Inc.\" (record 7) names record 6 as split lines, but it holds "
     "an address block"},
    {"SplitChainEndingEarly",
     [](const fs::path& p) {
       // The transaction really has three split lines. The chain has room for four, as the
       // expected text shows, so 5 is the smallest count that runs past its end.
       changeDataFile(p, [](Bytes& b) { putWord(b, transactionOf(b, "Mega Mart") + kSplitCount, 5); });
     },
     "the transaction of 2026-01-08 to \"Mega Mart, Inc.\" (record 7) has 5 split lines, but their chain ends after 4"},
    {"AddressOfAnotherTransaction",
     [](const fs::path& p) {
       // The payee is sought by its stored code page 437 bytes. This is the fixture's one
       // transaction with an address, and record 1 is a transaction, so the number is in range but
       // of the wrong kind.
       changeDataFile(p, [](Bytes& b) { putWord(b, transactionOf(b, "Caf\x82") + kAddress, 1); });
     },
     "names record 1 as an address block, but it holds a transaction"},
    {"DamagedMemorizedList",
     [](const fs::path& p) {
       const fs::path list = accountFile(p, kSmallAccount, ".KML");
       Bytes bytes = readFile(list);
       // Flipping a bit is sure to change the byte, whatever value it had.
       bytes[4 + 255 + 1] ^= 0x01;  // the first entry's header no longer matches its trailer
       writeFile(list, bytes);
     },
     "C:\\KESTRIL\\SMALL.KML: Memorized list file is damaged"},
    {"MissingMemorizedList", [](const fs::path& p) { fs::remove(accountFile(p, kSmallAccount, ".KML")); },
     "C:\\KESTRIL\\SMALL.KML: no such file"},
};

// Makes a small account of its own for each test, so damage done by one cannot reach another.
// folder_ is already constructed when the constructor body calls profile(). The class serves
// TEST_P and TEST_F alike; GetParam() may only be called in the TEST_P tests.
class ExportFailure : public ::testing::TestWithParam<Damage> {
 protected:
  ExportFailure() { makeSmallAccount(profile()); }
  fs::path profile() const { return folder_.path() / "profile"; }
  fs::path output() const { return folder_.path() / "export.out"; }
  // Exports the account (or `account`) as a journal into output().
  CommandResult exportAccount(const std::string& account = kSmallAccount) {
    return runExport(
        {"--profile", profile().string(), "--account", account, "--format", "ledger", "--output", output().string()});
  }
  void expectFailure(const CommandResult& run, const std::string& told) {
    EXPECT_EQ(run.exitCode, 1);
    // The prefix together with exactly one newline means the message is a single line; a second
    // message or a usage text would fail here.
    EXPECT_TRUE(run.err.starts_with("kestril-export: ") && std::count(run.err.begin(), run.err.end(), '\n') == 1)
        << run.err;
    EXPECT_NE(run.err.find(told), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(output()));
  }

 private:
  TempFolder folder_;
};

TEST_P(ExportFailure, TellsWhatIsDamaged) {
  GetParam().apply(profile());
  expectFailure(exportAccount(), GetParam().told);
}

// The name becomes part of the test's name, so each one in the table must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Damages, ExportFailure, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportFailure, TellsOfAMissingAccount) {
  expectFailure(exportAccount("NOPE"), "C:\\KESTRIL\\NOPE.KCH: no such file");
}

// Kestril holds an open account so that no other program writes it; the
// export must not read it while it may change.
TEST_F(ExportFailure, TellsOfAnAccountOpenInAnotherProgram) {
  MachineStart start{.profileFolder = profile().string(), .programPath = "C:\\KESTRIL\\K.PTA", .directory = "C:\\"};
  const std::unique_ptr<Machine> kestril = Machine::create(start, nullptr);
  // The file is held by a machine in this process while kestril-export runs as another process, so
  // the sharing must work between host processes. The hold has to last until the export has ended.
  const auto hold = kestril->dos().open("C:\\KESTRIL\\SMALL.KCH", OpenMode::ReadWrite, ShareMode::DenyWrite);
  ASSERT_TRUE(hold.ok());
  expectFailure(exportAccount(), "C:\\KESTRIL\\SMALL.KCH: in use by another program");
  (void)kestril->dos().close(hold.value);
  // The same export succeeds once the file is closed, which shows that the hold alone made it
  // fail.
  EXPECT_EQ(exportAccount().exitCode, 0);
}

TEST_F(ExportFailure, MakesNoProfileWhereThereIsNone) {
  const fs::path nowhere = profile().parent_path() / "nowhere";
  const CommandResult run = runExport({"--profile", nowhere.string(), "--account", kSmallAccount, "--format", "csv"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("is no machine profile"), std::string::npos) << run.err;
  // Looking for a profile must not create its folder as a side effect.
  EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(ExportFailure, ShowsTheUsageForABadCommandLine) {
  const CommandResult run = runExport({"--profile", profile().string(), "--account", kSmallAccount, "--format", "xml"});
  EXPECT_EQ(run.exitCode, 2);
  // The whole text is compared, so any change to the usage or to the list of formats has to be
  // made here as well.
  EXPECT_EQ(run.err,
            "kestril-export: unknown format xml (csv, qif or ledger)\n"
            "usage: kestril-export --profile DIR --account NAME [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
            "                      --format csv|qif|ledger [--output FILE]\n");
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace kestril::test
