// The reminder's command line.
#include "duewatch/command_line.h"

#include <gtest/gtest.h>

namespace kestril::duewatch {
namespace {

using Kind = Invocation::Kind;

// The directories and the pause flag are compared for Run cases only; in the other rows they have
// no effect on the test.
struct CommandLineCase {
  std::vector<std::string> arguments;
  Kind kind;
  std::string programDirectory;
  std::vector<std::string> dataDirectories;
  bool pause;
};

// "/C=" has to come first, in either case, and with "=" rather than ":". After it, anything
// starting with "/P" asks for a pause, so "/Pause" works too, and arguments without a slash are
// collected as data directories in their order. Any other switch makes the whole line invalid,
// even after good arguments.
TEST(CommandLine, ArgumentsAsTheyAreRead) {
  const CommandLineCase cases[] = {
      {{}, Kind::Usage, "", {}, false},
      {{"/C=C:\\KESTRIL"}, Kind::Run, "C:\\KESTRIL", {}, false},
      {{"/c=C:\\KESTRIL"}, Kind::Run, "C:\\KESTRIL", {}, false},
      {{"/C=C:\\K", "/P"}, Kind::Run, "C:\\K", {}, true},
      {{"/C=C:\\K", "/p"}, Kind::Run, "C:\\K", {}, true},
      {{"/C=C:\\K", "/Pause"}, Kind::Run, "C:\\K", {}, true},
      {{"/C=C:\\K", "C:\\ONE", "/P", "D:"}, Kind::Run, "C:\\K", {"C:\\ONE", "D:"}, true},
      {{"/C="}, Kind::Run, "", {}, false},
      {{"/C:C:\\K"}, Kind::InvalidArgument, "", {}, false},
      {{"C:\\K"}, Kind::InvalidArgument, "", {}, false},
      {{"/P", "/C=C:\\K"}, Kind::InvalidArgument, "", {}, false},
      {{"/C=C:\\K", "/X"}, Kind::InvalidArgument, "C:\\K", {}, false},
      {{"/C=C:\\K", "C:\\ONE", "/X", "/P"}, Kind::InvalidArgument, "C:\\K", {"C:\\ONE"}, false},
      {{"/C=C:\\K", "/"}, Kind::InvalidArgument, "C:\\K", {}, false},
  };
  for (const auto& c : cases) {
    // Joined only to show in a failure message which command line was read.
    std::string typed;
    for (const auto& argument : c.arguments) typed += argument + " ";
    const Invocation invocation = readCommandLine(c.arguments);
    EXPECT_EQ(invocation.kind, c.kind) << typed;
    if (invocation.kind != Kind::Run) continue;
    EXPECT_EQ(invocation.programDirectory, c.programDirectory) << typed;
    EXPECT_EQ(invocation.dataDirectories, c.dataDirectories) << typed;
    EXPECT_EQ(invocation.pause, c.pause) << typed;
  }
}

// The colon must directly follow a single letter: "AB:" and a bare "A" name no drive. Case does
// not matter, and a path may follow.
TEST(CommandLine, FloppyDrivesAreAAndB) {
  EXPECT_TRUE(namesFloppyDrive("A:"));
  EXPECT_TRUE(namesFloppyDrive("b:\\DATA"));
  EXPECT_FALSE(namesFloppyDrive("C:\\DATA"));
  EXPECT_FALSE(namesFloppyDrive("\\DATA"));
  EXPECT_FALSE(namesFloppyDrive("A"));
  EXPECT_FALSE(namesFloppyDrive("AB:"));
}

}  // namespace
}  // namespace kestril::duewatch
