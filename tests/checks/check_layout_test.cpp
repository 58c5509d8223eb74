/*
 * Compares the text of single check rows with the exact columns each field must start at. A test
 * turns CheckValues into a CheckPrintForm through printFormOf, or takes the placeholder form from
 * samplePrintForm, and then asks printedCheckLine for one row by style, pitch and row number. Rows
 * and columns count from 0, and a row with nothing to print comes back as an empty string. The
 * voucher style is tested on the same forms, with split lines added for its stub.
 */
#include "checks/check_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "checks/amount_in_words.h"
#include "common/packed_date.h"

namespace kestril {
namespace {

// Amounts are in cents, with the last digit separator standing where the decimal point goes, so
// 1'234'56 is 1,234.56. The fourth address line is empty while the fifth is not, which shows that
// a blank line keeps its row and does not pull the next one up.
CheckValues groceryCheck() {
  return {.date = make_packed_date(1988, 1, 5),
          .payee = "Corner Grocery",
          .amount = 1'234'56,
          .address = {.message = "Thank you",
                      .lines = {"Corner Grocery", "12 Main Street", "Springfield", "", "Attn: Accounts"}},
          .memo = "@Food"};
}

// The text from `column` on, as far as `length` characters.
std::string at(const std::string& line, std::size_t column, std::size_t length) {
  // substr throws when it starts past the end of the string, so a row shorter than expected gives
  // empty text here and fails as a plain mismatch.
  return column >= line.size() ? std::string() : line.substr(column, length);
}

// Every nonzero amount comes out 11 characters long. With commas 1,234,567.89 would need 12, so
// the commas go and one asterisk still leads the digits. Zero gives 12 blanks and no asterisks.
TEST(PrintedAmount, AsterisksFillTheLeadingBlanks) {
  EXPECT_EQ(printedAmountText(12'34), "******12.34");
  EXPECT_EQ(printedAmountText(1'234'56), "***1,234.56");
  EXPECT_EQ(printedAmountText(1'234'567'89), "*1234567.89");
  EXPECT_EQ(printedAmountText(9'999'999'99), "*9999999.99");
  EXPECT_EQ(printedAmountText(1), "********.01");
  EXPECT_EQ(printedAmountText(0), std::string(12, ' '));
}

// Only as many characters as `text` holds are compared, so a case says nothing about what follows
// the field on the row.
struct PlaceCase {
  std::uint8_t pitch;
  int row;
  std::size_t column;
  std::string text;
};

// Every field of a regular check at its row and column, at each pitch.
TEST(RegularCheck, FieldsAtTheirRowsAndColumns) {
  const CheckPrintForm form = printFormOf(groceryCheck());
  // Columns count characters, so a finer pitch moves a field to a higher column: the date starts
  // at 69, 82 and 120 for the three pitches. Row numbers stay the same at every pitch.
  const PlaceCase cases[] = {
      {pitch::Ten, 0, 69, " 1/ 5/88"},
      {pitch::Twelve, 0, 82, " 1/ 5/88"},
      {pitch::SixteenPointSeven, 0, 120, " 1/ 5/88"},
      {pitch::Ten, 3, 9, "Corner Grocery"},
      {pitch::Twelve, 3, 10, "Corner Grocery"},
      {pitch::SixteenPointSeven, 3, 15, "Corner Grocery"},
      {pitch::Ten, 3, 67, "***1,234.56"},
      {pitch::Twelve, 3, 81, "***1,234.56"},
      {pitch::SixteenPointSeven, 3, 117, "***1,234.56"},
      {pitch::Ten, 7, 7, "Corner Grocery"},
      {pitch::Ten, 7, 46, "Thank you"},
      {pitch::Twelve, 7, 9, "Corner Grocery"},
      {pitch::Twelve, 7, 55, "Thank you"},
      {pitch::SixteenPointSeven, 7, 12, "Corner Grocery"},
      {pitch::SixteenPointSeven, 7, 76, "Thank you"},
      {pitch::Ten, 8, 7, "12 Main Street"},
      {pitch::Ten, 9, 7, "Springfield"},
      {pitch::Ten, 11, 7, "Attn: Accounts"},
      {pitch::Twelve, 11, 9, "Attn: Accounts"},
      {pitch::SixteenPointSeven, 11, 12, "Attn: Accounts"},
      {pitch::Ten, 12, 5, "@Food"},
      {pitch::Twelve, 12, 7, "@Food"},
      {pitch::SixteenPointSeven, 12, 10, "@Food"},
  };
  for (const PlaceCase& c : cases) {
    const std::string line = printedCheckLine(form, CheckStyle::Regular, c.pitch, c.row);
    EXPECT_EQ(at(line, c.column, c.text.size()), c.text) << "pitch " << int(c.pitch) << " row " << c.row;
  }
  // Row 10 belongs to the blank fourth address line, and row 20 is the last of the 21 rows. Both
  // must be empty strings, not runs of blanks.
  EXPECT_EQ(printedCheckLine(form, CheckStyle::Regular, pitch::Ten, 10), "");
  EXPECT_EQ(printedCheckLine(form, CheckStyle::Regular, pitch::Ten, 20), "");
  EXPECT_EQ(linesPerCheck(CheckStyle::Regular), 21);
  EXPECT_EQ(linesPerCheck(CheckStyle::Voucher), 42);
}

// The row is one blank, the words filled out to printedWordsWidth, then three asterisks. At twelve
// pitch that makes 1 + 80 + 3 = 84 characters.
TEST(RegularCheck, WordsAtThePitchWidthWithThreeAsterisksAfterThem) {
  const CheckPrintForm form = printFormOf(groceryCheck());
  for (const std::uint8_t p : {pitch::Ten, pitch::Twelve, pitch::SixteenPointSeven}) {
    const int width = printedWordsWidth(p);
    EXPECT_EQ(printedCheckLine(form, CheckStyle::Regular, p, 5), " " + check_amount_line(1'234'56, width) + "***")
        << int(p);
  }
  EXPECT_EQ(printedWordsWidth(pitch::Ten), 66);
  EXPECT_EQ(printedWordsWidth(pitch::Twelve), 80);
  EXPECT_EQ(printedWordsWidth(pitch::SixteenPointSeven), 122);
  const std::string twelve = printedCheckLine(form, CheckStyle::Regular, pitch::Twelve, 5);
  EXPECT_EQ(twelve.size(), 84u);
  // The words themselves take 47 characters, so the asterisks matched here are fill from
  // check_amount_line. The three closing ones stand at columns 81 to 83.
  EXPECT_EQ(twelve.substr(1, 50), "One Thousand Two Hundred Thirty-Four and 56/100***");
}

// With no amount, row 3 ends right after the payee without trailing blanks, and the words row is
// empty. The date and memo rows do not depend on the amount.
TEST(RegularCheck, ZeroAmountPrintsNeitherAmountNorWords) {
  CheckValues check = groceryCheck();
  check.amount = 0;
  const CheckPrintForm form = printFormOf(check);
  EXPECT_EQ(printedCheckLine(form, CheckStyle::Regular, pitch::Ten, 3), "         Corner Grocery");
  EXPECT_EQ(printedCheckLine(form, CheckStyle::Regular, pitch::Ten, 5), "");
  EXPECT_EQ(printedCheckLine(form, CheckStyle::Regular, pitch::Ten, 0), std::string(69, ' ') + " 1/ 5/88");
  EXPECT_EQ(printedCheckLine(form, CheckStyle::Regular, pitch::Ten, 12), "     @Food");
}

// Long values must not push their neighbours. On row 3 the payee fills columns 9 to 48 and 18
// blanks lead to the amount at 67; on row 7 the address line ends at column 37 and the message
// still starts at 46.
TEST(RegularCheck, FullFieldsFitTheirPlaces) {
  CheckValues check{.date = make_packed_date(1999, 12, 31),
                    .payee = std::string(40, 'P'),
                    .amount = 9'999'999'99,
                    .memo = std::string(31, 'M')};
  check.address.message = std::string(24, 'G');
  for (auto& line : check.address.lines) line = std::string(31, 'A');
  const CheckPrintForm form = printFormOf(check);
  EXPECT_EQ(printedCheckLine(form, CheckStyle::Regular, pitch::Ten, 3),
            std::string(9, ' ') + std::string(40, 'P') + std::string(18, ' ') + "*9999999.99");
  EXPECT_EQ(printedCheckLine(form, CheckStyle::Regular, pitch::Ten, 7),
            std::string(7, ' ') + std::string(31, 'A') + std::string(8, ' ') + std::string(24, 'G'));
  const std::string widest = printedCheckLine(form, CheckStyle::Regular, pitch::SixteenPointSeven, 5);
  // One blank, 122 characters of words and three asterisks make 126. The amount on row 3 starts at
  // column 117 and takes 11, which makes 128.
  EXPECT_EQ(widest.size(), 126u);
  EXPECT_EQ(printedCheckLine(form, CheckStyle::Regular, pitch::SixteenPointSeven, 3).size(), 128u);
}

TEST(PointerLine, AtEveryPitch) {
  const std::string pointer = " POINTER LINE ";
  const std::string fourteen(14, '=');
  EXPECT_EQ(pointerLine(pitch::Ten), "<====" + pointer + fourteen + pointer + fourteen + pointer + "====>");
  for (const auto& [p, width] : {std::pair{pitch::Twelve, 96u}, std::pair{pitch::SixteenPointSeven, 132u}}) {
    const std::string line = pointerLine(p);
    // This has to be an ASSERT, because the substr calls below would throw on a line that is too
    // short. At width 96 the three labels start at 5, 41 and 77, and the last one leaves five
    // characters for the closing arrow.
    ASSERT_EQ(line.size(), width);
    EXPECT_EQ(line.front(), '<');
    EXPECT_EQ(line.back(), '>');
    EXPECT_EQ(line.substr(5, 14), pointer);
    EXPECT_EQ(line.substr((width - 14) / 2, 14), pointer);
    EXPECT_EQ(line.substr(width - 19, 14), pointer);
  }
}

// The sample holds a zero amount yet prints the words for zero, where a real check would leave row
// 5 empty. On row 7 the pointer line takes the place of the first address line and the message.
TEST(SampleCheck, ShowsItsPlaceholdersAndThePointerLine) {
  const CheckPrintForm sample = samplePrintForm();
  EXPECT_EQ(printedCheckLine(sample, CheckStyle::Regular, pitch::Ten, 0), std::string(69, ' ') + "XX/XX/XX");
  EXPECT_EQ(printedCheckLine(sample, CheckStyle::Regular, pitch::Ten, 3),
            std::string(9, ' ') + "Payee" + std::string(53, ' ') + "XX,XXX.XX");
  EXPECT_EQ(printedCheckLine(sample, CheckStyle::Regular, pitch::Ten, 5), " " + check_amount_line(0, 66) + "***");
  EXPECT_EQ(printedCheckLine(sample, CheckStyle::Regular, pitch::Ten, 7), pointerLine(pitch::Ten));
  EXPECT_EQ(printedCheckLine(sample, CheckStyle::Regular, pitch::Twelve, 7), pointerLine(pitch::Twelve));
  EXPECT_EQ(printedCheckLine(sample, CheckStyle::Regular, pitch::Ten, 8), "");
  EXPECT_EQ(printedCheckLine(sample, CheckStyle::Regular, pitch::Ten, 12), "     This a void check");
}

// Stub columns do not change with the pitch, so the same expected strings serve all three. Split
// amounts are stored negative and print without a sign: -1'000'00 becomes 1,000.00 on row 19, and
// each further split line takes the next row.
TEST(VoucherCheck, StubRepeatsDateMemoAndAmountAndListsSplitLines) {
  CheckPrintForm form = printFormOf(groceryCheck(), std::vector<SplitLine>{{.amount = -1'000'00, .memo = "@Food"},
                                                                           {.amount = -234'56, .memo = "@Home"}});
  for (const std::uint8_t p : {pitch::Ten, pitch::Twelve, pitch::SixteenPointSeven}) {
    EXPECT_EQ(printedCheckLine(form, CheckStyle::Voucher, p, 17), std::string(60, ' ') + " 1/ 5/88");
    EXPECT_EQ(printedCheckLine(form, CheckStyle::Voucher, p, 19),
              std::string(30, ' ') + "@Food" + std::string(31, ' ') + "    1,000.00");
    EXPECT_EQ(printedCheckLine(form, CheckStyle::Voucher, p, 20),
              std::string(30, ' ') + "@Home" + std::string(31, ' ') + "      234.56");
    EXPECT_EQ(printedCheckLine(form, CheckStyle::Voucher, p, 21), "");
    EXPECT_EQ(printedCheckLine(form, CheckStyle::Voucher, p, 35),
              std::string(30, ' ') + "@Food" + std::string(31, ' ') + "***1,234.56");
  }
  // The check part is the regular one.
  EXPECT_EQ(printedCheckLine(form, CheckStyle::Voucher, pitch::Ten, 3),
            printedCheckLine(form, CheckStyle::Regular, pitch::Ten, 3));
  // A regular check has no stub.
  EXPECT_EQ(printedCheckLine(form, CheckStyle::Regular, pitch::Ten, 19), "");
}

// Thirty split lines starting at row 19 would run to row 48, but a voucher has only rows 0 to 41.
// Row 41 must still print something, and no row may be longer than 132 characters.
TEST(VoucherCheck, SplitLinesStopAboveRow42) {
  std::vector<SplitLine> lines(30, SplitLine{.amount = -1'00, .memo = "@Line"});
  const CheckPrintForm form = printFormOf(groceryCheck(), lines);
  EXPECT_NE(printedCheckLine(form, CheckStyle::Voucher, pitch::Ten, 41), "");
  for (int row = 0; row < linesPerCheck(CheckStyle::Voucher); ++row)
    EXPECT_LE(printedCheckLine(form, CheckStyle::Voucher, pitch::Ten, row).size(), 132u) << row;
}

TEST(VoucherCheck, SampleStubHasNoSplitLines) {
  CheckPrintForm sample = samplePrintForm();
  // A split line is put in by hand, so the empty row 19 shows that a sample leaves split lines out
  // even when it has them.
  sample.splitLines = {SplitLine{.amount = -1'00, .memo = "@Line"}};
  EXPECT_EQ(printedCheckLine(sample, CheckStyle::Voucher, pitch::Ten, 17), std::string(60, ' ') + "XX/XX/XX");
  EXPECT_EQ(printedCheckLine(sample, CheckStyle::Voucher, pitch::Ten, 19), "");
  EXPECT_EQ(printedCheckLine(sample, CheckStyle::Voucher, pitch::Ten, 35),
            std::string(30, ' ') + "This a void check" + std::string(19, ' ') + "XX,XXX.XX");
}

}  // namespace
}  // namespace kestril
