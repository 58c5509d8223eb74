// What the printer gets besides the text: each driver's pitch codes, the
// setup's start and end codes, line ends, and control characters; and what
// an ordinary file never gets.
#include <string>

#include "tests/print/print_fixture.h"

namespace kestril::test {
namespace {

using namespace std::string_literals;
class PrinterCodesTest : public PrintTest {
 protected:
  // A one-line job with top and bottom margins of 0, cut off before the end codes.
  std::string oneLineJob() {
    setup().totalLinesPerPage = 60;
    if (!beginPrinterJob() || !engine->print_line("X")) return "(failed)";
    engine->end_job(true);
    return lpt1Output();
  }
};

TEST_F(PrinterCodesTest, EveryDriverSendsItsPitchEntryAndItsCommonSequence) {
  struct Case {
    const char* driver;
    int subtype;
    std::string ten, twelve, sixteen, common;
  };
  const Case cases[] = {
      {"PTPDIBMM", 0, "\x12\x00"s, "\x1B\x3A", "\x12\x0F\x00"s, "\x1B\x35\x00\x1B\x46\x00\x1B\x2D\x00"s},
      {"PTPD1", 0, "\x1B\x13", "\x1B\x17", "\x1B\x14", "\x1B\x13\x1B\x20\x00\x0E\x00\x00\x0A\x0A\x0A\x1B\x10\x00\x1E"s},
      {"ptpd2", 0, "\x1B\x13", "\x1B\x17", "\x1B\x14", "\x1B\x13\x1B\x20\x00\x0E\x00\x00\x0A\x0A\x0A\x1B\x10\x00\x1E"s},
      {"PTPDASCI", 0, "\x1B\x0F", "\x1B\x0E", "\x1B", "\x1B\x20\x00\x0E"s},
      {"PTPDASCI", 1, "", "", "", ""},
      {"PTPDASCI", 2, "\x12", "\x1B\x3A", "\x12\x0F", "\x12\x1B\x2D\x00"s},
      {"PTPDLASR", 0, "\x1B(s10H", "\x1B(s12H", "\x1B(s16.67H", "\x1B&l0O\x1B&l2E\x1B&a0C\x1B&a0R"},
      {"EPSON", 0, "", "", "", ""},
  };
  for (const Case& c : cases) {
    for (int pitch = 0; pitch < 3; ++pitch) {
      std::filesystem::remove(folder.path() / "LPT1.TXT");
      usePrinterDriver(c.driver, c.subtype, true);
      setup().charactersPerInch = static_cast<std::uint8_t>(pitch);
      const std::string& entry = pitch == 0 ? c.ten : pitch == 1 ? c.twelve : c.sixteen;
      EXPECT_EQ(oneLineJob(), entry + c.common + "X\r\n") << c.driver << " " << c.subtype << " pitch " << pitch;
    }
  }
}

TEST_F(PrinterCodesTest, ThePlainAsciiDriverLeavesTheLineFeedToTheSettings) {
  usePrinterDriver("PTPDASCI", 1, false);
  EXPECT_EQ(oneLineJob(), "X\r");
  std::filesystem::remove(folder.path() / "LPT1.TXT");
  usePrinterDriver("PTPDASCI", 1, true);
  EXPECT_EQ(oneLineJob(), "X\r\n");
  std::filesystem::remove(folder.path() / "LPT1.TXT");
  usePrinterDriver("OTHER", 0, false);  // any other driver ends lines with both
  EXPECT_EQ(oneLineJob(), "X\r\n");
}

TEST_F(PrinterCodesTest, StartAndEndCodesGoToThePrinterAsDecoded) {
  setup().totalLinesPerPage = 3;
  setup().printedLinesPerPage = 3;
  setup().sendControlCodes = true;
  setup().startCodes = "\\27E";
  setup().endCodes = "\\27F\\12";
  ASSERT_TRUE(beginPrinterJob());
  ASSERT_TRUE(
      engine->print_line("A\x07"
                         "B\x9C\xFE"));
  engine->end_job(false);
  // The end of the job fills to the printed lines before the end codes.
  EXPECT_EQ(lpt1Output(),
            "\x1B"
            "EA\x07"
            "B\x9C"
            "1\r\n\r\n\r\n\x1B"
            "F\x0C");
}

TEST_F(PrinterCodesTest, WithoutTheSendFlagNoCodesAreSent) {
  setup().startCodes = "\\27E";
  setup().endCodes = "\\27F";
  EXPECT_EQ(oneLineJob(), "X\r\n");
}

// A file named like a printer port is the printer: it gets the codes and
// the control characters, without the driver's pitch codes.
TEST_F(PrinterCodesTest, AFileNamedLikeAPrinterPortIsThePrinter) {
  usePrinterDriver("PTPDIBMM");
  setup().totalLinesPerPage = 2;
  setup().printedLinesPerPage = 2;
  setup().sendControlCodes = true;
  setup().startCodes = "<";
  setup().endCodes = ">";
  ASSERT_TRUE(beginFileJob("LPT1"));
  ASSERT_TRUE(
      engine->print_line("A\x07"
                         "B\x9C"));
  engine->end_job(false);
  EXPECT_EQ(lpt1Output(),
            "<A\x07"
            "B\x9C\r\n\r\n>");
}

TEST_F(PrinterCodesTest, AnOrdinaryFileGetsNoCodesAndNoControlCharacters) {
  usePrinterDriver("PTPDIBMM");
  setup().totalLinesPerPage = 2;
  setup().printedLinesPerPage = 2;
  setup().sendControlCodes = true;
  setup().pauseBetweenPages = true;
  setup().startCodes = "<";
  setup().endCodes = ">";
  ASSERT_TRUE(beginFileJob("C:\\REPORT.TXT"));
  ASSERT_TRUE(
      engine->print_line("A\x07"
                         "B\x1B\x9C"));
  ASSERT_TRUE(printLines(3));
  engine->end_job(false);
  EXPECT_EQ(hostFile("C:\\REPORT.TXT"), "AB\x9C\r\nL1\r\nL2\r\nL3\r\n");
  EXPECT_FALSE(someWaitShowed("New Page"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "LPT1.TXT"));
}

}  // namespace
}  // namespace kestril::test
