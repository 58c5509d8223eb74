#pragma once
// HOME, the small account of the report tests: three months of 2026 with
// a salary, rent, groceries, a car with its gas (@Auto @Gas) and its
// own costs (@Auto), a split check over @Home @Repairs and @Food, income
// and expenses without a category, a memo whose first "@" word is no
// category, a zero deposit and a split line without a memo.
#include "tests/report_output/report_fixture.h"

namespace kestril::test {

class HomeReportTest : public ReportTest {
 protected:
  HomeReportTest() {
    openAccount(100000, day(2025, 12, 31));
    addCategory("Auto", "Automobile", -10000, true);
    addCategory("Gas", "");
    addCategory("Food", "Groceries", -30000, true);
    addCategory("Home", "House");
    addCategory("Repairs", "Home repairs");
    addCategory("Rent", "", -80000, true);
    addCategory("Salary", "Pay", 250000, true);
    record(day(2026, 1, 2), "Acme Corp", 250000, "@Salary January", "", ClearedStatus::Reconciled);
    record(day(2026, 1, 5), "Harbor Apartments", -80000, "@Rent", "101", ClearedStatus::Cleared);
    record(day(2026, 1, 9), "Fresh Market", -6240, "@Food weekly");
    record(day(2026, 1, 15), "Quick Lube", -4500, "@Auto @Gas oil and fill", "102");
    record(day(2026, 1, 20), "Quick Lube", -3000, "@Auto wipers");
    record(day(2026, 2, 1), "acme  corp", 250000, "@Salary", "", ClearedStatus::Reconciled);
    record(day(2026, 2, 3), "Builders Supply", -12000, "", "103", ClearedStatus::NotCleared,
           {{-8000, "@Home @Repairs paint"}, {-4000, "@Food snacks"}});
    record(day(2026, 2, 10), "Refund", 1500, "returned bottles");
    record(day(2026, 2, 14), "Corner Store", -999, "misc");
    record(day(2026, 2, 20), "Fresh Market", -7125, "@Unknown @Food");
    record(day(2026, 3, 2), "Zero Deposit", 0, "@Salary");
    record(day(2026, 3, 5), "Harbor Apartments", -80000, "@Rent", "104", ClearedStatus::Cleared);
    record(day(2026, 3, 10), "Fresh Market", -5500, "weekly", "", ClearedStatus::NotCleared,
           {{-3000, "@Food"}, {-2500, ""}});
    record(day(2026, 3, 28), "Gas Stop", -4000, "@Gas");
    record(day(2026, 4, 2), "After The Range", -100, "@Food");
    range(day(2026, 1, 1), day(2026, 3, 31));
  }
};

}  // namespace kestril::test
