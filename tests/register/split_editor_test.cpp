// The Split Transaction editor as the user types in it: the remainder line
// as lines are typed and emptied, total mode, and what acceptance hands
// back.
#include "register/split_editor.h"

#include <gtest/gtest.h>

#include "common/padding.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/scripted_backend.h"

namespace kestril::test {
namespace {

class SplitEditorTest : public ShellTest {
 protected:
  SplitEditorTest() : list(2000) {
    (void)list.loadArea(0);
    (void)list.check();
  }

  // Runs the editor on the keys; nothing when they ran out first (the
  // screen is then as they left it).
  std::optional<SplitOutcome> run(const SplitOpening& opening, const std::string& typed) {
    for (char c : typed)
      backend->pushKey(c == '\t' ? keys::Tab : c == '\n' ? keys::Enter : static_cast<unsigned char>(c));
    try {
      return run_split_editor(context, opening);
    } catch (const EventsExhausted&) {
      return std::nullopt;
    }
  }
  // The editor's line `number` on the last screen.
  std::string shownLine(int number) {
    const std::string label = (number < 10 ? " " : "") + std::to_string(number) + ":";
    for (int r = 0; r < kScreenRows; ++r)
      if (backend->row(r).find(label) != std::string::npos) return backend->row(r);
    return {};
  }

  MemorizedList list;
  EntryOptions options{.beepOnRecord = false};
  CategoryContext context{*ring, machine->bios(), options, list, [] {}};
};

TEST_F(SplitEditorTest, TheRemainderLineFollowsTheTypedLines) {
  const SplitOpening payment{.transactionAmount = -10000, .sign = -1};
  EXPECT_FALSE(run(payment, "Groceries\t6000\tFuel\t3000\t"));
  EXPECT_NE(shownLine(1).find("Groceries"), std::string::npos) << shownLine(1);
  EXPECT_NE(shownLine(2).find("30.00"), std::string::npos) << shownLine(2);
  EXPECT_NE(shownLine(4).find("10.00"), std::string::npos) << shownLine(4);
}

}  // namespace
}  // namespace kestril::test
