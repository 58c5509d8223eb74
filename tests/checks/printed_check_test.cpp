// Checks printed on the machine's printer port (LPT1 printing into a file):
// every line of a regular and a voucher check at each pitch against its
// golden text, with the page setup's left margin in front of each line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "checks/check_printing.h"
#include "tests/print/print_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(KESTRIL_SOURCE_DIR) / "tests" / "checks" / "golden";

CheckValues rentCheck() {
  return {.date = make_packed_date(1988, 1, 5),
          .payee = "Riverside Property Management Company",
          .amount = 12'345'67,
          .address = {.message = "January rent, unit 4B",
                      .lines = {"Riverside Property Mgmt Co.", "Attn: Rent Office", "1200 River Road, Suite 300",
                                "Springfield, IL 62701", ""}},
          .memo = "@Rent January"};
}

const std::vector<SplitLine> kRentSplit = {{.amount = -12'000'00, .memo = "@Rent January"},
                                           {.amount = -300'00, .memo = "@Parking space 12"},
                                           {.amount = -45'67, .memo = "@Late fee"}};

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class PrintedCheckTest : public PrintTest {
 protected:
  // What LPT1 printed for the check, on setup 1 with `margin` columns of left margin.
  std::string printed(CheckStyle style, std::uint8_t cpi, int margin) {
    std::filesystem::remove(folder.path() / "LPT1.TXT");
    setup().leftMargin = static_cast<std::uint8_t>(margin);
    setup().charactersPerInch = cpi;
    const CheckForms forms{.setupIndex = 0, .style = style, .pitch = cpi};
    EXPECT_EQ(choosePrinter(), 0);
    EXPECT_TRUE(beginCheckJob(*engine, forms));
    EXPECT_TRUE(printCheckRows(*engine, forms, printFormOf(rentCheck(), kRentSplit)));
    engine->end_job(false);
    return lpt1Output();
  }
};

TEST_F(PrintedCheckTest, RegularAndVoucherChecksAtEachPitch) {
  struct Case {
    CheckStyle style;
    std::uint8_t pitch;
    const char* golden;
  };
  const Case cases[] = {
      {CheckStyle::Regular, pitch::Ten, "regular_10cpi.txt"},
      {CheckStyle::Regular, pitch::Twelve, "regular_12cpi.txt"},
      {CheckStyle::Regular, pitch::SixteenPointSeven, "regular_16cpi.txt"},
      {CheckStyle::Voucher, pitch::Ten, "voucher_10cpi.txt"},
      {CheckStyle::Voucher, pitch::Twelve, "voucher_12cpi.txt"},
      {CheckStyle::Voucher, pitch::SixteenPointSeven, "voucher_16cpi.txt"},
  };
  for (const Case& c : cases) {
    const std::string output = printed(c.style, c.pitch, 0);
    if (std::getenv("KESTRIL_WRITE_GOLDEN")) std::ofstream(kGolden / c.golden, std::ios::binary) << output;
    EXPECT_EQ(output, readText(kGolden / c.golden)) << c.golden;
    EXPECT_EQ(printedLines(output).size(), static_cast<std::size_t>(linesPerCheck(c.style))) << c.golden;
  }
}

// Continuous paper: the check's lines and nothing else, each after the margin.
TEST_F(PrintedCheckTest, LeftMarginOfThePageSetupLeadsEveryLine) {
  const std::vector<std::string> plain = printedLines(printed(CheckStyle::Regular, pitch::Ten, 0));
  const std::vector<std::string> indented = printedLines(printed(CheckStyle::Regular, pitch::Ten, 4));
  // The margin of the line that would follow stands after the last line end.
  ASSERT_EQ(indented.size(), plain.size() + 1);
  EXPECT_EQ(indented.back(), "    ");
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (plain[i].empty()) continue;
    EXPECT_EQ(indented[i], "    " + plain[i]) << "line " << i;
  }
}

}  // namespace
}  // namespace kestril::test
