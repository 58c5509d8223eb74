/*
 * Builds machine profiles holding the build's disks and drives runs on them screen by screen. A
 * profile is made first, then its machine.ini and disks are edited in place, so these edits belong
 * before the run that is to see them. The answering loop records what each screen showed, and the
 * result is queried afterwards.
 */
#include "tests/acceptance/distribution_disks.h"

#include <gtest/gtest.h>

#include "tests/support/live_run.h"

namespace kestril::test {

namespace fs = std::filesystem;

namespace {

// The build's disks, beside its programs folder.
fs::path builtDisks() { return binDir().parent_path() / "disks"; }

}  // namespace

fs::path freshProfileWithDistributionDisks(const TempFolder& folder,
                                           const std::vector<std::pair<std::string, std::string>>& keys) {
  const fs::path profile = folder.path() / "machine";
  // EXPECT, since gtest's ASSERT macros need a function returning void.
  EXPECT_EQ(runHeadless(profile, "").exitCode, 3);  // makes the profile
  // Links stay links in the copy, which is how useSmallProgramDisks later tells the programs from
  // the other files.
  fs::copy(builtDisks(), profile / "disks", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  std::string ini = readFile(profile / "machine.ini");
  for (const auto& [key, value] : keys) setMachineKey(ini, key, value);
  writeFile(profile / "machine.ini", ini);
  return profile;
}

fs::path profileWithDistributionDisks(const TempFolder& folder,
                                      const std::vector<std::pair<std::string, std::string>>& keys) {
  const fs::path profile = freshProfileWithDistributionDisks(folder, keys);
  std::string ini = readFile(profile / "machine.ini");
  // The host's programs are far larger than real ones, a sanitizer build's more so.
  const auto driveC = ini.find("\n[drive C]");
  // The search starts at drive C's heading, so an earlier drive's capacity is left alone; the + 1
  // steps over the newline, which stays.
  const auto capacity = ini.find("\ncapacity = ", driveC) + 1;
  ini.replace(capacity, ini.find('\n', capacity) - capacity, "capacity = 4000M");
  writeFile(profile / "machine.ini", ini);
  return profile;
}

std::string smallProgram(const std::string& name) {
  std::string bytes = name == "K.PTA" ? std::string(300000, 'k') : std::string(2000, 'p');
  // The name overwrites as many filler bytes, so the size stays 2000 or 300000 while the contents
  // differ by name.
  bytes.replace(0, name.size(), name);
  return bytes;
}

void useSmallProgramDisks(const fs::path& profile) {
  for (const char* disk : {"KESTRIL1", "KESTRIL2", "KESTRIL"}) {
    for (const auto& entry : fs::directory_iterator(profile / "disks" / disk)) {
      if (!entry.is_symlink()) continue;
      const std::string name = entry.path().filename().string();
      // The link goes first, so that the write makes a new file instead of reaching the program it
      // points to.
      fs::remove(entry.path());
      writeFile(entry.path(), smallProgram(name));
    }
  }
}

void removeDriveB(const fs::path& profile) {
  std::string ini = readFile(profile / "machine.ini");
  const auto driveB = ini.find("\n[drive B]");
  // Erases up to the newline before the next heading, or to the end of the file if drive B comes
  // last.
  ini.erase(driveB, ini.find("\n[", driveB + 1) - driveB);
  writeFile(profile / "machine.ini", ini);
}

bool AnsweredRun::showed(const std::string& text) const { return timesShown(text) > 0; }

int AnsweredRun::timesShown(const std::string& text) const {
  int count = 0;
  // Counts screens, not occurrences: text standing twice on one screen adds one.
  for (const auto& screen : screens) count += screenContains(screen, text) ? 1 : 0;
  return count;
}

AnsweredRun answerScreens(const fs::path& profile, const std::vector<std::string>& arguments,
                          std::vector<ScreenAnswer> answers) {
  AnsweredRun result;
  LiveRun run(profile, arguments);
  for (;;) {
    const std::vector<std::string> screen = run.snap();
    if (screen.empty()) break;
    // Stored before an answer is sought, so a screen that nothing fits is still the last one in
    // the result.
    result.screens.push_back(screen);
    // An answer used up at 0 is passed over, letting a later one with the same text take its turn.
    auto answer = std::find_if(answers.begin(), answers.end(),
                               [&](const ScreenAnswer& a) { return a.times != 0 && screenContains(screen, a.shown); });
    if (answer == answers.end()) break;
    // A negative count is never lowered, so -1 does not run out; 2 goes to 1, then 0.
    if (answer->times > 0) --answer->times;
    run.send(answer->reply);
  }
  result.exitCode = run.finish();
  result.output = run.output();
  return result;
}

}  // namespace kestril::test
