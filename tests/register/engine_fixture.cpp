/*
 * Sets up a real account on the test machine's disk and drives the register engine over it as the
 * entry line would. The constructor creates and opens the account files, then builds the engine
 * and the line form on them. Tests load a position, fill the form and record it; the helpers then
 * read payees and sums back past the engine, so that its balances can be compared with the stored
 * records.
 */
#include "tests/register/engine_fixture.h"

#include "common/date_text.h"
#include "register/fields/amount_mask.h"
#include "register/fields/amount_validators.h"
#include "register/fields/check_number_field.h"
#include "register/fields/field_access.h"
#include "storage/create_account.h"
#include "tests/support/data_file_records.h"

namespace kestril::test {

EngineTest::EngineTest() {
  (void)machine->dos().makeDirectory("C:\\DATA");
  problems = std::make_unique<ProblemBoxes>(*ring);
  files = std::make_unique<CheckedFileAccess>(machine->dos(), *problems, &machine->bios());
  clock = std::make_unique<ChangeClock>(ChangeClock::start(machine->dos(), machine->bios()));
  account = std::make_unique<OpenAccount>(*files, machine->bios(), *clock, list);
  // The files must exist before openAccount below can open them, and the engine is built on the
  // opened account.
  EXPECT_TRUE(createAccountFiles(*files, machine->bios(), *clock,
                                 {.basePath = kAccountPath, .openingBalance = kOpening, .date = kOpeningDate}));
  EXPECT_TRUE(account->openAccount(kAccountPath, {}));
  engine = std::make_unique<RegisterEngine>(*account, *ring, machine->bios(), options, today);
  form = makeRegisterLineForm({.ring = *ring, .today = today, .lastCheckNumber = lastCheckNumber, .line = line}, 0, 0);
}

EngineTest::~EngineTest() {
  // The engine holds a reference to the account, so it goes before the account's files are closed.
  engine.reset();
  account->closeAccountFiles();
}

void EngineTest::fill(const Entry& entry) {
  setFieldText(form.field(linefield::MonthDay), month_day_field_text(entry.date));
  setFieldText(form.field(linefield::Year), full_year_text(entry.date));
  setFieldText(form.field(linefield::Num), entry.number);
  setFieldText(form.field(linefield::Payee), entry.payee);
  // The sign picks the column: a negative amount fills Payment and leaves Deposit empty, a
  // positive one the reverse.
  setFieldText(form.field(linefield::Payment), amountColumnText(entry.amount, true));
  setFieldText(form.field(linefield::Deposit), amountColumnText(entry.amount, false));
  // The comma slots depend on the text, so they are updated after it is set.
  updateCommaSlots(form.field(linefield::Payment));
  updateCommaSlots(form.field(linefield::Deposit));
  // The parsed values are set along with the texts, so that the form and the line agree when the
  // entry is recorded.
  line.date = entry.date;
  line.amount = entry.amount;
  line.checkValue = check_number_value(entry.number);
}

// A failed ASSERT returns from this helper only; the calling test goes on.
void EngineTest::load(std::size_t position) { ASSERT_TRUE(engine->load_transaction(form, line, position)); }

std::size_t EngineTest::recordNew(const Entry& entry) {
  load(engine->newPosition());
  fill(entry);
  const RecordOutcome outcome = recordAt(engine->newPosition());
  EXPECT_TRUE(outcome.success) << entry.payee;
  // The position comes from the outcome, so use it to find the record again.
  return outcome.position;
}

std::vector<std::string> EngineTest::payees() {
  std::vector<std::string> result;
  // Position 1 is the opening balance and is left out.
  for (std::size_t p = 2; p <= engine->count(); ++p) {
    const std::string payee = account->readTransaction(p)->payee;
    // Cuts the trailing blanks; a payee of blanks only becomes empty, since npos + 1 is 0.
    result.push_back(payee.substr(0, payee.find_last_not_of(' ') + 1));
  }
  return result;
}

WideAmount EngineTest::sumOnDisk() { return transactionAmountsIn(readDos(std::string(kAccountPath) + ".KCH")); }

WideAmount EngineTest::sumThrough(std::size_t position) {
  WideAmount sum;
  // Starts at 1, so the opening balance is part of the sum.
  for (std::size_t p = 1; p <= position; ++p) sum += account->readTransaction(p)->amount;
  return sum;
}

}  // namespace kestril::test
