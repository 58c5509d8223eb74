// Amount validators and key handlers run in the edit fields of a dialog.
#include <gtest/gtest.h>

#include "common/edit_mask.h"
#include "register/fields/amount_keys.h"
#include "register/fields/amount_validators.h"
#include "tests/register/field_fixture.h"

namespace kestril::test {
namespace {

// These are the field numbers as well as the columns, so they must match the order in which the
// table is filled.
constexpr int kPayment = 0, kDeposit = 1;
constexpr std::string_view kInvalidAmount = "Please enter a valid amount.";
constexpr std::string_view kMaximumAmount = "Maximum amount is $9,999,999.99";

// Two fields share a single amount: a payment is held as a negative number of cents, a deposit as
// a positive one.
class RegisterAmountTest : public FieldTest {
 protected:
  RegisterAmountTest() {
    const AmountColumns columns{kPayment, kDeposit};
    std::vector<FieldSpec> table;
    for (int row : {0, 1}) {
      FieldSpec entry = editField(row, std::string(editmask::kRegisterAmount), 0, true);
      // The validator is given the shared amount, which the tests read after a field is left, and
      // a callback that counts reported changes.
      entry.validator = makeRegisterAmountValidator(*ring, columns, amount, [this] { ++changes; });
      entry.keyHandler = makeRegisterAmountKeyHandler(*ring, columns);
      table.push_back(std::move(entry));
    }
    open(table);
  }

  // Starts at 1, which no accepted entry in these tests gives, so a 1 afterwards means that the
  // validator stored nothing.
  Amount amount = 1;
  int changes = 0;
};

// Digits without a point count cents, so "  0012" is 12 cents. Blanks and leading zeros go, and
// the step from 1 to -12 is reported once.
TEST_F(RegisterAmountTest, ThePaymentColumnGivesANegativeAmountInCanonicalText) {
  focus(kPayment);
  EXPECT_EQ(typeAndRun("  0012", {keys::Tab}), Event::key(keys::Tab));
  EXPECT_EQ(text(kPayment), "12");
  EXPECT_EQ(amount, -12);
  EXPECT_EQ(changes, 1);
}

// A transaction has a payment or a deposit, not both. The amount goes from -500 to 7, and the
// single digit is padded to two cent digits, "07".
TEST_F(RegisterAmountTest, TypingIntoTheDepositErasesThePayment) {
  focus(kPayment);
  (void)typeAndRun("500", {keys::Tab});
  focus(kDeposit);
  EXPECT_EQ(typeAndRun("7", {keys::Tab}), Event::key(keys::Tab));
  EXPECT_EQ(text(kPayment), "");
  EXPECT_EQ(text(kDeposit), "07");
  EXPECT_EQ(amount, 7);
}

// The deposit is set directly, without typing. "000" in the payment counts as empty, so the amount
// comes from the deposit with its positive sign; leaving an empty column must not wipe out the
// other one's amount.
TEST_F(RegisterAmountTest, AnEmptyColumnReadsItsPartner) {
  text(kDeposit) = "2500";
  EXPECT_TRUE(leaveWith(kPayment, "000"));
  EXPECT_EQ(text(kPayment), "");
  EXPECT_EQ(amount, 2500);
}

// Blanks and zeros are accepted as no entry, and the amount becomes 0 without a complaint.
TEST_F(RegisterAmountTest, BothColumnsEmptyGiveNoAmount) {
  EXPECT_TRUE(leaveWith(kDeposit, " 00"));
  EXPECT_EQ(amount, 0);
}

// Nine digits, 9,999,999.99, is the largest amount accepted. The way the ninth digit arrives must
// make no difference to the text, the amount or the display.
TEST_F(RegisterAmountTest, NineNinesShowWithoutComma) {
  // The ninth digit typed on at the end, or at the front.
  for (const std::vector<keys::KeyCode>& ninth :
       {std::vector<keys::KeyCode>{'9', keys::Tab}, std::vector<keys::KeyCode>{keys::Home, '9', keys::Tab}}) {
    text(kPayment) = "";
    // Puts the starting mask back, so that the second pass does not profit from what the first one
    // did to the field.
    field(kPayment).control.mask = std::string(editmask::kRegisterAmount);
    focus(kPayment);
    (void)typeAndRun("99999999", ninth);
    EXPECT_EQ(text(kPayment), "999999999");
    EXPECT_EQ(amount, -999'999'999);
    EXPECT_TRUE(screenShows("9999999.99"));
  }
}

// A stored amount beyond the field's seven dollar digits is loaded with its
// dollars as overflow marks; leaving the field as it is must not read the
// text back as the cents alone.
TEST_F(RegisterAmountTest, AStoredAmountTooLargeForTheFieldIsKeptWhenLeftAsItIs) {
  // Written as a difference because 2147483648 does not fit a 32-bit int.
  constexpr Amount kLowest = -2'147'483'647 - 1;
  // Both ends of the 32-bit range, and the smallest payment with eight dollar digits,
  // 10,000,000.00.
  for (const Amount stored : {kLowest, Amount{2'147'483'647}, Amount{-1'000'000'000}}) {
    const bool payment = stored < 0;
    const int column = payment ? kPayment : kDeposit;
    amount = stored;
    changes = 0;
    text(payment ? kDeposit : kPayment) = "";
    const std::string shown = amountColumnText(stored, payment);
    // Makes sure the case really overflows. For 2147483647 the text keeps just the cents, 47, so
    // the stored amount cannot be recovered from it.
    ASSERT_EQ(shown.substr(0, 7), "*******") << stored;
    EXPECT_TRUE(leaveWith(column, shown)) << stored;
    EXPECT_EQ(amount, stored);
    // An untouched field must not report a change either.
    EXPECT_EQ(changes, 0) << stored;
    EXPECT_EQ(text(column), shown) << stored;
  }
}

// The text and the value are given without a sign; each test adds the sign of its own field.
struct PointCase {
  std::string typed;  // "\b" is Backspace
  std::string text;
  Amount value;
};

// Digits alone fill the amount from the cents side; a point ends the
// dollars, and the digits after it are the cents.
const std::vector<PointCase> kPointCases = {
    {"300", "300", 300},
    {"300.", "30000", 30000},
    {"12.5", "1250", 1250},
    {"12.50", "1250", 1250},
    {".05", "05", 5},
    {"12.345", "1234", 1234},  // a third cent digit is refused
    {"7..5", "750", 750},      // and a second point
    {"1.2\b\b5", "15", 15},    // Backspace takes back a cent digit, then the point
    {"1234567.", "123456700", 123456700},
};

// Without a point "300" is 3.00, while "300." is 300.00, as the missing cent digits are filled in
// with zeros. "12.5" likewise becomes 1250, the 5 being tens of cents.
TEST_F(RegisterAmountTest, APointEndsTheDollars) {
  for (const PointCase& c : kPointCases) {
    text(kPayment) = "";
    field(kPayment).control.mask = std::string(editmask::kRegisterAmount);
    focus(kPayment);
    EXPECT_EQ(typeAndRun(c.typed, {keys::Tab}), Event::key(keys::Tab)) << c.typed;
    EXPECT_EQ(text(kPayment), c.text) << c.typed;
    EXPECT_EQ(amount, -c.value) << c.typed;
  }
  text(kPayment) = "";
  // Eight dollar digits and two cents would make ten digits, one more than the field takes. The
  // point is refused with a bell and the digits stay as typed.
  focus(kPayment);
  (void)typeAndRun("12345678.", {keys::Tab});
  EXPECT_EQ(text(kPayment), "12345678") << "no room for the cents";
  EXPECT_GT(backend->bells, 0);
}

// After a refusal the focus and the typed text stay, so the user can correct the entry, and the
// stored amount keeps its old value.
TEST_F(RegisterAmountTest, ATooLargeAmountKeepsTheUserInTheField) {
  EXPECT_FALSE(leaveWith(kDeposit, "1234567890"));
  EXPECT_TRUE(someWaitShowed(std::string(kMaximumAmount)));
  EXPECT_TRUE(someWaitShowed("Invalid Amount"));
  EXPECT_EQ(current(), kDeposit);
  EXPECT_EQ(text(kDeposit), "1234567890");
  EXPECT_EQ(amount, 1);
}

class OtherAmountTest : public FieldTest {
 protected:
  static constexpr int kCheck = 0, kWords = 1, kSigned = 2;
  OtherAmountTest() {
    FieldSpec check = editField(0, std::string(editmask::kCheckAmount), 0, true);
    check.validator = makeCheckAmountValidator(
        *ring, checkAmount,
        {kWords, [](Amount value, int width) { return std::to_string(value) + "/" + std::to_string(width); }});
    check.keyHandler = makeAmountDigitHandler(*ring);
    FieldSpec words = editField(1, "", 59);
    // The words are filled in by the check's validator and not typed.
    words.enabled = false;
    FieldSpec balance = editField(2, std::string(editmask::kLongAmount), 0, true);
    balance.validator = makeSignedAmountValidator(*ring, signedAmount);
    balance.keyHandler = makeSignedAmountKeyHandler(*ring);
    open({check, words, balance});
  }
  Amount checkAmount = 1;
  Amount signedAmount = 1;
};

// "12345/59" shows that the formatter got the amount without its leading zeros and the width of
// the words field. For a zero amount the words are cleared, so "0/59" must not appear.
TEST_F(OtherAmountTest, TheCheckAmountWritesItsWords) {
  text(kWords) = "old";
  EXPECT_TRUE(leaveWith(kCheck, "0012345"));
  EXPECT_EQ(text(kCheck), "12345");
  EXPECT_EQ(checkAmount, 12345);
  EXPECT_EQ(text(kWords), "12345/59");
  EXPECT_TRUE(leaveWith(kCheck, "000"));
  EXPECT_EQ(checkAmount, 0);
  EXPECT_EQ(text(kCheck), "");
  EXPECT_EQ(text(kWords), "");
}

// A check takes no negative amount, and this has its own message; ten digits get the one that
// names the maximum.
TEST_F(OtherAmountTest, CheckAmountRefusals) {
  const std::vector<std::pair<std::string, std::string_view>> cases = {{"-500", kInvalidAmount},
                                                                       {"1234567890", kMaximumAmount}};
  for (const auto& [bad, message] : cases) {
    EXPECT_FALSE(leaveWith(kCheck, bad)) << bad;
    EXPECT_TRUE(someWaitShowed(std::string(message))) << bad;
    EXPECT_EQ(current(), kCheck);
  }
}

// The check field has room for both commas at the maximum, unlike the register columns.
TEST_F(OtherAmountTest, NineNinesShowBothCommasInACheck) {
  focus(kCheck);
  (void)typeAndRun("999999999", {keys::Tab});
  EXPECT_EQ(checkAmount, 999'999'999);
  EXPECT_TRUE(screenShows("9,999,999.99"));
}

struct SignedCase {
  std::string typed;
  std::string text;
  Amount value;
};

// The field holds "77" before each case and the first key must replace it. For "-5" the minus
// gives "-00" and the digit makes it "-05". In "12-34" the minus comes after two digits and is
// ignored, which leaves 1234.
TEST_F(OtherAmountTest, SignedAmountsTypedWithTheMinusKey) {
  const std::vector<SignedCase> cases = {
      {"-5", "-05", -5},  // "-00" replaces the untouched text; the digits replace its zeros
      {"-500", "-500", -500},
      {"-123456789", "-123456789", -123456789},
      {"12-34", "1234", 1234},  // "-" after the front is dropped
      {"-", "", 0},             // minus zero leaves the field blank
      {"123456789", "123456789", 123456789},
  };
  for (const SignedCase& c : cases) {
    text(kSigned) = "77";
    focus(kSigned);
    EXPECT_EQ(typeAndRun(c.typed, {keys::Tab}), Event::key(keys::Tab)) << c.typed;
    EXPECT_EQ(text(kSigned), c.text) << c.typed;
    EXPECT_EQ(signedAmount, c.value) << c.typed;
  }
}

// The same table must hold for both handlers. The balance gets a minus first, so "-12.5" has to
// give -1250.
TEST_F(OtherAmountTest, APointEndsTheDollarsOfChecksAndBalances) {
  for (const PointCase& c : kPointCases) {
    text(kCheck) = "";
    focus(kCheck);
    EXPECT_EQ(typeAndRun(c.typed, {keys::Tab}), Event::key(keys::Tab)) << c.typed;
    EXPECT_EQ(checkAmount, c.value) << c.typed;
    text(kSigned) = "77";
    focus(kSigned);
    EXPECT_EQ(typeAndRun("-" + c.typed, {keys::Tab}), Event::key(keys::Tab)) << c.typed;
    EXPECT_EQ(signedAmount, -c.value) << c.typed;
  }
}

// Home moves to the front without giving up the text, so the minus is added to "250". Without
// Home, a minus as the first key would replace the text.
TEST_F(OtherAmountTest, MinusAtTheFrontOfATextPutsTheSignInFront) {
  text(kSigned) = "250";
  focus(kSigned);
  EXPECT_EQ(typeAndRun("", {keys::Home, '-', keys::Tab}), Event::key(keys::Tab));
  EXPECT_EQ(signedAmount, -250);
  EXPECT_EQ(text(kSigned), "-250");
}

TEST_F(OtherAmountTest, TenDigitsInASignedFieldAreTooLarge) {
  focus(kSigned);
  // Tab tries to leave and is refused, Enter answers the message, and Esc ends the run, which is
  // why Esc comes back here and not Tab.
  EXPECT_EQ(typeAndRun("1234567890", {keys::Tab, keys::Enter, keys::Esc}), Event::key(keys::Esc));
  EXPECT_TRUE(someWaitShowed("Invalid Amount"));
  EXPECT_TRUE(someWaitShowed(std::string(kMaximumAmount)));
  EXPECT_EQ(current(), kSigned);
  EXPECT_EQ(text(kSigned), "1234567890");
  EXPECT_EQ(signedAmount, 1);
}

}  // namespace
}  // namespace kestril::test
