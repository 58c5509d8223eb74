#pragma once
// A profile for the write-checks and print-checks runs: HOME set up, the
// extra message line on, and a plain-text printer driver on LPT1, which
// prints into LPT1.TXT or, with the PDF printer, into LPT1.PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/settings_profile.h"
#include "tests/support/test_support.h"

namespace kestril::test {

// The message-line switch of K.CNF.
inline constexpr std::size_t kCnfExtraMessageLine = 8;

// File / Print (Print Checks while the write-checks screen is open).
inline const std::string kPrintByMenu =
    "key F10\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n";

class CheckWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    profile = folder.path() / "machine";
    ASSERT_EQ(runHeadless(profile, kSetUpHome + kExitByMenu).exitCode, 0);
    std::string cnf = readFile(kestrilFolder(profile) / "K.CNF");
    cnf[kCnfExtraMessageLine] = 1;
    writeFile(kestrilFolder(profile) / "K.CNF", cnf);
    std::string ini = readFile(profile / "machine.ini");
    setMachineKey(ini, "driver", "PTPDASCI");
    setMachineKey(ini, "line_feed", "yes");
    setMachineKey(ini, "ascii_subtype", "1");
    writeFile(profile / "machine.ini", ini);
  }

  // LPT1 prints through the PDF printer into LPT1.PDF, with the driver's pitch codes.
  void printToPdf() {
    std::string ini = readFile(profile / "machine.ini");
    setMachineKey(ini, "output", "");
    setMachineKey(ini, "pdf", "LPT1.PDF");
    setMachineKey(ini, "driver", "PTPDIBMM");
    writeFile(profile / "machine.ini", ini);
  }

  RunResult run(const std::string& script) { return runHeadless(profile, script + kExitByMenu); }
  std::string printed() const { return readFile(profile / "LPT1.TXT"); }

  TempFolder folder;
  std::filesystem::path profile;
};

}  // namespace kestril::test
