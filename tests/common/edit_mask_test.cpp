/*
 * Pins the layout of the edit masks and the number of characters each takes. A slot is a control
 * byte, so drawn() makes the masks readable before they are compared.
 */
#include "common/edit_mask.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kestril {
namespace {

// The mask with its slots drawn as "#".
std::string drawn(std::string_view mask) {
  std::string text(mask);
  for (char& c : text) {
    if (c == editmask::kSlot) c = '#';
  }
  return text;
}

struct MaskCase {
  std::string_view mask;
  std::string drawn;
  int slots;
};

// Separators do not count as slots: "###,###.##" is ten characters long but takes eight.
TEST(EditMask, TemplatesAndSlotCounts) {
  const MaskCase cases[] = {
      {editmask::kFullDate, "##/##/##", 6},         {editmask::kMonthDay, "##/##", 4},
      {editmask::kRegisterAmount, "###,###.##", 8}, {editmask::kCheckAmount, "#,###,###.##", 9},
      {editmask::kLongAmount, "##,###,###.##", 10}, {editmask::kOpeningBalance, "## ### ###.##", 10},
      {editmask::kCheckNumber, "#####", 5},         {editmask::kPosition, "##", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(drawn(c.mask), c.drawn);
    EXPECT_EQ(editmask::slot_count(c.mask), c.slots) << c.drawn;
  }
  // The drawn masks would still match if kSlot and the masks changed together, so the byte itself
  // is checked too.
  EXPECT_EQ(editmask::kSlot, 0x16);
}

}  // namespace
}  // namespace kestril
