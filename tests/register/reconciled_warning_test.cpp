// The change test of the register line and the warning for reconciled items.
#include <gtest/gtest.h>

#include "register/fields/field_access.h"
#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

// The opening balance (position 1) of a new account is reconciled ("X").
TEST_F(EngineTest, TheOpeningBalanceLoadsAsReconciled) {
  load(1);
  EXPECT_TRUE(engine->reconciledItem());
  EXPECT_EQ(form.field(linefield::Cleared).control.text, "X");
  EXPECT_EQ(form.field(linefield::Payee).control.text, "Opening Balance");
  // Loading a line must not count as editing it.
  EXPECT_FALSE(engine->line_changed(form, line));
}

// One edit of a single field with the two expected answers: whether the line counts as changed,
// and whether the warning for reconciled items is due.
struct EditCase {
  bool reconciled;  // the opening balance, else a payment not yet cleared
  int field;
  const char* text;
  bool changed;
  bool warns;
};

class EditWarningTest : public EngineTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditWarningTest, OnlyAmountAndClearedChangesOfAReconciledItemWarn) {
  const EditCase& c = GetParam();
  // The opening balance holds position 1, so the uncleared payment is found at position 2.
  if (!c.reconciled) recordNew({make_packed_date(2026, 3, 1), "", "Shop", -100});
  load(c.reconciled ? 1 : 2);
  setFieldText(form.field(c.field), c.text);
  EXPECT_EQ(engine->line_changed(form, line), c.changed) << "field " << c.field;
  // clearedChangeDue is given neither form nor line, so it is asked after line_changed has been
  // handed both; keep this order.
  EXPECT_EQ(engine->clearedChangeDue(), c.warns) << "field " << c.field;
}

// On the reconciled item the amount and cleared fields warn, while memo, payee and number only
// count as changes. The same kinds of edit on the uncleared payment never warn.
INSTANTIATE_TEST_SUITE_P(Fields, EditWarningTest,
                         ::testing::Values(EditCase{true, linefield::Deposit, "20000", true, true},
                                           EditCase{true, linefield::Payment, "100", true, true},
                                           EditCase{true, linefield::Cleared, "*", true, true},
                                           EditCase{true, linefield::Memo, "note", true, false},
                                           EditCase{true, linefield::Payee, "Start", true, false},
                                           EditCase{true, linefield::Num, "12", true, false},
                                           EditCase{false, linefield::Payment, "200", true, false},
                                           EditCase{false, linefield::Cleared, "*", true, false},
                                           // An amount of zeros counts as empty.
                                           EditCase{false, linefield::Deposit, "000", false, false}));

TEST_F(EngineTest, APayeeChangeStillSeesALaterAmountChange) {
  // Both fields are edited before the line is compared once. A comparison that stopped at the
  // payee would report a change but miss the amount, and with it the warning.
  load(1);
  setFieldText(form.field(linefield::Payee), "Start");
  setFieldText(form.field(linefield::Deposit), "20000");
  EXPECT_TRUE(engine->line_changed(form, line));
  EXPECT_TRUE(engine->clearedChangeDue());
}

TEST_F(EngineTest, RestoringTheImageUndoesTheEdits) {
  recordNew({make_packed_date(2026, 3, 1), "", "Shop", -100});
  load(2);
  // The edit touches date, number, payee and amount without recording. The restore has to reach
  // the form and the line alike, so the checks below look at both.
  fill({make_packed_date(2026, 5, 1), "7", "Other", 900});
  engine->restore_line_image(form, line);
  EXPECT_FALSE(engine->line_changed(form, line));
  EXPECT_EQ(line.amount, -100);
  EXPECT_EQ(line.date, make_packed_date(2026, 3, 1));
  EXPECT_EQ(form.field(linefield::Payee).control.text, "Shop");
}

TEST_F(EngineTest, AnUnchangedLineRecordsNothing) {
  recordNew({make_packed_date(2026, 3, 1), "", "Shop", -100});
  // The whole data file is kept for comparison, because recording an unchanged line reports
  // success and the outcome alone would not show a write.
  const std::string before = readDos(std::string(kAccountPath) + ".KCH");
  load(2);
  EXPECT_TRUE(recordAt(2).success);
  EXPECT_EQ(readDos(std::string(kAccountPath) + ".KCH"), before);
}

}  // namespace
}  // namespace kestril::test
