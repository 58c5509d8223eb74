// File / Print... with the register open: the register's listing, or,
// while it reconciles, the reconciliation report; each printed to a file.
#include <gtest/gtest.h>

#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

TEST(PrintMenu, PrintsTheRegisterOrWhileReconcilingTheReport) {
  const struct {
    const char* name;
    std::string before;  // with the register open
    std::string dialog;  // after "Print To"
    const char* file;
    const char* heading;
  } cases[] = {
      {"register", "", "key Enter\n", "C:\\REG.TXT", "Check Register"},
      {"report", kReconcile + "type 1098.45\nkey Enter\n", "", "C:\\RECON.TXT", "RECONCILIATION REPORT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto profile = folder.path() / "machine";
    const RunResult run = runHeadless(profile, kHomeWithTwoItems + c.before + kPrintByMenu + printToFile(c.file) +
                                                   c.dialog + "key Esc\n" + kExitByMenu);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string printed = readFile(profile / "C" / (std::string(c.file).substr(3)));
    EXPECT_NE(printed.find(c.heading), std::string::npos) << printed;
    EXPECT_NE(printed.find("HOME"), std::string::npos) << printed;
    for (const char* payee : {"Grocer", "Salary"})
      EXPECT_NE(printed.find(payee), std::string::npos) << payee << "\n" << printed;
  }
}

}  // namespace
}  // namespace kestril::test
