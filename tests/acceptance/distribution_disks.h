#pragma once
// Profiles with the distribution disks the build makes, and runs that
// answer what the installer shows as a user would.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_support.h"

namespace kestril::test {

// A fresh profile with the build's disks KESTRIL1, KESTRIL2 and KESTRIL
// (their descriptions with them) in its disks folder and the machine.ini
// keys changed; its C: as a fresh profile has it.
std::filesystem::path freshProfileWithDistributionDisks(
    const TempFolder& folder, const std::vector<std::pair<std::string, std::string>>& keys = {});

// The same with a C: far larger still, for a sanitizer build's programs
// several times over.
std::filesystem::path profileWithDistributionDisks(const TempFolder& folder,
                                                   const std::vector<std::pair<std::string, std::string>>& keys = {});

// The program disks with the host's programs on them replaced by small
// files of their own: the floppy installations copy them with few disk
// changes, and nothing runs them. K.PTA becomes 300,000 bytes, more than a
// copy buffer holds.
void useSmallProgramDisks(const std::filesystem::path& profile);
std::string smallProgram(const std::string& name);

// The machine has drive A: as its only floppy drive.
void removeDriveB(const std::filesystem::path& profile);

// A reply to a screen that shows `shown`, given at most `times` times
// (-1: always).
struct ScreenAnswer {
  std::string shown;
  std::string reply;  // script lines
  int times = -1;
};

struct AnsweredRun {
  std::vector<std::vector<std::string>> screens;  // every screen answered, in order
  int exitCode = -1;
  std::string output;
  bool showed(const std::string& text) const;
  int timesShown(const std::string& text) const;
};

// Runs the machine with `arguments`, answering each screen with the first
// answer whose text it shows, until the run ends or shows a screen no
// answer fits.
AnsweredRun answerScreens(const std::filesystem::path& profile, const std::vector<std::string>& arguments,
                          std::vector<ScreenAnswer> answers);

}  // namespace kestril::test
