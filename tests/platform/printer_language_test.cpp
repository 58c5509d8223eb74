// What the machine's printers make of a byte stream: each driver's pitch
// codes and common sequence, line motions, and everything else dropped.
#include "platform/machine/printer_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestril::test {
namespace {

using Kind = PrinterAction::Kind;
using namespace std::string_literals;

std::vector<PrinterAction> decode(const PrinterDriverCodes* codes, const std::string& bytes) {
  PrinterLanguage language(codes);
  std::vector<PrinterAction> actions;
  for (const char c : bytes) language.put(static_cast<std::uint8_t>(c), actions);
  language.flush(actions);
  return actions;
}

PrinterAction character(char c) { return {Kind::Character, static_cast<std::uint8_t>(c)}; }
PrinterAction pitch(int index) { return {Kind::Pitch, static_cast<std::uint8_t>(index)}; }

struct DriverCase {
  const char* name;
  int asciiSubtype;
};

// A job begins with the pitch entry and the common sequence; none of their
// bytes may print or move the paper, whatever they look like.
TEST(PrinterLanguage, EachDriversPitchEntrySelectsItsPitchAndTheCommonSequencePrintsNothing) {
  for (const DriverCase driver : {DriverCase{"PTPDIBMM", 0}, DriverCase{"ptpd1", 0}, DriverCase{"PTPD2", 0},
                                  DriverCase{"PTPDASCI", 0}, DriverCase{"PTPDASCI", 2}, DriverCase{"PtPdLaSr", 0}}) {
    const PrinterDriverCodes* codes = printerDriverCodes(driver.name, driver.asciiSubtype);
    ASSERT_NE(codes, nullptr) << driver.name;
    for (int index = 0; index < kPitchCount; ++index) {
      const std::string job = std::string(codes->pitch[index]) + std::string(codes->common) + "AB\r\n";
      const std::vector<PrinterAction> expected = {
          pitch(index), character('A'), character('B'), {Kind::CarriageReturn, 13}, {Kind::LineFeed, 10}};
      EXPECT_EQ(decode(codes, job), expected)
          << driver.name << " sub-type " << driver.asciiSubtype << " pitch " << index;
    }
  }
}

TEST(PrinterLanguage, DriversWithoutCodesPrintAtTenPerInch) {
  EXPECT_EQ(printerDriverCodes("PTPDASCI", 1), nullptr);
  EXPECT_EQ(printerDriverCodes("PTPDASCI", 7), nullptr);
  EXPECT_EQ(printerDriverCodes("EPSON", 0), nullptr);
  EXPECT_EQ(decode(nullptr,
                   "\x1B\x3A"
                   "A"s),
            (std::vector<PrinterAction>{character('A')}));
}

TEST(PrinterLanguage, OtherControlBytesAndEscapeCodesAreDroppedAndHighBytesPrint) {
  const PrinterDriverCodes* ibm = printerDriverCodes("PTPDIBMM", 0);
  const std::vector<PrinterAction> expected = {
      character('A'), character('\x9C'), {Kind::FormFeed, 12}, character('B'), character('\xFE')};
  // A bell, an escape code with its byte, a NUL.
  EXPECT_EQ(decode(ibm,
                   "A\x07\x1B"
                   "E\x9C\f\x00"
                   "B\xFE"s),
            expected);
}

TEST(PrinterLanguage, AnUnfinishedCodeAtTheEndIsTakenAsItStands) {
  const PrinterDriverCodes* ibm = printerDriverCodes("PTPDIBMM", 0);
  // "12 0F" is the start of the 16.7 entry: alone, 12h and 0Fh are control bytes.
  EXPECT_EQ(decode(ibm, "A\x12\x0F"s), (std::vector<PrinterAction>{character('A')}));
}

}  // namespace
}  // namespace kestril::test
