// Print runs as the user meets them: a check that printed wrongly keeps it
// and the checks after it to print, with their addresses, for the next
// run; the sample check and the feed that aligns the forms; and the
// answers to bad input, where no check gets a number it did not print.
#include <gtest/gtest.h>

#include "tests/acceptance/check_writer.h"
#include "tests/acceptance/screen_lines.h"

namespace kestril::test {
namespace {

// Print To (the printer), then Print.
const std::string kPrint = kPrintByMenu + "key Enter\nkey Enter\n";
const std::string kToRegister = "key Esc\nkey Ctrl+R\nsnap\nkey Esc\n";

TEST_F(CheckWriter, OnlyTheChecksBeforeTheOneThatPrintedWronglyAreNumbered) {
  const RunResult r =
      run(checksFor({"Alpha", "Beta", "Gamma"}) + kPrint + "type 1002\nkey Enter\nsnap\nkey Esc\n" + kToRegister);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  // The dialog comes back with the next blank form.
  EXPECT_NE(lineWith(r.screens[0], "Starting check number:       1004"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "│1001 │Alpha"), "") << r.lastScreen();
  EXPECT_NE(lineWith(r.screens[1], "│*****│Beta"), "") << r.lastScreen();
  EXPECT_NE(lineWith(r.screens[1], "│*****│Gamma"), "") << r.lastScreen();
  const std::vector<std::string> kept = {"Msg Beta", "Msg Gamma"};
  EXPECT_EQ(addressMessagesOnDisk(kestrilFolder(profile) / "HOME.KCH"), kept);
  // The three forms were printed on.
  EXPECT_EQ(printedLines(printed()).size(), 3u * 21u);
}

TEST_F(CheckWriter, TheSampleCheckAndTheFeedThatAlignsTheForms) {
  // Sample; position 30: 19 lines fed and another sample; OK: aligned.
  // Then Sample again, and Esc out of its dialog.
  const RunResult r =
      run(checksFor({"Alpha"}) + kPrintByMenu + "key Enter\nkey Alt+S\nsnap\ntype 30\nkey Enter\nkey Enter\nsnap\n" +
          "key Alt+S\nkey Esc\nsnap\nkey Esc\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 3u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "DO NOT MOVE CHECKS IN THE PRINTER"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[0], "Position number:"), "") << r.output;
  // Two samples and a skipped form; then one more sample.
  EXPECT_NE(lineWith(r.screens[1], "Starting check number:       1004"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[2], "Starting check number:       1005"), "") << r.output;

  const std::vector<std::string> lines = printedLines(printed());
  ASSERT_EQ(lines.size(), 21u + 19u + 21u + 21u) << printed();
  const std::string pointer = "<====" + std::string(" POINTER LINE ") + std::string(14, '=') + " POINTER LINE " +
                              std::string(14, '=') + " POINTER LINE " + "====>";
  for (std::size_t row : {7u, 21u + 19u + 7u, 61u + 7u}) EXPECT_EQ(lines[row], pointer) << "line " << row;
  for (std::size_t row = 21; row < 40; ++row) EXPECT_EQ(lines[row], "") << "fed line " << row;
  EXPECT_NE(lines[5].find("Zero and 00/100****"), std::string::npos) << lines[5];
  EXPECT_NE(lines[12].find("This a void check"), std::string::npos) << lines[12];
  // Nothing printed was a check: it is still to print.
  EXPECT_EQ(addressMessagesOnDisk(kestrilFolder(profile) / "HOME.KCH"), std::vector<std::string>{"Msg Alpha"});
}

struct BadInput {
  const char* name;
  std::string script;
  std::vector<std::string> shown;  // in the first snapshot
};

TEST_F(CheckWriter, BadInputGetsItsMessageAndNumbersNothingUnprinted) {
  const std::vector<BadInput> cases = {
      {"no checks at all",
       "key Ctrl+W\n" + kPrintByMenu + "snap\nkey Enter\n",
       {"No Checks to Print", "You must write and record checks", "before you can print checks."}},
      {"no checks through the date",
       checksFor({"Alpha"}) + kPrintByMenu + "key Enter\ntype 122126\nkey Enter\nsnap\n" + "key Enter\nkey Esc\n",
       {"No current checks to print.", "There are no checks to be printed whose date",
        "is on or before the date you have specified.", "Please enter a later date."}},
      {"a number outside the run",
       checksFor({"Alpha", "Beta"}) + kPrint + "type 5\nkey Enter\nsnap\nkey Enter\n" + "key Enter\n",
       {"Invalid Check Number", "Please enter a number between 1001 and 1002."}},
      {"the largest amount",
       "key Ctrl+W\ntype Big\nkey Tab\ntype 999999999\nkey Tab\nsnap\n",
       {"$ 9,999,999.99", "9 Mill 9 Hndrd 99 Thsnd 9 Hndrd 99 and 99/100**************DOLLARS"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const BadInput& c = cases[i];
    SCOPED_TRACE(c.name);
    prepare(folder.path() / ("case" + std::to_string(i)));
    const RunResult r = run(c.script + "key Esc\n");
    ASSERT_GE(r.screens.size(), 1u) << r.output;
    for (const std::string& text : c.shown) EXPECT_NE(lineWith(r.screens[0], text), "") << text << "\n" << r.output;
  }
}

TEST_F(CheckWriter, AStartingNumberOf99999IsFollowedByZero) {
  const RunResult r = run(checksFor({"Alpha", "Beta"}) + kPrintByMenu +
                          "key Enter\nkey Tab\ntype 99999\nkey Enter\nsnap\nkey Enter\n" + kToRegister);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "Checks #99999 to #0 printed."), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "│99999│Alpha"), "") << r.lastScreen();
  EXPECT_NE(lineWith(r.screens[1], "│0    │Beta"), "") << r.lastScreen();
  // The header's next check number: the form after the last.
  const std::string data = readFile(kestrilFolder(profile) / "HOME.KCH");
  EXPECT_EQ(cnfWord(data, 12) | cnfWord(data, 14) << 16, 1u);
}

TEST_F(CheckWriter, APrinterThatIsNotReadyNumbersNothing) {
  std::string ini = readFile(profile / "machine.ini");
  setMachineKey(ini, "offline", "yes");
  writeFile(profile / "machine.ini", ini);
  // Retry, which fails again, then Cancel: the dialog comes back.
  const RunResult r = run(checksFor({"Alpha"}) + kPrint + "snap\nkey Enter\nkey Esc\nsnap\nkey Esc\n" + kToRegister);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 3u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "Printer not ready."), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "Print checks dated through:"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[2], "│*****│Alpha"), "") << r.lastScreen();
  EXPECT_EQ(addressMessagesOnDisk(kestrilFolder(profile) / "HOME.KCH"), std::vector<std::string>{"Msg Alpha"});
}

TEST_F(CheckWriter, APrinterThatRunsOutOfPaperMidRunNumbersOnlyWhatPrinted) {
  // A check of these is about 280 bytes: the paper ends in the second.
  std::string ini = readFile(profile / "machine.ini");
  setMachineKey(ini, "paper_bytes", "400");
  writeFile(profile / "machine.ini", ini);
  // Cancel in "Printer not ready."; one check printed, all right; the dialog again.
  const RunResult r =
      run(checksFor({"Alpha", "Beta", "Gamma"}) + kPrint + "key Esc\nsnap\nkey Enter\nsnap\nkey Esc\n" + kToRegister);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 3u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "Check #1001 printed."), "") << r.output;
  // The check that did not print whole used up no number.
  EXPECT_NE(lineWith(r.screens[1], "Starting check number:       1002"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[2], "│1001 │Alpha"), "") << r.lastScreen();
  EXPECT_NE(lineWith(r.screens[2], "│*****│Beta"), "") << r.lastScreen();
  EXPECT_NE(lineWith(r.screens[2], "│*****│Gamma"), "") << r.lastScreen();
  const std::vector<std::string> kept = {"Msg Beta", "Msg Gamma"};
  EXPECT_EQ(addressMessagesOnDisk(kestrilFolder(profile) / "HOME.KCH"), kept);
}

}  // namespace
}  // namespace kestril::test
