#pragma once
// A profile for the write-checks and print-checks runs: HOME set up, the
// extra message line on, and a plain-text printer driver on LPT1, which
// prints into LPT1.TXT or, with the PDF printer, into LPT1.PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/settings_profile.h"
#include "tests/support/test_support.h"

namespace kestril::test {

// The message-line switch of K.CNF.
inline constexpr std::size_t kCnfExtraMessageLine = 8;

// Ctrl+W, then a check for each payee dated today: $10.00 times its
// place, an address line and the message "Msg PAYEE".
inline std::string checksFor(const std::vector<std::string>& payees) {
  std::string script = "key Ctrl+W\n";
  for (std::size_t i = 0; i < payees.size(); ++i)
    script += "type " + payees[i] + "\nkey Tab\ntype " + std::to_string(i + 1) + "000\nkey Tab\ntype " + payees[i] +
              " St\nkey Tab\ntype Msg " + payees[i] + "\nkey Enter\n";
  return script;
}

// Ctrl+W, a payee and an amount, then Tab on through the empty address
// (address line 1, the message, line 2) to the memo.
inline std::string checkUpToMemo(const std::string& payee, const std::string& amount) {
  return "key Ctrl+W\ntype " + payee + "\nkey Tab\ntype " + amount + "\nkey Tab\nkey Tab\nkey Tab\nkey Tab\n";
}

// The messages of the address blocks in a data file.
inline std::vector<std::string> addressMessagesOnDisk(const std::filesystem::path& dataFile) {
  constexpr std::size_t kRecord = 96, kKind = 91, kMessageWidth = 24;
  const std::string bytes = readFile(dataFile);
  std::vector<std::string> found;
  for (std::size_t at = kRecord; at + kRecord <= bytes.size(); at += kRecord) {
    const std::string message = bytes.substr(at, kMessageWidth);
    if (bytes[at + kKind] == 2 && message.starts_with("Msg ")) found.push_back(message.substr(0, message.find("  ")));
  }
  return found;
}

// The lines of a printout with CR LF line ends.
inline std::vector<std::string> printedLines(const std::string& paper) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < paper.size();) {
    const std::size_t end = paper.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(paper.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

class CheckWriter : public ::testing::Test {
 protected:
  void SetUp() override { prepare(folder.path() / "machine"); }

  // A profile of its own at `at` for the runs from here on.
  void prepare(const std::filesystem::path& at) {
    profile = at;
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
