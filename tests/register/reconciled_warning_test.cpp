// The change test of the register line and the warning for reconciled items.
#include <gtest/gtest.h>

#include "register/field_access.h"
#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

// The opening balance (position 1) of a new account is reconciled ("X").
TEST_F(EngineTest, TheOpeningBalanceLoadsAsReconciled) {
  load(1);
  EXPECT_TRUE(engine->reconciledItem());
  EXPECT_EQ(form.field(linefield::Cleared).control.text, "X");
  EXPECT_EQ(form.field(linefield::Payee).control.text, "Opening Balance");
  EXPECT_FALSE(engine->line_changed(form, line));
}

struct EditCase {
  int field;
  const char* text;
  bool warns;
};

class ReconciledEditTest : public EngineTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ReconciledEditTest, OnlyAmountAndClearedChangesWarn) {
  load(1);
  setFieldText(form.field(GetParam().field), GetParam().text);
  EXPECT_TRUE(engine->line_changed(form, line));
  EXPECT_EQ(engine->clearedChangeDue(), GetParam().warns) << "field " << GetParam().field;
}

INSTANTIATE_TEST_SUITE_P(Fields, ReconciledEditTest,
                         ::testing::Values(EditCase{linefield::Deposit, "20000", true},
                                           EditCase{linefield::Payment, "100", true},
                                           EditCase{linefield::Cleared, "*", true},
                                           EditCase{linefield::Memo, "note", false},
                                           EditCase{linefield::Payee, "Start", false},
                                           EditCase{linefield::Num, "12", false}));

TEST_F(EngineTest, APayeeChangeStillSeesALaterAmountChange) {
  load(1);
  setFieldText(form.field(linefield::Payee), "Start");
  setFieldText(form.field(linefield::Deposit), "20000");
  EXPECT_TRUE(engine->line_changed(form, line));
  EXPECT_TRUE(engine->clearedChangeDue());
}

struct PlainEditCase {
  int field;
  const char* text;
  bool changed;
};

class UnreconciledEditTest : public EngineTest, public ::testing::WithParamInterface<PlainEditCase> {};

// An unreconciled item never warns; an amount of zeros counts as empty.
TEST_P(UnreconciledEditTest, ChangesWithoutAWarning) {
  recordNew({make_packed_date(2026, 3, 1), "", "Shop", -100});
  load(2);
  setFieldText(form.field(GetParam().field), GetParam().text);
  EXPECT_EQ(engine->line_changed(form, line), GetParam().changed) << "field " << GetParam().field;
  EXPECT_FALSE(engine->clearedChangeDue());
}

INSTANTIATE_TEST_SUITE_P(Fields, UnreconciledEditTest,
                         ::testing::Values(PlainEditCase{linefield::Payment, "200", true},
                                           PlainEditCase{linefield::Cleared, "*", true},
                                           PlainEditCase{linefield::Deposit, "000", false}));

TEST_F(EngineTest, RestoringTheImageUndoesTheEdits) {
  recordNew({make_packed_date(2026, 3, 1), "", "Shop", -100});
  load(2);
  fill({make_packed_date(2026, 5, 1), "7", "Other", 900});
  engine->restore_line_image(form, line);
  EXPECT_FALSE(engine->line_changed(form, line));
  EXPECT_EQ(line.amount, -100);
  EXPECT_EQ(line.date, make_packed_date(2026, 3, 1));
  EXPECT_EQ(form.field(linefield::Payee).control.text, "Shop");
}

TEST_F(EngineTest, AnUnchangedLineRecordsNothing) {
  recordNew({make_packed_date(2026, 3, 1), "", "Shop", -100});
  const std::string before = readDos(std::string(kAccountPath) + ".KCH");
  load(2);
  EXPECT_TRUE(recordAt(2).success);
  EXPECT_EQ(readDos(std::string(kAccountPath) + ".KCH"), before);
}

}  // namespace
}  // namespace kestril::test
