#pragma once
// A machine profile for the runs that read and write K.CNF, with the byte
// access to the file the tests check.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace kestril::test {

namespace fs = std::filesystem;

// Offsets of K.CNF.
namespace cnf {
inline constexpr std::size_t kSize = 966;
inline constexpr std::size_t kVersion = 0;
inline constexpr std::size_t kDataDirectory = 9;
inline constexpr std::size_t kCurrentAccount = 49;
inline constexpr std::size_t kLastRunDate = 58;
inline constexpr std::size_t kEarliestGroupDue = 60;
inline constexpr std::size_t kEarliestCheckToPrint = 62;
inline constexpr std::size_t kRemindDays = 64;
inline constexpr std::size_t kPageSetups = 66;
inline constexpr std::size_t kPageSetupSize = 150;
inline constexpr std::size_t kPageSetupName = 133;
}  // namespace cnf

// Scripts that end a run through the exit sequence: after the welcome box
// of a first run, and after whatever a later start shows first.
inline const std::string kFirstRunAndLeave = "key Enter\nkey Esc\nkey Alt+Y\n";
inline const std::string kLaterRunAndLeave = "key Esc\nkey Esc\nkey Alt+Y\n";

inline unsigned cnfWord(const std::string& bytes, std::size_t offset) {
  return static_cast<unsigned char>(bytes[offset]) | static_cast<unsigned char>(bytes[offset + 1]) << 8;
}
inline void setCnfWord(std::string& bytes, std::size_t offset, unsigned value) {
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>(value >> 8);
}
// The NUL-terminated text at `offset`.
inline std::string cnfText(const std::string& bytes, std::size_t offset) { return bytes.c_str() + offset; }
inline void setCnfText(std::string& bytes, std::size_t offset, std::size_t width, const std::string& text) {
  bytes.replace(offset, width, text + std::string(width - text.size(), '\0'));
}
inline unsigned packedDate(int year, int month, int day) { return (year - 1900) << 9 | month << 5 | day; }

class SettingsProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    profile = folder.path() / "machine";
    ASSERT_EQ(runHeadless(profile, "").exitCode, 3);  // makes the profile
  }

  fs::path cnfPath() const { return profile / "C" / "KESTRIL" / "K.CNF"; }
  std::string readCnf() const { return fs::exists(cnfPath()) ? readFile(cnfPath()) : std::string(); }
  void writeCnf(const std::string& bytes) const { writeFile(cnfPath(), bytes); }

  // Replaces the faults every program of the machine starts with ("" for none).
  void planFaults(const std::string& lines) const {
    std::string ini = readFile(profile / "machine.ini");
    const auto section = ini.find("\n[faults]\n");
    ASSERT_NE(section, std::string::npos) << ini;
    const auto start = section + std::string("\n[faults]\n").size();
    const auto next = ini.find("\n[", start);
    ini.replace(start, (next == std::string::npos ? ini.size() : next + 1) - start, lines);
    writeFile(profile / "machine.ini", ini);
  }

  // Runs the program through the exit sequence on the given date.
  RunResult run(const std::string& script, const std::string& date, std::vector<std::string> extra = {}) const {
    extra.insert(extra.begin(), {"--date", date});
    return runHeadless(profile, script, extra);
  }

  // The K.CNF a first run leaves.
  std::string firstRunCnf() const {
    EXPECT_EQ(run(kFirstRunAndLeave, "2026-12-22").exitCode, 0);
    return readCnf();
  }

  TempFolder folder;
  fs::path profile;
};

}  // namespace kestril::test
