// Writing checks on the check picture and printing them, as a user does:
// two checks with addresses and a message become checks to print
// ("*****") in the register, print on LPT1 (a file, then the PDF printer)
// with their amounts in words, and are numbered once the user says they
// printed well.
#include <gtest/gtest.h>

#include "tests/acceptance/check_writer.h"
#include "tests/support/pdf_reader.h"

namespace kestril::test {
namespace {

// Two checks: the first copies the payee into the address with an
// apostrophe and has a message.
const std::string kTwoChecks =
    "key Ctrl+W\n"
    "type Electric Company\nkey Tab\ntype 4567\nkey Tab\ntype '\ntype Thank you\nkey Tab\n"
    "type 1 Main Street\nkey Tab\ntype Springfield\nkey Tab\nkey Tab\nkey Tab\ntype Power bill\nkey Enter\n"
    "type Water Works\nkey Tab\ntype 123456\nkey Tab\ntype Water Works Dept.\nkey Tab\nkey Tab\n"
    "type PO Box 77\nkey Enter\n";

// Print To (the printer), Print, and "all printed OK".
const std::string kPrintAll = kPrintByMenu + "key Enter\nkey Enter\nsnap\nkey Enter\n";

std::string wordsLine(const std::string& words) { return " " + words + std::string(66 - words.size(), '*') + "***"; }

TEST_F(CheckWriter, TwoChecksWrittenPrintedAndNumbered) {
  const RunResult written = run(kTwoChecks + "key Esc\nkey Ctrl+R\nsnap\nkey Esc\n");
  ASSERT_EQ(written.exitCode, 0) << written.output;
  ASSERT_EQ(written.screens.size(), 1u) << written.output;
  EXPECT_TRUE(screenContains(written.screens[0], "12/22│*****│Electric Company")) << written.lastScreen();
  EXPECT_TRUE(screenContains(written.screens[0], "*****│Water Works                 │  1,234.56"))
      << written.lastScreen();

  const std::string waiting = readFile(kestrilFolder(profile) / "K.DIR");
  EXPECT_EQ(cnfWord(waiting, 32), packedDate(2026, 12, 22));

  // The start reminds of the checks waiting.
  const RunResult printing = run("snap\nkey Enter\nkey Ctrl+W\n" + kPrintAll + "key Esc\nkey Ctrl+R\nsnap\nkey Esc\n");
  ASSERT_EQ(printing.exitCode, 0) << printing.output;
  ASSERT_EQ(printing.screens.size(), 3u) << printing.output;
  EXPECT_TRUE(screenContains(printing.screens[0], "Duewatch")) << printing.output;
  EXPECT_TRUE(screenContains(printing.screens[1], "Checks #1001 to #1002 printed.")) << printing.output;
  EXPECT_TRUE(screenContains(printing.screens[2], "12/22│1001 │Electric Company")) << printing.lastScreen();
  EXPECT_TRUE(screenContains(printing.screens[2], "12/22│1002 │Water Works")) << printing.lastScreen();

  // Nothing waits any more: no reminder, and K.DIR names no check to print.
  const RunResult after = run("snap\n");
  ASSERT_EQ(after.exitCode, 0) << after.output;
  EXPECT_FALSE(screenContains(after.screens.at(0), "Duewatch")) << after.lastScreen();
  const std::string directory = readFile(kestrilFolder(profile) / "K.DIR");
  EXPECT_EQ(cnfWord(directory, 32), 0u);

  const std::string paper = printed();
  EXPECT_NE(paper.find("\r\n" + wordsLine("Forty-Five and 67/100") + "\r\n"), std::string::npos) << paper;
  EXPECT_NE(paper.find("\r\n" + wordsLine("One Thousand Two Hundred Thirty-Four and 56/100") + "\r\n"),
            std::string::npos)
      << paper;
  EXPECT_NE(paper.find("       Electric Company                       Thank you\r\n"), std::string::npos) << paper;
  EXPECT_NE(paper.find("\r\n       Water Works Dept.\r\n       PO Box 77\r\n"), std::string::npos) << paper;
  EXPECT_NE(paper.find("\r\n     Power bill\r\n"), std::string::npos) << paper;
}

TEST_F(CheckWriter, ChecksPrintOnThePdfPrinter) {
  printToPdf();
  const RunResult printing = run(kTwoChecks + kPrintAll + "key Esc\n");
  ASSERT_EQ(printing.exitCode, 0) << printing.output;
  const std::string text = pdfLayoutText(profile / "LPT1.PDF");
  EXPECT_NE(text.find("Forty-Five and 67/100****"), std::string::npos) << text;
  EXPECT_NE(text.find("One Thousand Two Hundred Thirty-Four and 56/100****"), std::string::npos) << text;
  EXPECT_NE(text.find("******45.67"), std::string::npos) << text;
  EXPECT_NE(text.find("***1,234.56"), std::string::npos) << text;
}

}  // namespace
}  // namespace kestril::test
