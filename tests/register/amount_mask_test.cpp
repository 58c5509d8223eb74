// The separator slots of the amount masks as digits are typed and deleted.
#include "register/fields/amount_mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/edit_mask.h"
#include "platform/desktop/edit_field.h"
#include "register/fields/amount_keys.h"

namespace kestril::test {
namespace {

// Each character becomes the key code of the same value, so plain text stands for the keys that
// type it.
std::vector<keys::KeyCode> typed(const std::string& text) { return {text.begin(), text.end()}; }

// The left list is taken by value and returned, so chains such as typed("12") + kHome + typed("9")
// leave the shared key constants unchanged.
std::vector<keys::KeyCode> operator+(std::vector<keys::KeyCode> a, const std::vector<keys::KeyCode>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A right-aligned amount field of `mask` after the keys, as it shows. The
// keys the handler passes on act as the edit control would act on them.
std::string shownAfter(std::string_view mask, const std::vector<keys::KeyCode>& keys, Field* out = nullptr) {
  Field field;
  field.control.kind = ControlKind::EditField;
  field.control.mask = std::string(mask);
  field.control.rightAligned = true;
  // The separator slots are set for the empty text before the first key arrives, so a case without
  // keys would show a settled mask too.
  updateCommaSlots(field);
  bool overtype = false;
  for (keys::KeyCode key : keys) {
    // The amount handler sees each key first. Only a key it answers with PassOn, such as Left or
    // Tab, reaches the edit control; a digit it has already put in would otherwise go in twice.
    if (applyAmountKey(field, key) == AmountKeyEffect::PassOn) (void)editfield::applyKey(field.control, key, overtype);
  }
  if (out) *out = std::move(field);
  // After the move the field's content lives in `out`, so the view must be taken from there; the
  // local control is only good when no `out` was given.
  Control& control = out ? out->control : field.control;
  return editfield::viewOf(control).cells;
}

struct MaskCase {
  std::string_view mask;
  std::vector<keys::KeyCode> keys;
  std::string shown;
};

const std::vector<keys::KeyCode> kBack = {keys::Backspace};
const std::vector<keys::KeyCode> kHome = {keys::Home};
const std::vector<keys::KeyCode> kDel = {keys::Del};

TEST(AmountMaskTest, SeparatorsFollowTheDigitsAsTheyAreTypedAndDeleted) {
  // Cells are filled from the right: "12" takes the two cents slots and leaves the dollars blank.
  // A tenth digit is dropped from the register mask. After Home and "9" the cursor stands behind
  // the 9, so Backspace takes the 9 away again (123,456.78) while Del takes the 1 (923,456.78).
  const std::vector<MaskCase> cases = {
      // The register mask: blank below six digits, comma for six to eight.
      {editmask::kRegisterAmount, typed("12"), "       .12"},
      {editmask::kRegisterAmount, typed("12345"), "    123.45"},
      {editmask::kRegisterAmount, typed("123456"), "  1,234.56"},
      {editmask::kRegisterAmount, typed("12345678"), "123,456.78"},
      // A ninth digit opens the comma slot, typed on at the end or anywhere else.
      {editmask::kRegisterAmount, typed("123456789"), "1234567.89"},
      {editmask::kRegisterAmount, typed("1234567890"), "1234567.89"},
      {editmask::kRegisterAmount, typed("12345678") + kHome + typed("9"), "9123456.78"},
      {editmask::kRegisterAmount, typed("12345678") + kHome + typed("9") + kBack, "123,456.78"},
      {editmask::kRegisterAmount, typed("12345678") + kHome + typed("9") + kDel, "923,456.78"},
      {editmask::kRegisterAmount, typed("123456") + kBack, "    123.45"},
      // The check mask: the thousands comma from six digits, the millions from nine.
      {editmask::kCheckAmount, typed("12345"), "      123.45"},
      {editmask::kCheckAmount, typed("123456"), "    1,234.56"},
      {editmask::kCheckAmount, typed("12345678"), "  123,456.78"},
      {editmask::kCheckAmount, typed("999999999"), "9,999,999.99"},
      {editmask::kCheckAmount, typed("999999999") + kBack, "  999,999.99"},
      {editmask::kCheckAmount, typed("999999999") + kBack + kBack + kBack, "    9,999.99"},
      {editmask::kLongAmount, typed("1234567890"), "12,345,678.90"},
      {editmask::kLongAmount, typed("1234567890") + kBack + kBack, "   123,456.78"},
      // The opening balance's blanks become commas.
      {editmask::kOpeningBalance, typed("123456"), "     1,234.56"},
      {editmask::kOpeningBalance, typed("123456789"), " 1,234,567.89"},
      {editmask::kOpeningBalance, typed("123456789") + kBack + kBack + kBack + kBack, "       123.45"},
  };
  for (const MaskCase& c : cases) {
    // A mask holds control bytes such as \x16, so a failure names the sizes of the mask and the
    // key list instead of printing them.
    EXPECT_EQ(shownAfter(c.mask, c.keys), c.shown)
        << "mask " << c.mask.size() << " bytes, " << c.keys.size() << " keys";
  }
}

// The view is ten cells wide either way: eight digits, a comma and a point, or nine digits and a
// point. The ninth digit gets its room from the comma.
TEST(AmountMaskTest, TheRegisterMaskHasNineSlotsOnlyForNineDigits) {
  Field field;
  EXPECT_EQ(shownAfter(editmask::kRegisterAmount, typed("12345678") + kHome + typed("9"), &field), "9123456.78");
  // The width counts the characters the text may hold, not the cells shown, so the point is not in
  // it.
  EXPECT_EQ(field.width, 9);
  EXPECT_EQ(field.control.text, "912345678");
  (void)shownAfter(editmask::kRegisterAmount, typed("12345678") + kHome + typed("9") + kBack, &field);
  // Deleting the ninth digit must bring the width back to 8, or the comma would have no slot to
  // return to.
  EXPECT_EQ(field.width, 8);
}

// A stored amount too large for the field has overflow marks for its
// dollars; they take the slots its digits would, so nothing is hidden.
TEST(AmountMaskTest, OverflowMarksTakeTheSlotsOfDigits) {
  Field field;
  field.control.mask = std::string(editmask::kRegisterAmount);
  field.control.rightAligned = true;
  field.control.text = "*******48";
  // The text is set directly here, without keys, so the slots must be updated afterwards. Seven
  // marks and two cents make nine characters, which opens the comma slot just as nine digits do.
  updateCommaSlots(field);
  EXPECT_EQ(field.width, 9);
  EXPECT_EQ(editfield::viewOf(field.control).cells, "*******.48");
}

TEST(AmountMaskTest, TheNinthDigitGoesInWhereverTheCursorStands) {
  const std::vector<keys::KeyCode> eight = typed("12345678");
  const std::vector<keys::KeyCode> left = {keys::Left};
  // Two steps left from the end of eight digits is position 6: 123456|78 becomes 123456078, shown
  // as 1234560.78. The point is no text position and is not counted in the steps.
  EXPECT_EQ(shownAfter(editmask::kRegisterAmount, eight + left + left + typed("0")), "1234560.78")
      << "cursor at text position 6";
  EXPECT_EQ(shownAfter(editmask::kRegisterAmount, eight + left + typed("0")), "1234567.08") << "cursor at position 7";
  EXPECT_EQ(shownAfter(editmask::kRegisterAmount, eight + typed("0")), "1234567.80") << "cursor at the end";
}

TEST(AmountMaskTest, SignsDoNotCountAsDigits) {
  // With five digits both separator slots are blanks; the thousands comma would need six.
  EXPECT_EQ(longAmountMask(editmask::kLongAmount, 5), std::string("\x16\x16 \x16\x16\x16 \x16\x16\x16.\x16\x16"));
  Field field;
  field.control.mask = std::string(editmask::kLongAmount);
  field.control.rightAligned = true;
  field.control.text = "-12345";
  updateCommaSlots(field);
  // "-12345" has six characters but five digits. Counting the sign would turn the blank between
  // "-" and "123.45" into a comma.
  EXPECT_EQ(editfield::viewOf(field.control).cells, "     - 123.45");
}

struct KeyCase {
  keys::KeyCode key;
  AmountKeyEffect effect;
};

TEST(AmountMaskTest, TheDigitHandlerTakesDigitsThePointAndDeletionsAndDropsOtherCharacters) {
  const std::vector<KeyCase> cases = {
      {'7', AmountKeyEffect::Edited},        {keys::Backspace, AmountKeyEffect::Edited},
      {keys::Del, AmountKeyEffect::Refused}, {'+', AmountKeyEffect::Dropped},
      {'-', AmountKeyEffect::Dropped},       {'=', AmountKeyEffect::Dropped},
      {'_', AmountKeyEffect::Dropped},       {'.', AmountKeyEffect::Edited},
      {'a', AmountKeyEffect::Dropped},       {keys::Left, AmountKeyEffect::PassOn},
      {keys::Tab, AmountKeyEffect::PassOn},
  };
  for (const KeyCase& c : cases) {
    // A new field for each key keeps the edit made by one case out of the next.
    Field field;
    field.control.mask = std::string(editmask::kCheckAmount);
    field.control.text = "12";
    // With the cursor behind "12", Backspace has the 2 to delete but Del has nothing to its right,
    // which is why one is Edited and the other Refused.
    field.control.cursor = 2;
    EXPECT_EQ(applyAmountKey(field, c.key), c.effect) << "key " << c.key;
  }
}

}  // namespace
}  // namespace kestril::test
