// File names typed for accounts, with and without extension.
#include "register/fields/file_name_field.h"

#include <gtest/gtest.h>

#include "tests/register/field_fixture.h"

namespace kestril::test {
namespace {

// Checks how a typed file name is cleaned or refused, first by calling clean_file_name on a table
// of names, then through two dialog fields whose validators run when Tab leaves them. An accepted
// name goes back into the field's text and into the FileNameEntry handed to the validator, while a
// refusal shows a box and keeps the focus. The fixture opens the dialog in its constructor,
// because leaveWith needs the fields in place.
struct NameCase {
  std::string typed;
  bool extensionAllowed;
  std::string cleaned;  // empty: refused
};

TEST(FileNameTest, NamesAreCleanedOrRefused) {
  const std::vector<NameCase> cases = {
      {"my acct", false, "MY_ACCT"},
      {"  home  ", false, "HOME"},
      {"A:HOME", false, "A:HOME"},
      {"[budget]", false, "BUDGET"},
      {"c:\\kestril\\data", false, "C:\\KESTRIL\\DATA"},
      {"big-acct", false, "BIG-ACCT"},
      {"BUDGET.TXT", false, ""},
      {"BUDGET.TXT", true, "BUDGET.TXT"},
      {"notes.", true, "NOTES."},
      {"BUDGET.TEXT", true, ""},
      {"A.B.C", true, ""},
      {".TXT", true, ""},
      {"NINECHARS", false, ""},
      {"EIGHTCHR", false, "EIGHTCHR"},
      {":HOME", false, ""},
      {"AB:HOME", false, ""},
      {"A:B:C", false, ""},
      {"A:", false, ""},
      {"A:\\", false, ""},
      {"HO*ME", false, ""},
      {"HO?ME", false, ""},
      {"A,B", false, ""},
      {"A;B", false, ""},
      {"A+B", false, ""},
      {"A=B", false, ""},
      {"A/B", false, ""},
      {"A|B", false, ""},
      {"A<B", false, ""},
      {"A\"B", false, ""},
      {"A\tB", false, ""},
      {"CON", false, ""},
      {"aux", false, ""},
      {"C:\\KESTRIL\\NUL", false, ""},
      {"lpt3", false, ""},
      {"PRN", false, ""},
      {"LPT1.TXT", true, "LPT1.TXT"},
      {"CONSOLE", false, "CONSOLE"},
      {"LPT4", false, "LPT4"},
      {"", false, ""},
  };
  for (const NameCase& c : cases) {
    // The rule comes from the row, so one name can appear twice: "BUDGET.TXT" is refused without
    // extensions and kept with them.
    const CleanedFileName result = clean_file_name(c.typed, {.extensionAllowed = c.extensionAllowed});
    EXPECT_EQ(result.name, c.cleaned) << '"' << c.typed << '"';
    // A refused name must come back empty and with a problem, an accepted one with neither.
    EXPECT_EQ(result.problem == FileNameProblem::None, !c.cleaned.empty()) << '"' << c.typed << '"';
  }
}

TEST(FileNameTest, DriveBOnASingleFloppyMachineAndTheEmptyName) {
  EXPECT_EQ(clean_file_name("b:home", {.singleFloppy = true}).problem, FileNameProblem::NoDriveB);
  EXPECT_EQ(clean_file_name("b:home", {}).name, "B:HOME");
  // The third argument lets a blank name pass; the table leaves it out, and there "" is refused.
  EXPECT_EQ(clean_file_name("  ", {}, true).problem, FileNameProblem::None);
}

// Positions in the table given to open, so they must follow its order.
constexpr int kPlain = 0, kWithExtension = 1;

class FileNameFieldTest : public FieldTest {
 protected:
  FileNameFieldTest() {
    FieldSpec plain = editField(0, "", 12);
    plain.validator = makeFileNameValidator(*ring, {.singleFloppy = true}, plainName);
    FieldSpec withExtension = editField(1, "", 12);
    withExtension.validator = makeFileNameValidator(*ring, {.extensionAllowed = true}, fullName);
    open({plain, withExtension});
  }
  FileNameEntry plainName;
  FileNameEntry fullName;
};

TEST_F(FileNameFieldTest, AnAcceptedNameReplacesTheText) {
  // The leading blank is dropped, the inner one becomes an underscore and the letters become
  // capitals.
  EXPECT_TRUE(leaveWith(kPlain, " my acct"));
  EXPECT_EQ(text(kPlain), "MY_ACCT");
  EXPECT_EQ(plainName.name, "MY_ACCT");
}

TEST_F(FileNameFieldTest, EachVariantExplainsItsRules) {
  EXPECT_FALSE(leaveWith(kPlain, "budget.txt"));
  // leaveWith clears the recorded screens first, so these lines must all come from this one
  // refusal.
  EXPECT_TRUE(someWaitShowed("Invalid File Name"));
  EXPECT_TRUE(someWaitShowed("Please type a valid file name.  A file name is normally"));
  EXPECT_TRUE(someWaitShowed("a one to eight character combination of letters, digits,"));
  EXPECT_TRUE(someWaitShowed("underscore characters, and dashes.  (File name extensions"));
  EXPECT_TRUE(someWaitShowed("like \".TXT\" are not allowed.)"));
  EXPECT_EQ(current(), kPlain);

  // Four letters follow the dot, one more than the rule allows; "budget.txt" below has three and
  // passes.
  EXPECT_FALSE(leaveWith(kWithExtension, "budget.text"));
  EXPECT_TRUE(someWaitShowed("underscore characters, and dashes.  You may optionally"));
  EXPECT_TRUE(someWaitShowed("add a one to three character extension, such as \".TXT\"."));
  EXPECT_TRUE(leaveWith(kWithExtension, "budget.txt"));
  EXPECT_EQ(text(kWithExtension), "BUDGET.TXT");
}

TEST_F(FileNameFieldTest, DriveBIsRefusedOnASingleFloppyMachine) {
  EXPECT_FALSE(leaveWith(kPlain, "B:HOME"));
  EXPECT_TRUE(someWaitShowed("Invalid Name"));
  EXPECT_TRUE(someWaitShowed("You don't have a B: drive"));
}

TEST_F(FileNameFieldTest, AnEmptyNameIsAcceptedOnlyForTheValidationAllowedIt) {
  // Set after the dialog was opened, so the validator must look at plainName itself when it runs.
  plainName.emptyAllowedOnce = true;
  EXPECT_TRUE(leaveWith(kPlain, ""));
  // One validation uses up the permission, so the same empty text is refused next time.
  EXPECT_FALSE(plainName.emptyAllowedOnce);
  EXPECT_FALSE(leaveWith(kPlain, ""));
  EXPECT_TRUE(someWaitShowed("Invalid File Name"));
}

}  // namespace
}  // namespace kestril::test
