#pragma once
// HOME, a new account left by a power cut, with transactions added to its
// data file behind the program's back, so that the next open rebuilds its
// speedup file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/acceptance/account_records.h"
#include "tests/acceptance/account_scripts.h"
#include "tests/support/test_support.h"

namespace kestril::test {

// Past the welcome box of a machine that never exited, File / Open of
// HOME, and OK in the "Missing Speedup File" box.
inline const std::string kOpenHomeRebuilding = "key Enter\n" + kOpenByMenu + "type HOME\nkey Enter\nkey Enter\n";

class HomeAccountTest : public ::testing::Test {
 protected:
  // 1 December 2026, the date of the transactions added.
  static constexpr std::uint16_t kDecember = 126 << 9 | 12 << 5 | 1;

  // HOME with its opening balance of $123.45, dated the test day.
  void setUpHome() {
    const RunResult run = runHeadless(profile, kSetUpHome + "snap\n");
    ASSERT_TRUE(run.scriptEnded()) << run.output;
  }

  // Appends transactions to HOME's data file and removes its speedup file.
  void appendTransactions(const std::vector<DiskTransaction>& added) {
    test::appendTransactions(homeFile("KCH"), added, kDecember);
    std::filesystem::remove(homeFile("KIX"));
  }

  std::filesystem::path homeFile(const std::string& extension) const {
    return kestrilFolder(profile) / ("HOME." + extension);
  }

  TempFolder folder;
  std::filesystem::path profile = folder.path() / "machine";
};

}  // namespace kestril::test
