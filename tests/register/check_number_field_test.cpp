// The register's check-number field: its keys and what leaving it keeps.
#include "register/fields/check_number_field.h"

#include <gtest/gtest.h>

#include "common/edit_mask.h"
#include "tests/register/field_fixture.h"

namespace kestril::test {
namespace {

// A leading star gives -1, the value of a check to print. Otherwise leading blanks are skipped and
// digits are read up to the first other character, so "12ab" is 12. Text that starts with no digit
// gives 0, and so does " -5".
TEST(CheckNumberTest, ValuesOfCheckNumberTexts) {
  const std::vector<std::pair<std::string, std::int32_t>> cases = {
      {"*****", -1}, {"*", -1}, {"  105", 105}, {"105", 105}, {"12ab", 12}, {"ATM", 0}, {"", 0}, {" -5", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(check_number_value(text), value) << '"' << text << '"';
}

// A step that falls below 1 lands on 1001 however far it went: 1 - 1 and 5 - 7 both do. At the top
// the result stops at 99999, so 99990 + 20 does not reach 100010.
TEST(CheckNumberTest, StepsStayWithinCheckNumbers) {
  const std::vector<std::tuple<std::int32_t, int, std::int32_t>> cases = {
      {100, 1, 101}, {1, -1, 1001}, {5, -7, 1001}, {99999, 1, 99999}, {99990, 20, 99999}, {250, -3, 247},
  };
  for (const auto& [start, steps, result] : cases)
    EXPECT_EQ(stepped_check_number(start, steps), result) << start << " " << steps;
}

constexpr int kNum = 0;

class CheckNumberFieldTest : public FieldTest {
 protected:
  CheckNumberFieldTest() {
    FieldSpec num = editField(0, std::string(editmask::kCheckNumber));
    // The key handler and the validator work on the same lastCheckNumber: step keys change it at
    // once, leaving the field changes it when the number is new.
    num.keyHandler = makeCheckNumberKeyHandler(*ring, lastCheckNumber);
    num.validator = makeCheckNumberValidator(lastCheckNumber, value);
    open({num, editField(1, "", 5)});
    focus(kNum);
  }
  std::int32_t lastCheckNumber = 100;
  std::int32_t value = 0;
};

TEST_F(CheckNumberFieldTest, PlusInAnEmptyFieldCountsFromTheLastCheckNumber) {
  (void)typeAndRun("+", {keys::Esc});
  EXPECT_EQ(text(kNum), "101");
  EXPECT_EQ(lastCheckNumber, 101);
}

TEST_F(CheckNumberFieldTest, StepKeysCountFromTheNumberInTheField) {
  text(kNum) = "1";
  (void)typeAndRun("-", {keys::Esc});
  // One step down from 1 would be 0, so the restart number 1001 appears, and it becomes the last
  // check number too.
  EXPECT_EQ(text(kNum), "1001");
  EXPECT_EQ(lastCheckNumber, 1001);
  (void)typeAndRun("==_", {keys::Esc});
  // "=" steps up like "+" and "_" steps down like "-": 1001 + 2 - 1 = 1002.
  EXPECT_EQ(text(kNum), "1002");
}

TEST_F(CheckNumberFieldTest, StepKeysAlreadyWaitingAreTakenAtOnce) {
  text(kNum) = "500";
  int steps = 0;
  // The wrapper keeps a copy of the real handler and counts how often a step key is delivered to
  // it. Keys the handler takes from the queue by itself are not counted.
  field(kNum).keyHandler = [inner = field(kNum).keyHandler, &steps](Form& form, Field& num, Event& key) {
    if (key.isKey('+') || key.isKey('-')) ++steps;
    return inner(form, num, key);
  };
  for (const keys::KeyCode key : {'+', '+', '-', '+', '+'}) desktop->putBackEvent(Event::key(key));
  desktop->putBackEvent(Event::key(keys::Tab));
  EXPECT_EQ(typeAndRun("", {}), Event::key(keys::Tab)) << "the key behind the steps stays in its place";
  // Four steps up and one down from 500 give 503.
  EXPECT_EQ(text(kNum), "503");
  EXPECT_EQ(lastCheckNumber, 503);
  EXPECT_EQ(steps, 1) << "one press, the others taken with it";
}

TEST_F(CheckNumberFieldTest, AStarMakesACheckToPrint) {
  text(kNum) = "123";
  (void)typeAndRun("*", {keys::Tab});
  EXPECT_EQ(text(kNum), "*****");
  EXPECT_EQ(value, -1);
  // A check to print has no number yet, so the last check number stays as it was.
  EXPECT_EQ(lastCheckNumber, 100);
}

TEST_F(CheckNumberFieldTest, LeavingWithANewNumberMakesItTheLastCheckNumber) {
  // The validator compares with the value held before: 250 typed over 250 is no new number and
  // leaves 100 alone, while 317 after "ATM" is one.
  value = 250;
  EXPECT_TRUE(leaveWith(kNum, "250"));
  EXPECT_EQ(lastCheckNumber, 100) << "unchanged number";
  EXPECT_TRUE(leaveWith(kNum, "ATM"));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(lastCheckNumber, 100);
  EXPECT_TRUE(leaveWith(kNum, "  317"));
  EXPECT_EQ(value, 317);
  EXPECT_EQ(lastCheckNumber, 317);
}

}  // namespace
}  // namespace kestril::test
