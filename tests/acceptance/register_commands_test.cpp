// The commands the register carries out from the Edit, Search and Quick
// Entry menus: each opens its dialog, those still to come say so, none does
// nothing.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

struct CommandCase {
  const char* keys;  // the shortcut, or the way through the Quick Entry menu
  const char* message;
};

// Each shortcut in the register, a snapshot, then `close` to end what it opened.
void expectEachShows(std::span<const CommandCase> cases, const std::string& close) {
  TempFolder folder;
  std::string script = kSetUpHome + "key Ctrl+R\n";
  for (const auto& c : cases) script += std::string(c.keys) + "snap\n" + close;
  const RunResult run = runHeadless(folder.path() / "machine", script + "key Esc\n" + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), cases.size()) << run.output;
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_NE(lineWith(run.screens[i], cases[i].message), "") << cases[i].message << "\n" << run.output;
}

TEST(RegisterCommands, SearchAndSplitCommandsOpenTheirDialogs) {
  const CommandCase cases[] = {
      {"key Ctrl+F\n", "Transaction to Find"},
      {"key Ctrl+G\n", "Go to Date"},
      {"key Ctrl+S\n", "Split Transaction"},
      {"key Ctrl+L\n", "Memorize @Category"},
  };
  expectEachShows(cases, "key Esc\n");
}

TEST(RegisterCommands, QuickEntryCommandsOpenTheirListsOrSayTheListIsEmpty) {
  const CommandCase cases[] = {
      {"key Ctrl+T\n", "Memorized list is empty."},
      {"key Ctrl+M\n", "Transaction Empty"},
      // Quick Entry / Execute Transaction Group... and Set Up Transaction Group...
      {"key F10\nkey Right\nkey Right\nkey Right\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n",
       "Select Transaction Group to Execute"},
      {"key F10\nkey Right\nkey Right\nkey Right\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n",
       "Select Transaction Group to Modify"},
  };
  expectEachShows(cases, "key Esc\n");
}

}  // namespace
}  // namespace kestril::test
