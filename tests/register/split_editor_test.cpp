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

TEST_F(SplitEditorTest, InTotalModeTheLinesSetTheAmountAsTheyAreTyped) {
  std::vector<Amount> shown;
  const SplitOpening fromPayment{.sign = -1, .totalMode = true, .totalChanged = [&](Amount a) { shown.push_back(a); }};
  const std::optional<SplitOutcome> outcome = run(fromPayment, "Rent\t2500\tFood\t1500\t\n");
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->end, SplitOutcome::End::Accepted);
  EXPECT_EQ(outcome->transactionAmount, -4000);
  // Told at once as each line's amount is left.
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], -2500);
  EXPECT_EQ(shown[1], -4000);
  ASSERT_EQ(outcome->table.descriptor.lineCount, 2);
  EXPECT_EQ(outcome->table.lines[1].amount, -1500);
  // No remainder line in total mode.
  EXPECT_EQ(shownLine(3).find(".00"), std::string::npos) << shownLine(3);
}

TEST_F(SplitEditorTest, EscWithChangesAsksLeavingSplit) {
  const SplitOpening payment{.transactionAmount = -10000, .sign = -1};
  const struct {
    keys::KeyCode answer;
    SplitOutcome::End end;
    std::uint16_t lines;
  } cases[] = {
      {keys::alt('Y'), SplitOutcome::End::Accepted, 1},
      {keys::alt('N'), SplitOutcome::End::Discarded, 0},
  };
  for (const auto& c : cases) {
    backend->events.clear();
    backend->waitedScreens.clear();
    backend->pushText("Food\t6000\t");
    backend->pushKey(keys::Esc);
    backend->pushKey(c.answer);
    const SplitOutcome outcome = run_split_editor(context, payment);
    EXPECT_TRUE(someWaitShowed("Leaving Split"));
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(outcome.table.descriptor.lineCount, c.lines);
  }
  // Nothing changed: Esc simply closes.
  backend->waitedScreens.clear();
  backend->pushKey(keys::Esc);
  EXPECT_EQ(run_split_editor(context, payment).end, SplitOutcome::End::Closed);
  EXPECT_FALSE(someWaitShowed("Leaving Split"));
}

}  // namespace
}  // namespace kestril::test
