#pragma once
// A machine profile for running the built DUEWATCH.EXE headless, with
// K.CNF, K.DIR and account data files put into its drive C:.
#include <filesystem>
#include <string>
#include <vector>

#include "common/packed_date.h"
#include "duewatch/text_box.h"
#include "tests/duewatch/reminder_fixtures.h"
#include "tests/support/test_support.h"

namespace kestril::duewatch::test {

class ReminderMachine {
 public:
  // Makes the profile with a first run of DUEWATCH.EXE without arguments.
  ReminderMachine();

  const std::filesystem::path& profile() const { return profile_; }
  // The result of that first run.
  const kestril::test::RunResult& firstRun() const { return firstRun_; }

  // Writes `bytes` to the file at `path` below the profile ("C/KESTRIL/K.CNF").
  void put(const std::string& path, const std::vector<std::uint8_t>& bytes) const;
  // K.CNF in C:\KESTRIL.
  void putSettings(const std::vector<std::uint8_t>& bytes) const { put("C/KESTRIL/K.CNF", bytes); }
  // An empty data file NAME.KCH in the folder `directory` of drive C: ("DATA").
  void putDataFile(const std::string& directory, const std::string& name) const;
  // Adds NAME = VALUE to the machine's DOS environment.
  void setEnvironment(const std::string& name, const std::string& value) const;

  // Runs "C:\KESTRIL\DUEWATCH.EXE TAIL" on `date` (YYYY-MM-DD) with `script`.
  kestril::test::RunResult run(const std::string& tail, const std::string& date, const std::string& script = "") const;

 private:
  kestril::test::TempFolder folder_;
  std::filesystem::path profile_;
  kestril::test::RunResult firstRun_;
};

// `date` moved by `days`.
[[nodiscard]] PackedDate daysAfter(PackedDate date, int days);

// The text a box shows on the console: its lines as UTF-8, each ended with CR LF.
[[nodiscard]] std::string consoleText(const BoxContent& box);

}  // namespace kestril::duewatch::test
