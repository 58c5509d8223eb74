// The progress line of a large export: on standard error while that is a
// terminal (here the one `script` gives it), and nothing otherwise.
#include <gtest/gtest.h>

#include "tests/export/export_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

TEST(ExportProgress, IsShownOnATerminalOnly) {
  if (!hostHasProgram("script")) GTEST_SKIP() << "script (util-linux) is not installed";
  TempFolder folder;
  const fs::path profile = folder.path() / "profile";
  makeLargeAccount(profile, "LARGE", 2500);
  const std::vector<std::string> options{"--profile", profile.string(),
                                         "--account", "LARGE",
                                         "--format",  "qif",
                                         "--output",  (folder.path() / "large.qif").string()};

  const CommandResult plain = runExport(options);
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(plain.err, "");

  std::string command = (binDir() / "kestril-export").string();
  for (const std::string& option : options) command += " '" + option + "'";
  const CommandResult onTerminal = runCommand({"script", "--quiet", "--return", "--command", command, "/dev/null"});
  EXPECT_EQ(onTerminal.exitCode, 0) << onTerminal.err;
  const std::string shown = onTerminal.out;
  EXPECT_NE(shown.find("\rkestril-export: 1000 of 2501 transactions\rkestril-export: 2000 of 2501 transactions\r"),
            std::string::npos)
      << shown;
  // Wiped at the end: blanks over the line, and the line's start again.
  EXPECT_TRUE(shown.ends_with(std::string(40, ' ') + "\r")) << shown;
}

}  // namespace
}  // namespace kestril::test
