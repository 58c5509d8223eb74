// Which data directory the loading rules settle on.
#include <gtest/gtest.h>

#include <string>

#include "storage/settings_file.h"

namespace kestril {
namespace {

// One row holds the arguments of applyDataDirectoryRules and the directory expected afterwards. In
// first-run rows fileWasValid is false and fromFile holds nothing of use.
struct RuleCase {
  const char* what;
  bool fileWasValid;
  const char* fromFile;  // the data directory the file held
  const char* programDirectory;
  const char* startupDirectory;
  int floppyCount;
  const char* expected;
};

const RuleCase kCases[] = {
    {"valid floppy install keeps its directory", true, "A:\\DATA", "A:\\", "A:", 2, "A:\\DATA"},
    {"B on a one-floppy machine becomes A", true, "B:\\", "A:\\", "A:", 1, "A:\\"},
    {"lower-case b as well", true, "b:\\", "A:\\", "B:", 1, "A:\\"},
    {"B stays on a two-floppy machine", true, "B:\\", "A:\\", "A:", 2, "B:\\"},
    {"first run on floppies uses the other drive", false, "", "A:\\", "A:", 2, "B:\\"},
    {"the other drive of B is A", false, "", "B:\\", "B:", 2, "A:\\"},
    {"one floppy: the program directory", false, "", "A:\\", "A:", 1, "A:\\"},
    {"hard disk: the startup directory, whatever the file said", true, "C:\\OLD", "C:\\KESTRIL\\", "C:\\HOME", 2,
     "C:\\HOME"},
    {"hard disk first run: the startup directory", false, "", "C:\\KESTRIL\\", "C:\\KESTRIL", 2, "C:\\KESTRIL"},
    {"program on a floppy, started from C", true, "A:\\", "A:\\", "C:\\WORK", 2, "C:\\WORK"},
    {"program on C, started from A", true, "C:\\DATA", "C:\\KESTRIL\\", "A:", 2, "A:"},
    {"an unreadable startup directory is its drive", true, "C:\\DATA", "C:\\KESTRIL\\", "D:", 0, "D:"},
};

TEST(DataDirectoryRules, SettleOnTheRightDirectory) {
  for (const RuleCase& c : kCases) {
    SettingsBlock settings = defaultSettings();
    // Set even when the file was not valid, so the rules alone decide whether it is used.
    settings.dataDirectory = c.fromFile;
    applyDataDirectoryRules(settings, {c.programDirectory, c.startupDirectory, c.floppyCount}, c.fileWasValid);
    EXPECT_EQ(settings.dataDirectory, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace kestril
