// The reminder the main program shows once after start when checks are to
// be printed or a transaction group falls due within the days in advance.
#include <gtest/gtest.h>

#include "tests/acceptance/settings_profile.h"

namespace kestril::test {
namespace {

using Reminder = SettingsProfile;

// Whatever the start shows first is dismissed, then the screens after
// start and after opening and closing a menu are taken.
const std::string kStartAndLook = "key Esc\nsnap\nkey Enter\nkey F10\nkey Esc\nsnap\nkey Esc\nkey Alt+Y\n";

int screensShowing(const RunResult& run, const std::string& text) {
  int count = 0;
  for (const auto& screen : run.screens) count += screenContains(screen, text) ? 1 : 0;
  return count;
}

TEST_F(Reminder, AChecksDateWithinTheDaysInAdvanceIsShownOnceAfterStart) {
  std::string bytes = firstRunCnf();
  // Tuesday 22 Dec 2026 + 3 days is a Friday: the reminder looks on to Sunday the 27th.
  setCnfWord(bytes, cnf::kEarliestCheckToPrint, packedDate(2026, 12, 27));
  writeCnf(bytes);
  const RunResult run = this->run(kStartAndLook, "2026-12-22");
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  for (const char* line :
       {"Duewatch", "You have checks to print. Choose Open from", "Kestril's File Menu to display your accounts."})
    EXPECT_TRUE(screenContains(run.screens[0], line)) << line << "\n" << run.output;
  EXPECT_EQ(screensShowing(run, "Duewatch"), 1) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(Reminder, DatesBeyondTheLimitAreNotShown) {
  std::string bytes = firstRunCnf();
  setCnfWord(bytes, cnf::kEarliestCheckToPrint, packedDate(2026, 12, 28));
  setCnfWord(bytes, cnf::kEarliestGroupDue, packedDate(2027, 1, 2));
  writeCnf(bytes);
  const RunResult run = this->run(kStartAndLook, "2026-12-22");
  EXPECT_EQ(screensShowing(run, "Duewatch"), 0) << run.output;
}

TEST_F(Reminder, BothDueSayBoth) {
  std::string bytes = firstRunCnf();
  setCnfWord(bytes, cnf::kEarliestCheckToPrint, packedDate(2026, 12, 1));
  setCnfWord(bytes, cnf::kEarliestGroupDue, packedDate(2026, 12, 23));
  writeCnf(bytes);
  const RunResult run = this->run(kStartAndLook, "2026-12-22");
  ASSERT_FALSE(run.screens.empty()) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Transaction group due and checks to print.")) << run.output;
}

}  // namespace
}  // namespace kestril::test
