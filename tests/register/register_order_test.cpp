// Where the engine places new and changed transactions.
#include <gtest/gtest.h>

#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

// All three days lie before the engine's today, so these cases never cross it and show the order
// by date and number alone.
constexpr PackedDate kDay = make_packed_date(2026, 3, 10);
constexpr PackedDate kEarlier = make_packed_date(2026, 3, 9);
constexpr PackedDate kLater = make_packed_date(2026, 3, 11);

// The entries are recorded in the order listed; the expected payees are read from the top of the
// register down.
struct OrderCase {
  const char* name;
  std::vector<Entry> entered;
  std::vector<std::string> expected;
};

// Each case gets a register of its own from the fixture, so entries of one case cannot shift the
// places in another.
class InsertOrderTest : public EngineTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(InsertOrderTest, PlacesByDateThenCheckNumber) {
  for (const Entry& entry : GetParam().entered) recordNew(entry);
  EXPECT_EQ(payees(), GetParam().expected) << GetParam().name;
}

// Within a day a numbered check goes before the first higher number: 103 entered after 105 ends up
// above it. With no higher number there it goes last, behind unnumbered entries and equal numbers
// alike. "TXT" and "*****" count as no number. The date comes first, so 999 on March 9 precedes
// 101 on March 11. The generated names use the index because GoogleTest does not accept blanks in
// a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertOrderTest,
    ::testing::Values(OrderCase{"lower number first whichever comes first",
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
                      OrderCase{
                          "earlier and later days by date",
                          {{kDay, "105", "Mid", -500}, {kLater, "101", "Late", -100}, {kEarlier, "999", "Early", -200}},
                          {"Early", "Mid", "Late"}},
                      OrderCase{"same number keeps the order of entry",
                                {{kDay, "200", "First", -1}, {kDay, "200", "Second", -2}},
                                {"First", "Second"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Tomorrow and yesterday stand on either side of today, December 22, 2026, for the case that
// carries a transaction across it.
constexpr PackedDate kTomorrow = make_packed_date(2026, 12, 23);
constexpr PackedDate kYesterday = make_packed_date(2026, 12, 21);

struct ChangeCase {
  const char* name;
  std::vector<Entry> entered;
  // Position 1 is already taken before a case records anything, so the first listed entry stands
  // at 2.
  std::size_t position;  // of the changed transaction
  Entry change;
  // Separate from the position, because a transaction can count as moved and still keep its place.
  bool moved;
  // Counted after the transaction has left its old place: when A goes from 2 to the end, B and C
  // move up to 2 and 3 and A lands at 4.
  std::size_t newPosition;
  std::vector<std::string> expected;
};

class ChangeOrderTest : public EngineTest, public ::testing::WithParamInterface<ChangeCase> {};

// Records the entries, loads one of them into the line, types the change over it and records it at
// the same position. The outcome must then agree with the order read back.
TEST_P(ChangeOrderTest, MovesOnlyWhenItsPlaceChanged) {
  const ChangeCase& c = GetParam();
  for (const Entry& entry : c.entered) recordNew(entry);
  // The line has to hold the stored transaction before fill() changes it, since recordAt() records
  // a change to that position.
  load(c.position);
  fill(c.change);
  const RecordOutcome outcome = recordAt(c.position);
  EXPECT_TRUE(outcome.success) << c.name;
  EXPECT_EQ(outcome.moved, c.moved) << c.name;
  EXPECT_EQ(outcome.position, c.newPosition) << c.name;
  EXPECT_EQ(payees(), c.expected) << c.name;
}

// Changing 105 to 101 puts the check in front of 103, from position 3 to 2. Rent is the only
// listed entry and stays at 2, yet going from December 23 to December 21 passes today and reports
// a move.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeOrderTest,
    ::testing::Values(ChangeCase{"only the payee changes",
                                 {{kDay, "103", "C103", -300}, {kDay, "105", "C105", -500}},
                                 2,
                                 {kDay, "103", "Renamed", -300},
                                 false,
                                 2,
                                 {"Renamed", "C105"}},
                      ChangeCase{"a new number moves before a higher check of the day",
                                 {{kDay, "103", "C103", -300}, {kDay, "105", "C105", -500}},
                                 3,
                                 {kDay, "101", "C105", -500},
                                 true,
                                 2,
                                 {"C105", "C103"}},
                      ChangeCase{"a new date moves it",
                                 {{kEarlier, "", "A", -100}, {kDay, "", "B", -200}, {kLater, "", "C", -300}},
                                 2,
                                 {kLater, "", "A", -100},
                                 true,
                                 4,
                                 {"B", "C", "A"}},
                      ChangeCase{"crossing today counts as moved even in place",
                                 {{kTomorrow, "", "Rent", -100}},
                                 2,
                                 {kYesterday, "", "Rent", -100},
                                 true,
                                 2,
                                 {"Rent"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(EngineTest, TheNextNewLineCarriesTheDateJustRecorded) {
  recordNew({kEarlier, "", "A", -100});
  // Loading the position for a new transaction empties the line but keeps the last recorded date,
  // so the payee is blank while the year is filled in.
  load(engine->newPosition());
  EXPECT_EQ(line.date, kEarlier);
  EXPECT_EQ(form.field(linefield::Payee).control.text, "");
  EXPECT_EQ(form.field(linefield::Year).control.text, "2026");
}

}  // namespace
}  // namespace kestril::test
