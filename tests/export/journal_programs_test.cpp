// The exported journal read by two programs no one here wrote, ledger and
// hledger (./run-tests installs both): it parses without a complaint, the
// checking account's balance is the account's, and every category account
// holds what the @Category report totals for that category, subcategories
// included, as reportTotals computes it apart from the exporter.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/export/export_fixture.h"
#include "tests/export/report_totals.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargeTransactions = 10000;

// "$-1234.56" or "0" as cents.
std::int64_t cents(std::string text) {
  // "$-1234.56" loses its dollar sign and commas first, so that the minus stands at the front;
  // 1234 * 100 + 56 is then returned as -123456.
  std::erase(text, '$');
  std::erase(text, ',');
  const bool negative = text.starts_with('-');
  // The sign comes off before the whole part is parsed: "-0.50" would otherwise parse as 0 and
  // lose its minus.
  if (negative) text.erase(0, 1);
  const std::size_t point = text.find('.');
  std::int64_t value = std::stoll(text.substr(0, point)) * 100;
  // The added zeros make a lone "5" after the point count as 50 cents; digits past the second are
  // cut, not rounded.
  if (point != std::string::npos) value += std::stoll((text.substr(point + 1) + "00").substr(0, 2));
  return negative ? -value : value;
}

using Balances = std::map<std::string, std::int64_t>;

// ledger: one "account<TAB>total" line per account, subaccounts included.
Balances ledgerBalances(const std::string& output) {
  Balances balances;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) balances[line.substr(0, tab)] = cents(line.substr(tab + 1));
  }
  return balances;
}

// hledger's CSV: "account","balance" lines after the heading.
Balances hledgerBalances(const std::string& output) {
  Balances balances;
  std::istringstream lines(output);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    const std::size_t split = line.find("\",\"");
    if (split == std::string::npos) continue;
    // In "Assets","$5.00" the separator is found at 7, so the name is the 6 characters from 1 and
    // the amount the 5 from 10, which gives 500. Looking for the closing quote from the end leaves
    // out anything after it, such as a carriage return.
    const std::string account = line.substr(1, split - 1);
    // The sum row is no account and would be an extra key when whole maps are compared.
    if (account != "total") balances[account] = cents(line.substr(split + 3, line.rfind('"') - split - 3));
  }
  return balances;
}

// One row per program. `read` has to parse just what `balanceArguments` make the program print, so
// the two change together.
struct JournalProgram {
  const char* name;
  std::vector<std::string> balanceArguments;  // after "-f JOURNAL"
  Balances (*read)(const std::string&);
  // Accounts it lists that hold no postings of their own.
  std::vector<std::string> parents;
};

const JournalProgram kPrograms[] = {
    {"ledger",
     {"balance", "--flat", "--empty", "--no-total", "--format", "%(account)\t%(display_total)\n"},
     ledgerBalances,
     {}},
    {"hledger",
     {"balance", "--tree", "--empty", "-O", "csv"},
     hledgerBalances,
     {"Assets", "Assets:Checking", "Expenses", "Income"}},
};

// GoogleTest finds this by the argument's namespace and uses it to show the parameter, which it
// would otherwise print as raw bytes.
void PrintTo(const JournalProgram& program, std::ostream* out) { *out << program.name; }

struct ExportedAccount {
  std::string name;
  fs::path journal;
  ReportTotals totals;
};

// The accounts, each exported once for the whole suite.
class JournalPrograms : public ::testing::TestWithParam<JournalProgram> {
 protected:
  // GoogleTest calls this once, before the first test of the suite, so the tests share these
  // exports and must leave them unchanged.
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    const fs::path profile = folder_->path() / "profile";
    makeSmallAccount(profile);
    makeLargeAccount(profile, "LARGE", kLargeTransactions);
    accounts_ = new std::vector<ExportedAccount>;
    // The small account has to come first: GiveEveryCategoryTheReportsTotal expects its nested
    // categories at index 0.
    for (const std::string name : {kSmallAccount, "LARGE"}) {
      const fs::path journal = folder_->path() / (name + ".journal");
      const CommandResult run = runExport(
          {"--profile", profile.string(), "--account", name, "--format", "ledger", "--output", journal.string()});
      ASSERT_EQ(run.exitCode, 0) << run.err;
      accounts_->push_back({name, journal, reportTotals(profile, name)});
    }
  }
  static void TearDownTestSuite() {
    delete accounts_;
    delete folder_;
  }
  void SetUp() override {
    // Skipping in SetUp keeps the test's body from running, and does so per program: one that is
    // absent does not stop the other's tests.
    if (!hostHasProgram(GetParam().name))
      GTEST_SKIP() << GetParam().name << " is not installed (./run-tests installs it)";
  }

  static CommandResult balances(const JournalProgram& program, const fs::path& journal) {
    std::vector<std::string> command{program.name, "-f", journal.string()};
    command.insert(command.end(), program.balanceArguments.begin(), program.balanceArguments.end());
    return runCommand(command);
  }

  static TempFolder* folder_;
  static std::vector<ExportedAccount>* accounts_;
};

TempFolder* JournalPrograms::folder_ = nullptr;
std::vector<ExportedAccount>* JournalPrograms::accounts_ = nullptr;

TEST_P(JournalPrograms, ReadTheJournalWithoutComplaint) {
  for (const ExportedAccount& account : *accounts_) {
    const CommandResult run = balances(GetParam(), account.journal);
    EXPECT_EQ(run.exitCode, 0) << account.name << ": " << run.err;
    EXPECT_EQ(run.err, "") << account.name;
  }
}

TEST_P(JournalPrograms, GiveTheCheckingAccountTheAccountsBalance) {
  for (const ExportedAccount& account : *accounts_) {
    const Balances found = GetParam().read(balances(GetParam(), account.journal).out);
    const std::string checking = "Assets:Checking:" + account.name;
    ASSERT_TRUE(found.contains(checking)) << account.name;
    EXPECT_EQ(found.at(checking), account.totals.accountBalance) << account.name;
  }
}

TEST_P(JournalPrograms, GiveEveryCategoryTheReportsTotal) {
  // Without these two checks, nearly empty totals could agree with a nearly empty journal and the
  // comparison below would prove little.
  EXPECT_GE(accounts_->at(0).totals.byAccount.size(), 9u);  // nested ones among them
  EXPECT_TRUE(accounts_->at(0).totals.byAccount.contains("Expenses:Auto:Gas"));
  for (const ExportedAccount& account : *accounts_) {
    Balances found = GetParam().read(balances(GetParam(), account.journal).out);
    // The totals have no entry for a bare section such as "Expenses", which hledger's tree lists.
    // With those gone the maps must match both ways: an account absent from either side fails, as
    // does a difference of one cent.
    for (const std::string& parent : GetParam().parents) found.erase(parent);
    EXPECT_EQ(found, account.totals.byAccount) << account.name;
  }
}

// The program's name becomes part of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Programs, JournalPrograms, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestril::test
