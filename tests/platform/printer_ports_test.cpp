// The printer ports as the profile sets them up: the status a program
// reads, a host command that prints, and the PDF printer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/machine/printer_drivers.h"
#include "tests/platform/machine_fixture.h"
#include "tests/support/pdf_reader.h"

namespace kestril::test {
namespace {

using namespace std::string_literals;

class PrinterPortTest : public MachineTest {
 protected:
  Bios& bios() { return machine->bios(); }
  // The running machine's own profile, not a copy: a change takes effect at the next port call,
  // without a boot. Port 0 of the BIOS calls is this entry.
  PrinterPortProfile& lpt1() { return machine->profile().printers[0]; }
  // True when the port took every byte.
  bool print(const std::string& bytes) {
    // Stops at the first byte that times out, so the rest of the string is not sent. Other error
    // bits do not count as a refusal here.
    for (const char c : bytes)
      if (bios().printerWrite(0, static_cast<std::uint8_t>(c)) & printerstatus::TimeOut) return false;
    return true;
  }
  std::filesystem::path inProfile(const std::string& name) const { return folder.path() / name; }
};

constexpr std::uint8_t kReady = printerstatus::NotBusy | printerstatus::Selected;

TEST_F(PrinterPortTest, TheProfileSetsTheStatusBits) {
  struct Case {
    const char* what;
    void (*set)(PrinterPortProfile&);
    std::uint8_t status;
  };
  const Case cases[] = {
      {"ready", [](PrinterPortProfile&) {}, kReady},
      {"off line", [](PrinterPortProfile& p) { p.offline = true; }, printerstatus::IoError},
      {"out of paper", [](PrinterPortProfile& p) { p.outOfPaper = true; },
       printerstatus::OutOfPaper | printerstatus::Selected | printerstatus::IoError},
      {"not connected", [](PrinterPortProfile& p) { p.output.clear(); },
       printerstatus::TimeOut | printerstatus::IoError},
  };
  for (const Case& c : cases) {
    // Starts from a fresh port, so that a fault set by one case does not carry over into the next.
    lpt1() = PrinterPortProfile{.output = "LPT1.TXT"};
    c.set(lpt1());
    EXPECT_EQ(bios().printerStatus(0), c.status) << c.what;
    // A byte written reports ready exactly when the status read did; in the other states the write
    // must show something else.
    EXPECT_EQ(bios().printerWrite(0, 'x') == kReady, c.status == kReady) << c.what;
    EXPECT_TRUE(bios().finishPrintJob(0));
  }
  // The ready case alone gets its byte into the file: one "x" after four writes.
  EXPECT_EQ(readFile(inProfile("LPT1.TXT")), "x");
}

TEST_F(PrinterPortTest, ABusyPrinterGetsReadyAfterItsBusyReadsInEveryJob) {
  // Two status reads come back without the NotBusy bit and the third is ready. The count starts
  // again once the job is finished, which the second round checks.
  lpt1().busyReads = 2;
  for (int job = 0; job < 2; ++job) {
    EXPECT_EQ(bios().printerStatus(0), printerstatus::Selected);
    EXPECT_EQ(bios().printerStatus(0), printerstatus::Selected);
    EXPECT_EQ(bios().printerStatus(0), kReady);
    EXPECT_TRUE(print("ok"));
    EXPECT_TRUE(bios().finishPrintJob(0));
  }
  // With a plain output file the second job is added behind the first, unlike the PDF printer,
  // where a job replaces the file.
  EXPECT_EQ(readFile(inProfile("LPT1.TXT")), "okok");
}

TEST_F(PrinterPortTest, APrinterThatTimesOutTakesNothing) {
  // The status still reads ready, so a program finds out only when it writes.
  lpt1().timeOut = true;
  EXPECT_EQ(bios().printerStatus(0), kReady);
  EXPECT_FALSE(print("lost"));
  lpt1().timeOut = false;
  EXPECT_TRUE(print("sent"));
  EXPECT_TRUE(bios().finishPrintJob(0));
  EXPECT_EQ(readFile(inProfile("LPT1.TXT")), "sent");
}

TEST_F(PrinterPortTest, ACommandReadsThePrintoutOnItsInputAndItsOutputGoesToTheLog) {
  // The relative name GOT.TXT ends up in the profile folder, so that is where the command runs.
  lpt1() = PrinterPortProfile{.command = "cat > GOT.TXT; echo printed"};
  // The s suffix keeps the length with the NUL inside; a plain C string would end there and the
  // test would miss the bytes after it.
  EXPECT_TRUE(print("one\r\n\x00\xFE two"s));
  EXPECT_TRUE(bios().finishPrintJob(0));
  EXPECT_EQ(readFile(inProfile("GOT.TXT")), "one\r\n\x00\xFE two"s);
  EXPECT_EQ(readFile(inProfile("LPT1.LOG")), "printed\n");
}

TEST_F(PrinterPortTest, ACommandThatFailsOrDoesNotExistFailsTheJob) {
  // The first command reads the whole job and then returns 3; the second is a name the shell
  // cannot find. Both failures show up in finishPrintJob and not while printing.
  for (const char* command : {"cat > /dev/null; exit 3", "kestril-no-such-printer-command"}) {
    lpt1() = PrinterPortProfile{.command = command};
    EXPECT_TRUE(print("text")) << command;  // taken: the command may still read it
    EXPECT_FALSE(bios().finishPrintJob(0)) << command;
    EXPECT_EQ(bios().printerStatus(0), kReady) << "the next job starts afresh";
  }
  // The shell's complaint names the command, so error output goes to the log too.
  EXPECT_NE(readFile(inProfile("LPT1.LOG")).find("kestril-no-such-printer-command"), std::string::npos);
}

TEST_F(PrinterPortTest, ACommandThatStopsReadingMakesThePortReportAnError) {
  lpt1() = PrinterPortProfile{.command = "exit 0"};
  const std::string page(4096, 'x');
  bool taken = true;
  // At most 4 MiB (1024 pages of 4096 bytes), and the loop ends at the first refused byte.
  for (int i = 0; i < 1024 && taken; ++i) taken = print(page);  // far more than the socket holds
  EXPECT_FALSE(taken);
  // The error stays on the port after the failed write, until the job is finished.
  EXPECT_EQ(bios().printerStatus(0), printerstatus::TimeOut | printerstatus::IoError);
  EXPECT_FALSE(bios().finishPrintJob(0));
}

// Twelve per inch from the driver's codes, sheets of 22 lines: 30 lines
// and a form feed make two pages 3 2/3 inches high.
TEST_F(PrinterPortTest, ThePdfPrinterLaysTheBytesOutInPagesAtThePitchOfTheCodes) {
  lpt1() = PrinterPortProfile{.pdf = "LPT1.PDF"};
  // The driver named here must be the one whose codes the job uses, since the PDF printer reads
  // the bytes by that driver's codes.
  machine->profile().printerSettings = PrinterSettings{"PTPDIBMM", 0, false, 0};
  const PrinterDriverCodes* codes = printerDriverCodes("PTPDIBMM", 0);
  // Lines are a sixth of an inch, or 12 points, high, so 22 lines make the page height of 264
  // points checked below. The width of 612 points is 8.5 inches.
  bios().setPrinterFormLength(0, 22);
  std::string job = std::string(codes->pitch[1]) + std::string(codes->common);
  for (int line = 1; line <= 30; ++line) job += (line == 3 ? "    INDENTED " : "LINE ") + std::to_string(line) + "\r\n";
  ASSERT_TRUE(print(job + "\f"));
  ASSERT_TRUE(bios().finishPrintJob(0));

  const auto info = pdfInfo(inProfile("LPT1.PDF"));
  EXPECT_EQ(info.at("Pages"), "2");
  EXPECT_EQ(info.at("Page size"), "612 x 264 pts");
  const std::string text = pdfLayoutText(inProfile("LPT1.PDF"));
  EXPECT_NE(text.find("LINE 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    INDENTED 3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("LINE 30\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("LINE 31"), std::string::npos);

  // At twelve per inch a column is 6 points wide. INDENTED follows four blanks, so it starts at 24
  // points and its eight letters take 48.
  const double cell = 72.0 / 12;
  int indented = 0;
  for (const PdfWord& word : pdfWords(inProfile("LPT1.PDF"))) {
    if (word.text == "INDENTED") {
      ++indented;
      EXPECT_NEAR(word.xMin, 4 * cell, 0.5);
      EXPECT_NEAR(word.xMax - word.xMin, 8 * cell, 0.5);
      // Two lines of 12 points lie above it. The tolerance is wider here because a word's box need
      // not begin at the top of its line.
      EXPECT_NEAR(word.yMin, 2 * 12, 3);  // the third line
    } else if (word.text == "22") {
      // The numbers at the ends of the lines show the page break: 22 closes the first page and 23
      // opens the second.
      EXPECT_EQ(word.page, 1);
    } else if (word.text == "23") {
      EXPECT_EQ(word.page, 2);
    }
  }
  // Without this count the position checks would pass unnoticed if the word were missing from the
  // PDF.
  EXPECT_EQ(indented, 1);
}

TEST_F(PrinterPortTest, EachPdfJobReplacesTheFileAndAnEmptyJobLeavesIt) {
  lpt1() = PrinterPortProfile{.pdf = "OUT.PDF"};
  ASSERT_TRUE(print("FIRST\r\n"));
  ASSERT_TRUE(bios().finishPrintJob(0));
  ASSERT_TRUE(bios().finishPrintJob(0));  // nothing printed
  EXPECT_NE(pdfLayoutText(inProfile("OUT.PDF")).find("FIRST"), std::string::npos);
  ASSERT_TRUE(print("SECOND\r\n"));
  ASSERT_TRUE(bios().finishPrintJob(0));
  const std::string text = pdfLayoutText(inProfile("OUT.PDF"));
  EXPECT_EQ(text.find("FIRST"), std::string::npos);
  EXPECT_NE(text.find("SECOND"), std::string::npos);
  EXPECT_EQ(pdfInfo(inProfile("OUT.PDF")).at("Page size"), "612 x 792 pts (letter)");  // 66 lines when no job said
  // No partly written file may be left beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(inProfile("OUT.PDF.part")));
}

// 132 columns at ten per inch are 13.2 inches: the page is as wide.
TEST_F(PrinterPortTest, AWideLineWidensItsPdfPage) {
  lpt1() = PrinterPortProfile{.pdf = "WIDE.PDF"};
  // 131 dashes and the bar make 132 columns. The job holds no pitch code, so it prints at ten per
  // inch.
  ASSERT_TRUE(print(std::string(131, '-') + "|\r\n"));
  ASSERT_TRUE(bios().finishPrintJob(0));
  const std::string size = pdfInfo(inProfile("WIDE.PDF")).at("Page size");
  // 13.2 inches are 950.4 points, and the page is given as the next whole point, 951. The text
  // before the first blank is the width.
  EXPECT_EQ(size.substr(0, size.find(' ')), "951");
}

TEST_F(PrinterPortTest, APdfFileThatCannotBeWrittenFailsTheJob) {
  std::filesystem::create_directories(inProfile("NOWHERE"));
  lpt1() = PrinterPortProfile{.pdf = "NOWHERE"};  // a folder is in the way
  (void)print("TEXT\r\n\f");
  EXPECT_FALSE(bios().finishPrintJob(0));
  // The failed job must leave the folder in place and not put a file there instead.
  EXPECT_TRUE(std::filesystem::is_directory(inProfile("NOWHERE")));
}

}  // namespace
}  // namespace kestril::test
