/*
 * Runs the built program in a throwaway machine profile and gives tests the means to fill that
 * profile. The constructor's first run comes before anything else; tests then put files or
 * environment entries into the profile and call run(), which starts the program again on a chosen
 * date. Changes stay in the profile, so later runs of the same object see them.
 */
#include "tests/duewatch/reminder_machine.h"

#include <fstream>

#include "common/day_number.h"
#include "platform/machine/cp437.h"

namespace kestril::duewatch::test {

namespace fs = std::filesystem;

ReminderMachine::ReminderMachine() : profile_(folder_.path() / "machine") {
  firstRun_ = kestril::test::runHeadless(profile_, "", {"--run", "C:\\KESTRIL\\DUEWATCH.EXE"});
}

void ReminderMachine::put(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
  kestril::test::writeFile(profile_ / path, asText(bytes));
}

void ReminderMachine::putDataFile(const std::string& directory, const std::string& name) const {
  kestril::test::writeFile(profile_ / "C" / directory / (name + ".KCH"), "");
}

// Appends, so existing settings are kept. The leading line break keeps the section header on a
// line of its own even if the file does not end with one.
void ReminderMachine::setEnvironment(const std::string& name, const std::string& value) const {
  std::ofstream(profile_ / "machine.ini", std::ios::app) << "\n[environment]\n" << name << " = " << value << "\n";
}

kestril::test::RunResult ReminderMachine::run(const std::string& tail, const std::string& date,
                                              const std::string& script) const {
  return kestril::test::runHeadless(profile_, script, {"--date", date, "--run", "C:\\KESTRIL\\DUEWATCH.EXE " + tail});
}

PackedDate daysAfter(PackedDate date, int days) { return day_number_to_date(date_to_day_number(date) + days); }

std::string consoleText(const BoxContent& box) {
  std::string text;
  for (const auto& line : boxLines(box)) text += cp437::consoleToUtf8(line) + "\r\n";
  return text;
}

}  // namespace kestril::duewatch::test
