// What the field validators and key handlers of the register line and of
// the Set Up Bank Account form show the user: the keys typed, then the
// field texts and message boxes on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/one_floppy_machine.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// The register of a new account HOME (opening balance 123.45 on 12/22/2026),
// with the cursor in the date field of the new line.
const std::string kRegister = kSetUpHome + "key Ctrl+R\n";
const std::string kToPayment = "key Tab\nkey Tab\nkey Tab\n";
// Past the welcome box, File / New: the cursor in the name field.
const std::string kSetUp = "key Enter\nclick 2 0\nclick 3 2\n";

// The new line's texts: the register's current row has double column lines
// (the first "║" of the date is the window's frame).
std::vector<std::string> dateShown(const std::string& monthDay, const std::string& year) {
  return {"║ " + monthDay + "║", "║  " + year + "║"};
}
std::string paymentShown(const std::string& text) { return "║" + text + "║ ║          ║"; }
std::string depositShown(const std::string& text) { return "║          ║ ║" + text + "║"; }
std::string numShown(const std::string& text) { return "12/22║" + text + "║"; }

// A message box: its title in the top frame, its lines at the left frame.
std::vector<std::string> box(const std::string& title, const std::vector<std::string>& lines) {
  std::vector<std::string> shown = {"═ " + title + " ═"};
  for (const std::string& line : lines) shown.push_back("║" + line);
  return shown;
}
const std::vector<std::string> kInvalidDate =
    box("Invalid Date", {"Please enter a valid date", "in month/day/year format."});
const std::vector<std::string> kOutOfRange = box("Invalid Date", {"Dates must lie between 1/1/1940 and 12/31/2027."});
const std::vector<std::string> kTooLarge = box("Invalid Amount", {"Maximum amount is $9,999,999.99"});
const std::vector<std::string> kInvalidFileName =
    box("Invalid File Name",
        {"Please type a valid file name.  A file name is normally",
         "a one to eight character combination of letters, digits,",
         "underscore characters, and dashes.  (File name extensions", "like \".TXT\" are not allowed.)"});

struct FieldCase {
  std::string what;
  std::string keys;                // the whole script; the last snapshot is looked at
  std::vector<std::string> shown;  // texts the screen shows
  bool oneFloppy = false;          // a machine without drive B:
};

TEST(FieldValidation, TheUserSeesEachFieldsRulesOnTheScreen) {
  const std::vector<FieldCase> cases = {
      // Payment and deposit are partners; the comma slot follows the digits.
      {"a deposit erases the payment",
       kRegister + kToPayment + "type 4550\nkey Tab\nkey Tab\ntype 100\nkey Tab\nsnap\n",
       {depositShown("      1.00")}},
      {"a payment erases the deposit",
       kRegister + kToPayment + "key Tab\nkey Tab\ntype 100\nkey Shift+Tab\nkey Shift+Tab\ntype 4550\nkey Tab\nsnap\n",
       {paymentShown("     45.50")}},
      {"five digits: no comma", kRegister + kToPayment + "type 12345\nkey Tab\nsnap\n", {paymentShown("    123.45")}},
      {"six digits: a comma", kRegister + kToPayment + "type 123456\nkey Tab\nsnap\n", {paymentShown("  1,234.56")}},
      {"eight digits fill the mask",
       kRegister + kToPayment + "type 12345678\nkey Tab\nsnap\n",
       {paymentShown("123,456.78")}},
      {"a ninth digit takes the comma's place",
       kRegister + kToPayment + "type 123456789\nkey Tab\nsnap\n",
       {paymentShown("1234567.89")}},
      {"Backspace brings the comma back",
       kRegister + kToPayment + "type 123456789\nkey Backspace\nkey Tab\nsnap\n",
       {paymentShown("123,456.78")}},
      {"a tenth digit does not go in",
       kRegister + kToPayment + "type 1234567890\nkey Tab\nsnap\n",
       {paymentShown("1234567.89")}},
      {"leading zeros are dropped",
       kRegister + kToPayment + "type 000000012\nkey Tab\nsnap\n",
       {paymentShown("       .12")}},
      {"only zeros are no amount", kRegister + kToPayment + "type 0000\nkey Tab\nsnap\n", {paymentShown("          ")}},

      // The two-part date: years 40-99 are 1940-1999, 00-27 are 2000-2027.
      {"a two-digit year of this century",
       kRegister + "type 1225\ntype 27\nkey Tab\nsnap\n",
       {dateShown("12/25", "2027")}},
      {"year 40 is 1940", kRegister + "type 0105\ntype 40\nkey Tab\nsnap\n", {dateShown(" 1/ 5", "1940")}},
      {"year 00 is 2000", kRegister + "type 0105\ntype 00\nkey Tab\nsnap\n", {dateShown(" 1/ 5", "2000")}},
      {"a blank year is this year",
       kRegister + "type 0105\nkey Down\nkey Backspace\nkey Tab\nsnap\n",
       {dateShown(" 1/ 5", "2026")}},
      {"year 28 lies after 2027", kRegister + "type 1225\ntype 28\nkey Tab\nsnap\n", kOutOfRange},
      {"year 2028 lies after 2027", kRegister + "type 1225\ntype 2028\nkey Tab\nsnap\n", kOutOfRange},
      {"year 39 is 2039", kRegister + "type 1225\ntype 39\nkey Tab\nsnap\n", kOutOfRange},
      {"year 1939 lies before 1940", kRegister + "type 1225\ntype 1939\nkey Tab\nsnap\n", kOutOfRange},
      {"a refused year keeps its text",
       kRegister + "type 1225\ntype 28\nkey Tab\nkey Enter\nsnap\n",
       {dateShown("12/25", "28  ")}},
      {"and the cursor, for the correction",
       kRegister +
           "type 1225\ntype 28\nkey Tab\nkey Enter\nkey Backspace\nkey Backspace\ntype 27\nkey Tab\ntype +\nsnap\n",
       {"║ 12/25║101  ║", "║  2027║"}},
      {"four zeros are no year", kRegister + "type 1225\ntype 0000\nkey Tab\nsnap\n", kInvalidDate},
      {"no 30 February", kRegister + "type 0230\nkey Tab\nsnap\n", kInvalidDate},

      // "+" and "-" (and "=" and "_") move the date by a day, within 1940-2027.
      {"+ into the next year", kRegister + "type 1231\ntype 26\ntype +\nsnap\n", {dateShown(" 1/ 1", "2027")}},
      {"- into the year before", kRegister + "type 0101\ntype 27\ntype -\nsnap\n", {dateShown("12/31", "2026")}},
      {"+ into the next month", kRegister + "type 0131\ntype =\nsnap\n", {dateShown(" 2/ 1", "2026")}},
      {"- into a leap day", kRegister + "type 0301\ntype 24\ntype _\nsnap\n", {dateShown(" 2/29", "2024")}},
      {"+ stops at 12/31/2027", kRegister + "type 1231\ntype 27\ntype +\nsnap\n", {dateShown("12/31", "2027")}},
      {"- stops at 1/1/1940", kRegister + "type 0101\ntype 40\ntype -\nsnap\n", {dateShown(" 1/ 1", "1940")}},
      {"- on a refused date is yesterday",
       kRegister + "type 1225\ntype 28\ntype -\nsnap\n",
       {dateShown("12/21", "2026")}},

      // The check number: "+" and "-" from the field's number or the last one.
      {"+ in an empty Num", kRegister + "key Tab\ntype +\nsnap\n", {numShown("101  ")}},
      {"- in an empty Num", kRegister + "key Tab\ntype -\nsnap\n", {numShown("99   ")}},
      {"- on 1 starts again at 1001", kRegister + "key Tab\ntype 1_\nsnap\n", {numShown("1001 ")}},
      {"+ stops at 99999", kRegister + "key Tab\ntype 99999=\nsnap\n", {numShown("99999")}},
      {"* marks a check to print", kRegister + "key Tab\ntype 12*\nsnap\n", {numShown("*****")}},
      {"+ on a check to print", kRegister + "key Tab\ntype *+\nsnap\n", {numShown("101  ")}},
      {"+ after a recorded check",
       kRegister + "key Tab\ntype 500\nkey Enter\nkey Tab\ntype ++\nsnap\n",
       {numShown("502  ")}},

      // The Set Up Bank Account form: the account's file name and its opening balance.
      {"a name with an extension", kSetUp + "type budget.txt\nkey Tab\nsnap\n", kInvalidFileName},
      {"a name of nine characters", kSetUp + "type household\nkey Tab\nsnap\n", kInvalidFileName},
      // DOS devices: the account's files would be the device.
      {"the device CON", kSetUp + "type con\nkey Enter\nsnap\n", kInvalidFileName},
      {"the device NUL", kSetUp + "type NUL\nkey Enter\nsnap\n", kInvalidFileName},
      {"the device LPT1", kSetUp + "type lpt1\nkey Enter\nsnap\n", kInvalidFileName},
      {"the device PRN", kSetUp + "type prn\nkey Enter\nsnap\n", kInvalidFileName},
      {"the device AUX on a drive", kSetUp + "type c:aux\nkey Enter\nsnap\n", kInvalidFileName},
      {"a blank in a name", kSetUp + "type my acct\nkey Tab\nkey Enter\nsnap\n", {"═ MY_ACCT ═"}},
      {"drive B: on a machine without one", kSetUp + "type b:home\nkey Tab\nsnap\n",
       box("Invalid Name", {"You don't have a B: drive"}), true},
      {"brackets around a name", kSetUp + "type [home]\nkey Tab\nkey Enter\nsnap\n", {"═ HOME ═"}},
      {"an opening balance of ten digits", kSetUp + "type home\nkey Tab\ntype 1234567890\nkey Enter\nsnap\n",
       kTooLarge},
      {"a negative opening balance",
       kSetUp + "type home\nkey Tab\ntype -500\nkey Enter\nkey Ctrl+R\nsnap\n",
       {"Opening Balance             │      5.00│X│", "Ending Balance:  $-5.00"}},
      {"seven dollar digits",
       kSetUp + "type home\nkey Tab\ntype 123456789\nkey Enter\nkey Ctrl+R\nsnap\n",
       {"│X│1234567.89│1234567.89│"}},
  };
  for (const FieldCase& c : cases) {
    TempFolder folder;
    const std::filesystem::path profile = folder.path() / "machine";
    if (c.oneFloppy) makeOneFloppyMachine(profile);
    const RunResult run = runHeadless(profile, c.keys, {"--date", "2026-12-22"});
    ASSERT_FALSE(run.screens.empty()) << c.what << "\n" << run.output;
    bool boxExpected = false;
    for (const std::string& text : c.shown) {
      EXPECT_TRUE(screenContains(run.screens.back(), text)) << c.what << ": " << text << "\n" << run.lastScreen();
      boxExpected = boxExpected || text.starts_with("═ Invalid");
    }
    if (!boxExpected) {
      EXPECT_FALSE(screenContains(run.screens.back(), "═ Invalid")) << c.what << "\n" << run.lastScreen();
    }
  }
}

}  // namespace
}  // namespace kestril::test
