// The register's cleared field: the keys that mark it, empty it, or are ignored.
#include <gtest/gtest.h>

#include "register/register_line.h"
#include "tests/register/field_fixture.h"

namespace kestril::test {
namespace {

struct ClearedCase {
  const char* before;
  keys::KeyCode key;
  const char* after;
};

class ClearedFieldTest : public FieldTest, public ::testing::WithParamInterface<ClearedCase> {
 protected:
  ClearedFieldTest() {
    FieldSpec entry = editField(0, "", 1);
    // The handler alone decides what the one-character field holds.
    entry.keyHandler = makeClearedKeyHandler(*ring);
    open({entry});
  }
};

TEST_P(ClearedFieldTest, KeysSetOrEmptyTheMark) {
  text(0) = GetParam().before;
  focus(0);
  // Tab ends the run and is returned, which shows that the key before it was used up or ignored
  // without ending the run itself.
  EXPECT_EQ(typeAndRun("", {GetParam().key, keys::Tab}), Event::key(keys::Tab));
  EXPECT_EQ(text(0), GetParam().after) << "key " << GetParam().key;
}

// '*', '8', '+', 'c' and 'Z' set the mark; blank, '-', Backspace and Del empty the field. An 'X'
// cannot be typed into an empty field, 'q' leaves the mark alone, and an X already there survives
// '5'.
INSTANTIATE_TEST_SUITE_P(Keys, ClearedFieldTest,
                         ::testing::Values(ClearedCase{"", '*', "*"}, ClearedCase{"", '8', "*"},
                                           ClearedCase{"", '+', "*"}, ClearedCase{"", 'c', "*"},
                                           ClearedCase{"", 'Z', "*"}, ClearedCase{"*", ' ', ""},
                                           ClearedCase{"*", '-', ""}, ClearedCase{"*", keys::Backspace, ""},
                                           ClearedCase{"*", keys::Del, ""}, ClearedCase{"", 'X', ""},
                                           ClearedCase{"*", 'q', "*"}, ClearedCase{"X", '5', "X"}));

}  // namespace
}  // namespace kestril::test
