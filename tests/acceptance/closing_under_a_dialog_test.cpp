// A desk accessory or a command that closes every window, chosen while a
// message box of the register's date check is up, waits for the box: the
// check is still running under it. Once the box is answered it closes the
// register and goes ahead.
#include <gtest/gtest.h>

#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

struct Request {
  const char* name;
  const char* keys;   // chosen while the box is up
  const char* after;  // what shows once the box is answered
};

const Request kRequests[] = {
    {"the Setup accessory", "key F9\nkey Enter\n", "Printer driver:"},
    {"the Calculator", "key F9\nkey Down\nkey Enter\n", "Esc leaves"},
    {"File / Open", "key F10\nkey Down\nkey Enter\n", "Select Bank Account to Open"},
    {"Activities / Write Checks", "key F10\nkey Left\nkey Enter\n", "PAY TO THE"},
};

TEST(ClosingUnderADialog, WaitsUntilTheDateMessageIsAnswered) {
  for (const Request& request : kRequests) {
    SCOPED_TRACE(request.name);
    TempFolder folder;
    const auto profile = folder.path() / "machine";
    ASSERT_TRUE(makeAccount(profile, "HOME", 20));
    // An impossible date in the new line, Tab: "Invalid Date"; the request;
    // then Esc answers the box.
    const std::string script = "key Enter\n" + kOpenByMenu + "type HOME\nkey Enter\ntype 1399\nkey Tab\n" +
                               request.keys + "snap\nkey Esc\nsnap\n";
    const RunResult run = runHeadless(profile, script);
    ASSERT_EQ(run.exitCode, 3) << run.output;
    ASSERT_EQ(run.screens.size(), 2u) << run.output;
    EXPECT_NE(lineWith(run.screens[0], "Invalid Date"), "") << run.output;
    EXPECT_EQ(lineWith(run.screens[0], request.after), "") << run.output;
    EXPECT_NE(lineWith(run.screens[1], request.after), "") << run.lastScreen();
    EXPECT_EQ(lineWith(run.screens[1], "Invalid Date"), "") << run.lastScreen();
    EXPECT_EQ(lineWith(run.screens[1], "PAYEE/MEMO"), "") << "the register closed\n" << run.lastScreen();
  }
}

}  // namespace
}  // namespace kestril::test
