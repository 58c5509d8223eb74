// A printout as the user makes one: "Print To" answered with keys, a
// two-page list with the page header, and what comes out of a file, of
// LPT1, of the PDF printer (read back with poppler's readers) and of a
// printer command.
#include <string>

#include "tests/print/print_fixture.h"
#include "tests/support/pdf_reader.h"

namespace kestril::test {
namespace {

class PrintSessionTest : public PrintTest {
 protected:
  // "HOME  Page n" and the date over 80 lines: two pages of the default setup.
  bool printTheList() {
    engine->end_job(true);  // any leftover job
    if (!engine->begin_job(0)) return false;
    engine->build_page_header("HOME", make_packed_date(2026, 12, 22));
    engine->set_width(0);
    engine->set_headings({&engine->account_and_page_line(), &engine->date_line()});
    for (int item = 1; item <= 80; ++item)
      if (!engine->print_line("Item " + std::to_string(item) + "\t$" + std::to_string(item) + ".00")) return false;
    engine->end_job(false);
    return true;
  }
  std::filesystem::path inProfile(const std::string& name) const { return folder.path() / name; }
};

TEST_F(PrintSessionTest, ToAFileTypedInPrintTo) {
  ASSERT_EQ(chooseFile("C:\\LIST.TXT"), 0);
  ASSERT_TRUE(printTheList());
  const std::vector<std::string> lines = printedLines(hostFile("C:\\LIST.TXT"));
  ASSERT_EQ(lines.size(), 66u + 60u);
  EXPECT_EQ(lines[3], "HOME" + std::string(70, ' ') + "Page 1");
  EXPECT_EQ(lines[4], "12/22/26");
  EXPECT_EQ(lines[5], "Item 1" + std::string(69, ' ') + "$1.00");
  EXPECT_EQ(lines[66 + 3], "HOME" + std::string(70, ' ') + "Page 2");
  EXPECT_EQ(lines[66 + 5], "Item 59" + std::string(67, ' ') + "$59.00");
}

TEST_F(PrintSessionTest, ToLpt1) {
  usePrinterDriver("PTPDASCI", 1, true);
  ASSERT_EQ(choosePrinter(), 0);
  ASSERT_TRUE(printTheList());
  const std::string printed = lpt1Output();
  ASSERT_EQ(printedLines(printed).size(), 66u + 60u);
  EXPECT_EQ(printedLines(printed)[66 + 3], "HOME" + std::string(70, ' ') + "Page 2");
}

// LPT1 mapped to the PDF printer: the driver's codes select 12 per inch;
// pages of 66 lines at six to the inch are letter size.
TEST_F(PrintSessionTest, ToThePdfPrinter) {
  lpt1() = PrinterPortProfile{.pdf = "LPT1.PDF"};
  usePrinterDriver("PTPDIBMM");
  setup().charactersPerInch = pitch::Twelve;
  ASSERT_EQ(choosePrinter(), 0);
  ASSERT_TRUE(printTheList());

  const auto info = pdfInfo(inProfile("LPT1.PDF"));
  EXPECT_EQ(info.at("Pages"), "2");
  EXPECT_EQ(info.at("Page size"), "612 x 792 pts (letter)");
  const std::string text = pdfLayoutText(inProfile("LPT1.PDF"));
  for (const char* line : {"HOME", "Page 1", "Page 2", "12/22/26", "Item 1 ", "Item 80", "$80.00"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // The sixth line of the first page: "Item 1" from the left edge, "$1.00" ending in column 80.
  const double cell = 72.0 / 12;
  for (const PdfWord& word : pdfWords(inProfile("LPT1.PDF"))) {
    if (word.page != 1 || word.text != "$1.00") continue;
    EXPECT_NEAR(word.xMax, 80 * cell, 0.5);
    EXPECT_NEAR(word.yMin, 5 * 12, 3);
  }
}

// As with "lp": the command gets the printout on its standard input.
TEST_F(PrintSessionTest, ToAPrinterCommand) {
  lpt1() = PrinterPortProfile{.command = "cat > SPOOLED.TXT"};
  ASSERT_EQ(choosePrinter(), 0);
  ASSERT_TRUE(printTheList());
  EXPECT_EQ(printedLines(readFile(inProfile("SPOOLED.TXT"))).size(), 66u + 60u);
  EXPECT_FALSE(someWaitShowed("Printer not ready."));
}

}  // namespace
}  // namespace kestril::test
