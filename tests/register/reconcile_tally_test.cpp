// The totals kept while the register reconciles, one edit at a time: after
// every kind of edit they equal a full recomputation over the index.
#include <functional>

#include "register/fields/amount_mask.h"
#include "register/fields/amount_validators.h"
#include "register/fields/field_access.h"
#include "register/rules/reconcile_totals.h"
#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

// Edits register lines while a ReconcileTally is attached to the engine, and compares its running
// totals with a recomputation over the index and the unrecorded new line. The constructor records
// three transactions, marks one, attaches the tally and gives it its starting totals; from then on
// the engine passes it the edits. The table of edits runs through one parameterized test, and a
// last test follows a single line through edits that are not recorded. The using declarations make
// the fixture's members public because the lambdas in the table are not members of the class.
class ReconcileTallyTest : public EngineTest {
 public:
  using EngineTest::engine;
  using EngineTest::fill;
  using EngineTest::form;
  using EngineTest::line;
  using EngineTest::load;
  using EngineTest::recordAt;

  ReconcileTallyTest() {
    // After the opening balance at position 1, the dates put Grocer at 2, Salary at 3 and Garage
    // at 4, the positions the edits below rely on.
    recordNew({.date = make_packed_date(2026, 3, 1), .number = "101", .payee = "Grocer", .amount = -2500});
    recordNew({.date = make_packed_date(2026, 3, 2), .payee = "Salary", .amount = 90000});
    recordNew({.date = make_packed_date(2026, 3, 3), .number = "102", .payee = "Garage", .amount = -12000});
    // Garage is marked before reconciling starts.
    load(4);
    mark("*");
    EXPECT_TRUE(recordAt(4).success);
    engine->reconcileWith(&tally);
    // Garage was marked before the tally was attached, so the tally has to be filled from the
    // index here; it starts with payments of one item, -12000.
    tally.recompute(account->index(), engine->unrecordedNewLine());
  }
  // The tally is a member of this class and is destroyed before the base fixture that owns the
  // engine, so the engine must let go of its pointer first.
  ~ReconcileTallyTest() override { engine->reconcileWith(nullptr); }

  // The cleared field as its keys leave it, and the totals told.
  void mark(const std::string& text) {
    // Setting the text does not reach the tally by itself; lineEdited is what passes the change
    // on.
    setFieldText(form.field(linefield::Cleared), text);
    engine->lineEdited(form, line);
  }
  void setAmount(Amount amount) {
    // Both columns and line.amount are set from the same amount, so form and line agree when the
    // engine is told.
    setFieldText(form.field(linefield::Payment), amountColumnText(amount, true));
    setFieldText(form.field(linefield::Deposit), amountColumnText(amount, false));
    line.amount = amount;
    engine->lineEdited(form, line);
  }
  ReconcileTotals recomputed() { return reconcile_totals(account->index(), engine->unrecordedNewLine()); }

  ReconcileTally tally;
};

// The name labels failures and, once cleaned, becomes part of the test name, so it must stay
// unique after cleaning.
struct EditCase {
  const char* name;
  std::function<void(ReconcileTallyTest&)> edit;
};

class ReconcileEdits : public ReconcileTallyTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ReconcileEdits, KeepTheTotalsOfAFullRecomputation) {
  const ReconcileTotals before = tally.totals();
  // Agreement is checked before the edit too, so a difference afterwards comes from the edit.
  ASSERT_EQ(before, recomputed());
  GetParam().edit(*this);
  EXPECT_EQ(tally.totals(), recomputed()) << GetParam().name;
  // An edit that left the totals as they were would pass the comparison above without testing
  // anything, so each case has to change them.
  EXPECT_NE(tally.totals(), before) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ReconcileEdits,
    ::testing::Values(EditCase{"mark",
                               [](ReconcileTallyTest& t) {
                                 // Grocer joins Garage: payments go from one item of -12000 to two
                                 // of -14500.
                                 t.load(2);
                                 t.mark("*");
                                 EXPECT_TRUE(t.recordAt(2).success);
                               }},
                      EditCase{"unmark",
                               [](ReconcileTallyTest& t) {
                                 t.load(4);
                                 t.mark("");
                                 EXPECT_TRUE(t.recordAt(4).success);
                               }},
                      EditCase{"change the amount of a marked item",
                               [](ReconcileTallyTest& t) {
                                 t.load(4);
                                 // The count stays at one while the sum goes from -12000 to
                                 // -11000, so the old amount has to be taken out, not just the new
                                 // one added.
                                 t.setAmount(-11000);
                                 EXPECT_TRUE(t.recordAt(4).success);
                               }},
                      EditCase{"delete a marked item",
                               [](ReconcileTallyTest& t) {
                                 t.load(4);
                                 EXPECT_TRUE(t.engine->delete_transaction(4));
                                 // Three transactions remain, so position 4 is now the new line
                                 // and loading it replaces the deleted one.
                                 t.load(4);
                               }},
                      EditCase{"record a new marked item",
                               [](ReconcileTallyTest& t) {
                                 t.load(t.engine->newPosition());
                                 t.fill({.date = make_packed_date(2026, 3, 4), .payee = "Refund", .amount = 1999});
                                 t.mark("*");
                                 EXPECT_TRUE(t.recordAt(t.engine->newPosition()).success);
                               }},
                      EditCase{"mark the new line without recording it",
                               [](ReconcileTallyTest& t) {
                                 t.load(t.engine->newPosition());
                                 t.fill({.date = make_packed_date(2026, 3, 4), .payee = "Refund", .amount = 1999});
                                 t.mark("*");
                                 // Nothing is written to the index here; the recomputation finds
                                 // the 1999 only through unrecordedNewLine().
                                 t.engine->keepNewLine(t.form, t.line);
                               }}),
    [](const ::testing::TestParamInfo<EditCase>& info) {
      // Test names allow letters, digits and underscores only, so "delete a marked item" becomes
      // "delete_a_marked_item".
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// While the line is being edited the totals count it as it stands.
TEST_F(ReconcileTallyTest, CountTheLineAsItStandsBeforeItIsRecorded) {
  // Grocer is never recorded in this test. Each edit must replace the line's previous share,
  // giving -14500, then -15000, then Garage's -12000 alone.
  load(2);
  mark("*");
  EXPECT_EQ(tally.totals().payments, (ClearedSum{2, -2500 - 12000}));
  setAmount(-3000);
  EXPECT_EQ(tally.totals().payments, (ClearedSum{2, -3000 - 12000}));
  mark("");
  EXPECT_EQ(tally.totals().payments, (ClearedSum{1, -12000}));
}

}  // namespace
}  // namespace kestril::test
