// F1 in the running program, with the K.HLP the build packs from help/.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The lines the help window shows first for help/NN.txt, as they read on
// the screen: without the centring "^" and the emphasis "|", blank lines
// and lines with a grave accent (drawn as another character) left out.
std::vector<std::string> firstPageOfHelp(const std::string& number) {
  std::istringstream source(readFile(std::filesystem::path(KESTRIL_SOURCE_DIR) / "help" / (number + ".txt")));
  std::string header;
  std::getline(source, header);
  int visible = 0, width = 0;
  EXPECT_EQ(std::sscanf(header.c_str(), "lines %d width %d", &visible, &width), 2) << header;
  std::vector<std::string> shown;
  std::string line;
  for (int i = 0; i < visible && std::getline(source, line); ++i) {
    if (!line.empty() && line[0] == '^') line.erase(0, 1);
    std::erase(line, '|');
    line = trimmed(line);
    if (!line.empty() && line.find('`') == std::string::npos) shown.push_back(line);
  }
  return shown;
}

TEST(HelpKeys, F1ShowsTheHelpOfTheActiveWindow) {
  TempFolder folder;
  // Past the welcome box: F1 at the bare desktop, then in Set Up Bank Account.
  const RunResult run = runHeadless(folder.path() / "machine",
                                    "key Enter\nkey F1\nsnap\nkey Esc\nclick 2 0\nclick 3 2\nkey F1\nsnap\n"
                                    "key Esc\nsnap\nkey Esc\nkey Esc\nkey Alt+Y\n");
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;

  EXPECT_TRUE(screenContains(run.screens[0], " Help ")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "No help available here.")) << run.output;

  const auto& help = run.screens[1];
  for (const char* part : {"Kestril Help", "Next", "Prev", "Cancel"})
    EXPECT_TRUE(screenContains(help, part)) << part << "\n" << run.output;
  const std::vector<std::string> page = firstPageOfHelp("06");
  ASSERT_FALSE(page.empty());
  for (const std::string& line : page) EXPECT_TRUE(screenContains(help, line)) << line << "\n" << run.output;

  // Esc closes help and leaves the dialog as it was.
  EXPECT_FALSE(screenContains(run.screens[2], "Kestril Help")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[2], "Name for this bank account:")) << run.output;
}

TEST(HelpFile, ADriveThatCannotBeReadIsNamedNotTheFile) {
  TempFolder folder;
  const std::filesystem::path profile = folder.path() / "machine";
  ASSERT_EQ(runHeadless(profile, "").exitCode, 3);  // makes the profile
  writeFile(profile / "machine.ini", readFile(profile / "machine.ini") + "\n[faults]\nunreadable = C\n");
  const RunResult run = runHeadless(profile, "snap\nkey Esc\nsnap\n");
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Disk unreadable or not formatted.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Could not read the help file from drive C:.")) << run.output;
  EXPECT_EQ(run.output.find("Help file damaged."), std::string::npos) << run.output;
}

}  // namespace
}  // namespace kestril::test
