// The headless script's disk lines: a disk the machine cannot take is a bad
// script line, as any other is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

TEST(ScriptLines, ADiskTheMachineCannotTakeEndsTheRunWithItsLineNumber) {
  const struct {
    std::string line;
    std::string fault;
  } cases[] = {
      {"disk A: ../x", "a disk name has letters, digits, \"-\" and \"_\" only, at most 32"},
      {"disk A: my disk", "a disk name has letters, digits, \"-\" and \"_\" only, at most 32"},
      {"disk Z: DATA1", "no floppy drive Z: on this machine"},
      {"disk c: DATA1", "no floppy drive C: on this machine"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::filesystem::path profile = folder.path() / "machine";
    const RunResult run = runHeadless(profile, "key Enter\n# the disk\n" + c.line + "\nsnap\n");
    EXPECT_EQ(run.exitCode, 2) << c.line << "\n" << run.output;
    EXPECT_NE(run.output.find("script line 3: " + c.fault + ": " + c.line + "\n"), std::string::npos) << c.line << "\n"
                                                                                                      << run.output;
    EXPECT_TRUE(run.screens.empty()) << c.line << ": the run went on\n" << run.output;
    // Taken as a path from the disks folder, "../x" would land at x in the profile itself.
    EXPECT_FALSE(std::filesystem::exists(profile / "x")) << c.line;
    EXPECT_FALSE(std::filesystem::exists(profile / "disks" / "DATA1")) << c.line;
  }
}

// The lower-case drive letter is accepted. The script stops without leaving the program, which
// gives exit code 3, not the 2 of a bad line.
TEST(ScriptLines, AGoodDiskLineInsertsTheDiskAndGoesOn) {
  TempFolder folder;
  const std::filesystem::path profile = folder.path() / "machine";
  const RunResult run = runHeadless(profile, "key Enter\ndisk b: DATA1\nsnap\n");
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_EQ(run.screens.size(), 1u) << run.output;
  // Nothing else in the test makes DATA1, so inserting an unknown disk creates its folder, and
  // machine.ini records it.
  EXPECT_TRUE(std::filesystem::is_directory(profile / "disks" / "DATA1"));
  EXPECT_NE(readFile(profile / "machine.ini").find("disk = DATA1"), std::string::npos);
}

}  // namespace
}  // namespace kestril::test
