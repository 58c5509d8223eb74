// Where the engine places new and changed transactions.
#include <gtest/gtest.h>

#include "register/field_access.h"
#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

constexpr PackedDate kDay = make_packed_date(2026, 3, 10);
constexpr PackedDate kEarlier = make_packed_date(2026, 3, 9);
constexpr PackedDate kLater = make_packed_date(2026, 3, 11);

struct OrderCase {
  const char* name;
  std::vector<Entry> entered;
  std::vector<std::string> expected;
};

class InsertOrderTest : public EngineTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(InsertOrderTest, PlacesByDateThenCheckNumber) {
  for (const Entry& entry : GetParam().entered) recordNew(entry);
  EXPECT_EQ(payees(), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertOrderTest,
    ::testing::Values(
        OrderCase{"lower number first whichever comes first",
                  {{kDay, "105", "C105", -500}, {kDay, "103", "C103", -300}},
                  {"C103", "C105"}},
        OrderCase{"unnumbered deposit after both checks",
                  {{kDay, "105", "C105", -500}, {kDay, "103", "C103", -300}, {kDay, "", "Pay", 900}},
                  {"C103", "C105", "Pay"}},
        OrderCase{"a check goes after the unnumbered entries already there",
                  {{kDay, "", "Pay", 900}, {kDay, "104", "C104", -400}},
                  {"Pay", "C104"}},
        OrderCase{"unnumbered payment after everything of its day",
                  {{kDay, "105", "C105", -500}, {kDay, "", "Pay", 900}, {kDay, "TXT", "Fee", -100}},
                  {"C105", "Pay", "Fee"}},
        OrderCase{"a check to print after everything of its day",
                  {{kDay, "110", "C110", -100}, {kDay, "*****", "Print", -100}},
                  {"C110", "Print"}},
        OrderCase{"earlier and later days by date",
                  {{kDay, "105", "Mid", -500}, {kLater, "101", "Late", -100}, {kEarlier, "999", "Early", -200}},
                  {"Early", "Mid", "Late"}},
        OrderCase{"same number keeps the order of entry",
                  {{kDay, "200", "First", -1}, {kDay, "200", "Second", -2}},
                  {"First", "Second"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(EngineTest, ChangingOnlyThePayeeNeverMoves) {
  recordNew({kDay, "103", "C103", -300});
  recordNew({kDay, "105", "C105", -500});
  load(2);
  setFieldText(form.field(linefield::Payee), "Renamed");
  const RecordOutcome outcome = recordAt(2);
  EXPECT_TRUE(outcome.success);
  EXPECT_FALSE(outcome.moved);
  EXPECT_EQ(payees(), (std::vector<std::string>{"Renamed", "C105"}));
}

TEST_F(EngineTest, ANewNumberMovesBeforeAHigherCheckOfTheDay) {
  recordNew({kDay, "103", "C103", -300});
  recordNew({kDay, "105", "C105", -500});
  load(3);
  fill({kDay, "101", "C105", -500});
  const RecordOutcome outcome = recordAt(3);
  EXPECT_TRUE(outcome.moved);
  EXPECT_EQ(outcome.position, 2u);
  EXPECT_EQ(payees(), (std::vector<std::string>{"C105", "C103"}));
}

TEST_F(EngineTest, ANewDateMovesTheTransaction) {
  recordNew({kEarlier, "", "A", -100});
  recordNew({kDay, "", "B", -200});
  recordNew({kLater, "", "C", -300});
  load(2);
  fill({kLater, "", "A", -100});
  const RecordOutcome outcome = recordAt(2);
  EXPECT_TRUE(outcome.moved);
  EXPECT_EQ(outcome.position, 4u);
  EXPECT_EQ(payees(), (std::vector<std::string>{"B", "C", "A"}));
}

TEST_F(EngineTest, CrossingTodayCountsAsMovedEvenInPlace) {
  const PackedDate tomorrow = make_packed_date(2026, 12, 23), yesterday = make_packed_date(2026, 12, 21);
  recordNew({tomorrow, "", "Rent", -100});
  load(2);
  fill({yesterday, "", "Rent", -100});
  const RecordOutcome outcome = recordAt(2);
  EXPECT_TRUE(outcome.moved);
  EXPECT_EQ(outcome.position, 2u);
}

TEST_F(EngineTest, TheNextNewLineCarriesTheDateJustRecorded) {
  recordNew({kEarlier, "", "A", -100});
  load(engine->newPosition());
  EXPECT_EQ(line.date, kEarlier);
  EXPECT_EQ(form.field(linefield::Payee).control.text, "");
  EXPECT_EQ(form.field(linefield::Year).control.text, "2026");
}

}  // namespace
}  // namespace kestril::test
