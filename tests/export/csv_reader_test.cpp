// The exported CSV read back with Python's csv module (csv_rows.py): as
// many transaction rows as the account has transactions, their amounts
// adding up to its balance, and every payee as it was.
#include <gtest/gtest.h>

#include "tests/export/export_fixture.h"
#include "tests/export/report_totals.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

std::string decimal(std::int64_t cents) {
  const std::int64_t magnitude = cents < 0 ? -cents : cents;
  // Adding 100 and cutting the first digit keeps a leading zero: 5 becomes "105" and then "05".
  // The sign is written separately, because -50 / 100 is 0 and would lose it, giving "0.50" for
  // "-0.50".
  const std::string hundredths = std::to_string(100 + magnitude % 100).substr(1);
  return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + hundredths;
}

class CsvReadBack : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so a host without Python reports these
    // tests as skipped, not as failed.
    if (!hostHasProgram("python3")) GTEST_SKIP() << "python3 is not installed";
  }
  // What csv_rows.py tells of the account exported as CSV.
  std::string readBack(const std::string& name) {
    const fs::path csv = folder_.path() / (name + ".csv");
    const CommandResult run =
        runExport({"--profile", profile().string(), "--account", name, "--format", "csv", "--output", csv.string()});
    // EXPECT and not ASSERT, since ASSERT can only be used in functions returning void. After a
    // failed export the reader still runs, and its own failure is reported too.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const CommandResult read = runCommand(
        {"python3", (fs::path(KESTRIL_SOURCE_DIR) / "tests" / "export" / "csv_rows.py").string(), csv.string()});
    EXPECT_EQ(read.exitCode, 0) << read.err;
    return read.out;
  }
  fs::path profile() const { return folder_.path() / "profile"; }

 private:
  TempFolder folder_;
};

TEST_F(CsvReadBack, HoldsEveryTransactionOfALargeAccountAndItsBalance) {
  makeLargeAccount(profile(), "LARGE", 10000);
  const ReportTotals account = reportTotals(profile(), "LARGE");
  const std::string told = readBack("LARGE");
  // The newline after the number makes the match end there: without it "transactions=1000" would
  // also be found in "transactions=10000".
  EXPECT_NE(told.find("transactions=" + std::to_string(account.transactions) + "\n"), std::string::npos)
      << told.substr(0, 200);
  EXPECT_NE(told.find("sum=" + decimal(account.accountBalance) + "\n"), std::string::npos) << told.substr(0, 200);
  EXPECT_NE(told.find("balance=" + decimal(account.accountBalance) + "\n"), std::string::npos) << told.substr(0, 200);
  EXPECT_NE(told.find("split lines add up=yes\n"), std::string::npos);
  // With no splits at all, the check that split lines add up would prove nothing.
  EXPECT_EQ(told.find("splits=0\n"), std::string::npos) << "the made account has splits";
}

TEST_F(CsvReadBack, KeepsPayeesWithCommasQuotesAndAccents) {
  makeSmallAccount(profile());
  const std::string told = readBack(kSmallAccount);
  // The twelve are the opening balance and the eleven entries of fixtureTransactions(), the five
  // splits are 3 + 2, and 1000.00 plus all entries is 2299.50. A change to the fixture changes
  // these figures.
  EXPECT_NE(told.find("transactions=12\nsplits=5\nsum=2299.50\nbalance=2299.50\nsplit lines add up=yes\n"),
            std::string::npos)
      << told;
  // The account stores the accented letters as code page 437 bytes, while these literals are in
  // the encoding of the source, so the conversion is tested as well.
  for (const char* payee : {"Smith, \"Jo\" & Co.", "Café Müller", "Mega Mart, Inc.", "Insurance, annual"})
    EXPECT_NE(told.find(std::string("payee=") + payee + "\n"), std::string::npos) << payee;
}

}  // namespace
}  // namespace kestril::test
