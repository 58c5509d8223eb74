// Running balances of the speedup index: every edit before, at or after
// the memo of the last answer keeps balanceThrough equal to a plain sum,
// and an answer near the memo is found from it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "storage/speedup_index.h"

namespace kestril {
namespace {

constexpr PackedDate kDay = make_packed_date(2026, 10, 5);
constexpr std::size_t kEntries = 40;

// An index of kEntries + 1 transactions.
struct Register {
  // Entries of different amounts and both signs, one of them large enough
  // that sums leave the 32-bit range.
  Register() {
    index.reset(kEntries + 8);
    for (std::size_t i = 1; i <= kEntries; ++i) append(static_cast<Amount>(i % 3 == 0 ? -1700 * i : 311 * i + 5));
    append(INT32_MAX);
    index.recomputeBalance();
  }
  void append(Amount amount) {
    ASSERT_TRUE(index.openGap(index.entryCount() + 1));
    index.setEntry(index.entryCount(), {0, amount, kDay, 0x01});
  }
  // Edits as recording and deleting make them, the account balance kept.
  void insert(std::size_t position, Amount amount) {
    ASSERT_TRUE(index.openGap(position));
    index.setEntry(position, {0, amount, kDay, 0x01});
    index.addToBalance(amount);
  }
  void remove(std::size_t position) {
    index.addToBalance(-WideAmount(index.entryAt(position).entryAmount));
    index.removeEntry(position);
  }
  void changeAmount(std::size_t position, Amount amount) {
    IndexEntry entry = index.entryAt(position);
    index.addToBalance(WideAmount(amount) - WideAmount(entry.entryAmount));
    entry.entryAmount = amount;
    index.setEntry(position, entry);
  }
  WideAmount plainSum(std::size_t position) const {
    WideAmount sum;
    for (std::size_t i = 1; i <= position; ++i) sum += index.entryAt(i).entryAmount;
    return sum;
  }
  Amount plainBalance(std::size_t position) const { return plainSum(position).narrow_clamped(); }

  SpeedupIndex index;
};

struct Edit {
  std::string name;
  std::function<void(Register&)> apply;
};

const std::vector<Edit>& edits() {
  static const std::vector<Edit> table = {
      {"insert at the front", [](Register& t) { t.insert(1, 777); }},
      {"insert before the memo", [](Register& t) { t.insert(12, -4321); }},
      {"insert just after the memo", [](Register& t) { t.insert(21, 99); }},
      {"insert at the end", [](Register& t) { t.insert(t.index.entryCount() + 1, 5); }},
      {"remove the first", [](Register& t) { t.remove(1); }},
      {"remove before the memo", [](Register& t) { t.remove(7); }},
      {"remove at the memo", [](Register& t) { t.remove(20); }},
      {"remove after the memo", [](Register& t) { t.remove(30); }},
      {"change before the memo", [](Register& t) { t.changeAmount(3, -250000); }},
      {"change at the memo", [](Register& t) { t.changeAmount(20, 123456); }},
      {"change after the memo", [](Register& t) { t.changeAmount(25, 1); }},
      {"move forward across the memo", [](Register& t) { (void)t.index.moveEntry(5, 30); }},
      {"move forward onto the memo", [](Register& t) { (void)t.index.moveEntry(5, 21); }},
      {"move backward across the memo", [](Register& t) { (void)t.index.moveEntry(35, 2); }},
      {"move backward onto the memo", [](Register& t) { (void)t.index.moveEntry(35, 20); }},
      {"move before the memo", [](Register& t) { (void)t.index.moveEntry(3, 9); }},
      {"move after the memo", [](Register& t) { (void)t.index.moveEntry(38, 24); }},
      {"move the memo's own entry", [](Register& t) { (void)t.index.moveEntry(20, 33); }},
      {"account balance adjusted", [](Register& t) { t.index.addToBalance(0); }},
  };
  return table;
}

TEST(RunningBalance, EveryBalanceEqualsAPlainSumAfterAnEditAnywhere) {
  for (const Edit& edit : edits()) {
    for (const std::size_t memo : {std::size_t{1}, std::size_t{20}, kEntries, kEntries + 1}) {
      Register t;
      ASSERT_EQ(t.index.balanceThrough(memo), t.plainBalance(memo));
      edit.apply(t);
      // First the rows around the old memo, as a redraw asks for them, then
      // every position from the other end.
      for (std::size_t p = memo > 1 ? memo - 1 : 1; p <= std::min(memo + 1, t.index.entryCount()); ++p)
        EXPECT_EQ(t.index.balanceThrough(p), t.plainBalance(p)) << edit.name << ", memo " << memo << ", position " << p;
      for (std::size_t p = t.index.entryCount() + 1; p-- > 0;)
        EXPECT_EQ(t.index.balanceThrough(p), t.plainBalance(p)) << edit.name << ", memo " << memo << ", position " << p;
    }
  }
}

TEST(RunningBalance, AnAnswerNearTheMemoIsFoundFromItAfterAnEdit) {
  for (const Edit& edit : edits()) {
    Register t;
    (void)t.index.balanceThrough(20);
    edit.apply(t);
    const Amount expected = t.plainBalance(20);
    // Written past the index, this change is seen only by a sum from the
    // front: the answer must not see it.
    t.index.entryAt(1).entryAmount += 1000;
    EXPECT_EQ(t.index.balanceThrough(20), expected) << edit.name;
  }
}

TEST(RunningBalance, ALoadForgetsTheMemo) {
  Register t;
  (void)t.index.balanceThrough(20);
  t.index.entryAt(1).entryAmount += 1000;
  t.index.recomputeBalance();
  EXPECT_EQ(t.index.balanceThrough(21), t.plainBalance(21));
  EXPECT_EQ(t.index.accountBalance(), t.plainSum(t.index.entryCount()));
}

}  // namespace
}  // namespace kestril
