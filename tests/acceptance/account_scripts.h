#pragma once
// The script steps and file views the account acceptance tests share.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace kestril::test {

// Past the welcome box, File / New by mouse, then the name and a balance.
inline const std::string kSetUpHome = "key Enter\nclick 2 0\nclick 3 2\ntype home\nkey Tab\ntype 12345\nkey Enter\n";
inline const std::string kOpenByMenu = "key F10\nkey Down\nkey Enter\n";
inline const std::string kExitByMenu = "key F10\nkey End\nkey Enter\n";
// HOME ($123.45, reconciled) with check 101 "Grocer" for $25.00 and the
// deposit "Salary" of $1,000.00, entered in the register, which stays open.
inline const std::string kHomeWithTwoItems =
    kSetUpHome +
    "key Ctrl+R\n"
    "key Tab\ntype 101\nkey Tab\ntype Grocer\nkey Tab\ntype 2500\nkey Enter\n"
    "key Tab\nkey Tab\ntype Salary\nkey Tab\nkey Tab\nkey Tab\ntype 100000\nkey Enter\n";
// File / Other Settings: "Require @Category in memo of all new transactions" turned on.
inline const std::string kRequireCategory = "click 2 0\nclick 3 11\nkey Tab\nkey Tab\nkey Space\nkey Enter\n";
// Activities / Reconcile while the register is open (Check Register is off).
inline const std::string kReconcile = "key F10\nkey Right\nkey Right\nkey Right\nkey Right\nkey Down\nkey Enter\n";
// File / Print...: the register's printout, or Print Checks while the
// write-checks screen is open.
inline const std::string kPrintByMenu =
    "key F10\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n";
// "Print To": "File", and the name.
inline std::string printToFile(const std::string& name) {
  return "key Tab\nkey Tab\nkey Space\nkey Tab\ntype " + name + "\nkey Enter\n";
}

// The account maker's account NAME with `transactions` transactions, made
// from `seed`, in C:\KESTRIL of the profile (made when missing).
inline bool makeAccount(const std::filesystem::path& profile, const std::string& name, int transactions, int seed = 1) {
  const std::string command = (binDir() / "make-account").string() + " --profile " + profile.string() + " --account " +
                              name + " --transactions " + std::to_string(transactions) + " --seed " +
                              std::to_string(seed) + " >/dev/null";
  return std::system(command.c_str()) == 0;
}

inline std::filesystem::path kestrilFolder(const std::filesystem::path& profile) { return profile / "C" / "KESTRIL"; }

// HOME's K.DIR entry with no check to print and no group due.
inline std::string homeDirectoryEntry(int sizeK, int year, int month, int day) {
  const int date = (year - 1900) << 9 | month << 5 | day;
  std::string entry = "HOME" + std::string(24, ' ');
  entry += {char(sizeK), char(sizeK >> 8), char(date & 0xFF), char(date >> 8), 0, 0, 0, 0};
  return entry;
}

// An account name as K.CNF stores it: padded to eight, then a NUL.
inline std::string storedName(const std::string& name) { return name + std::string(8 - name.size(), ' ') + '\0'; }

// The account used last, as K.CNF holds it (its name field).
inline std::string rememberedAccount(const std::filesystem::path& profile) {
  return readFile(kestrilFolder(profile) / "K.CNF").substr(49, 9);
}

}  // namespace kestril::test
