// The write-checks screen's problems as a user meets them: a check whose
// address block was lost asks whether to go on without it, and a check the
// full account has no room for is refused with "Memory Full" while
// "RECORDING" shows, then "Could not record item.", and nothing is written.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/acceptance/account_records.h"
#include "tests/acceptance/check_writer.h"
#include "tests/acceptance/screen_lines.h"

namespace kestril::test {
namespace {

constexpr std::size_t kRecord = 96, kPayee = 12, kAddressLink = 87, kKind = 91;

std::uint16_t wordIn(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                << 8);
}

// The record of the transaction paid to `payee` in a data file's bytes.
std::size_t recordOf(const std::string& bytes, const std::string& payee) {
  for (std::size_t at = kRecord; at + kRecord <= bytes.size(); at += kRecord)
    if (bytes[at + kKind] == 1 && bytes.compare(at + kPayee, payee.size() + 1, payee + " ") == 0) return at;
  ADD_FAILURE() << payee << " is not in the data file";
  return 0;
}

class CheckProblems : public CheckWriter {
 protected:
  std::filesystem::path dataFile() const { return kestrilFolder(profile) / "HOME.KCH"; }
  std::uint16_t addressLinkOf(const std::string& payee) const {
    const std::string bytes = readFile(dataFile());
    return wordIn(bytes, recordOf(bytes, payee) + kAddressLink);
  }
};

TEST_F(CheckProblems, ACheckWhoseAddressWasLostAsksAndOkShowsItWithoutOne) {
  ASSERT_EQ(run(checksFor({"Alpha", "Beta"})).exitCode, 0);
  const std::uint16_t block = addressLinkOf("Alpha");
  ASSERT_NE(block, 0);
  // Behind the program's back the block's first record is freed.
  std::string bytes = readFile(dataFile());
  bytes[block * kRecord + kKind] = 0;
  writeFile(dataFile(), bytes);

  // OK to the reminder of the checks to print; the screen opens on the
  // blank check. Reading the freed block is internal warning 502, then the
  // question: Cancel stays on the blank check; OK the next time shows
  // Alpha without its address.
  const RunResult r =
      run("key Enter\nkey Ctrl+W\nkey Ctrl+Home\nsnap\nkey Enter\nsnap\nkey Esc\nsnap\n"
          "key Ctrl+Home\nkey Enter\nsnap\nkey Enter\nsnap\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 5u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "Internal Error T2502."), "") << r.output;
  for (const std::size_t asked : {1u, 3u}) {
    EXPECT_NE(lineWith(r.screens[asked], "P R O B L E M"), "") << r.output;
    EXPECT_NE(lineWith(r.screens[asked], "Address lost.  Continue anyway?"), "") << r.output;
    EXPECT_NE(lineWith(r.screens[asked], "OK").find("Cancel"), std::string::npos) << r.output;
  }
  EXPECT_EQ(lineWith(r.screens[2], "Alpha"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[4], "Alpha"), "") << r.output;
  EXPECT_EQ(lineWith(r.screens[4], "Alpha St"), "") << r.output;
  EXPECT_EQ(lineWith(r.screens[4], "Msg Alpha"), "") << r.output;
  // The link is gone; Beta keeps its address.
  EXPECT_EQ(addressLinkOf("Alpha"), 0);
  EXPECT_EQ(addressMessagesOnDisk(dataFile()), std::vector<std::string>{"Msg Beta"});

  const RunResult again = run("key Enter\nkey Ctrl+W\nkey Ctrl+Home\nsnap\nkey Esc\n");
  ASSERT_EQ(again.screens.size(), 1u) << again.output;
  EXPECT_EQ(lineWith(again.screens[0], "Address lost."), "") << again.output;
}

TEST_F(CheckProblems, ACheckTheFullAccountHasNoRoomForIsRefusedWhileRecordingShows) {
  appendTransactions(dataFile(), std::vector<DiskTransaction>(kMostRecords - 1, {"Filler", -1}),
                     static_cast<std::uint16_t>(packedDate(2026, 12, 1)));
  std::filesystem::remove(kestrilFolder(profile) / "HOME.KIX");
  const std::size_t recordsBefore = readFile(dataFile()).size() / kRecord;
  // OK to the rebuild; a check with an address, Enter; OK to each box.
  const RunResult r =
      run("key Enter\nkey Ctrl+W\ntype Roofer\nkey Tab\ntype 5000\nkey Tab\ntype 1 Main St\n"
          "key Enter\nsnap\nkey Enter\nsnap\nkey Enter\nsnap\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 3u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "Memory Full"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[0], "memory is full.  Reload the account to try again."), "") << r.output;
  EXPECT_NE(lineWith(r.screens[0], "RECORDING"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "Could not record item."), "") << r.output;
  EXPECT_EQ(lineWith(r.screens[1], "RECORDING"), "") << r.output;
  // The check stays on the form; nothing of it was written.
  EXPECT_NE(lineWith(r.screens[2], "Roofer"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[2], "1 Main St"), "") << r.output;
  EXPECT_EQ(readFile(dataFile()).size() / kRecord, recordsBefore);
  EXPECT_EQ(transactionsOnDisk(dataFile()).size(), kMostRecords);
}

}  // namespace
}  // namespace kestril::test
