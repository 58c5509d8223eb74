// The commands the register carries out from the Edit, Search and Quick
// Entry menus: those still to come say so, none does nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

TEST(RegisterCommands, CommandsStillToComeSayTheyAreNotAvailableYet) {
  TempFolder folder;
  const struct {
    const char* keys;  // the shortcut, or the way through the Quick Entry menu
    const char* message;
  } cases[] = {
      {"key Ctrl+F\n", "Find is not available yet."},
      {"key Ctrl+G\n", "Go to Date is not available yet."},
      {"key Ctrl+S\n", "Split Transaction is not available yet."},
      // Quick Entry / Recall @Category...
      {"key F10\nkey Right\nkey Right\nkey Right\nkey Down\nkey Down\nkey Enter\n",
       "Recall @Category is not available yet."},
  };
  std::string script = kSetUpHome + "key Ctrl+R\n";
  for (const auto& c : cases) script += std::string(c.keys) + "snap\nkey Enter\n";
  const RunResult run = runHeadless(folder.path() / "machine", script + "key Esc\n" + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), std::size(cases)) << run.output;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_NE(lineWith(run.screens[i], cases[i].message), "") << cases[i].message << "\n" << run.output;
}

}  // namespace
}  // namespace kestril::test
