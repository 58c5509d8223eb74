// "Specify Budget Amounts" and "Select @Categories To Include", as the
// user works them with the keys.
#include <string>

#include "reports/screens/listed_categories.h"
#include "reports/screens/select_categories.h"
#include "reports/screens/specify_budgets.h"
#include "tests/report_output/report_fixture.h"

namespace kestril::test {
namespace {

class BudgetDialogTest : public ReportTest {
 protected:
  BudgetDialogTest() {
    openAccount(0, day(2025, 12, 31));
    addCategory("Auto", "Automobile");
    addCategory("Food", "Groceries", -30000, true);
    addCategory("Rent", "", -80000, false);
  }
  CategoryEntry category(const std::string& name) {
    for (const FoundCategory& c : listed_categories(store->list()))
      if (c.entry.name == name) return c.entry;
    return {};
  }
  void keys(std::initializer_list<keys::KeyCode> codes) {
    for (const keys::KeyCode code : codes) backend->pushKey(code);
  }
};

TEST_F(BudgetDialogTest, AnAmountTypedIsStoredAtOnceAndIncludesTheCategory) {
  backend->pushText("-12500");
  keys({keys::Down, keys::Tab});  // to Food's Include mark
  keys({keys::Space, keys::Enter});
  store->list()->clearChanged();
  specify_budgets(services());
  EXPECT_TRUE(someWaitShowed("Specify Budget Amounts"));
  EXPECT_EQ(category("Auto").budget, -12500);
  EXPECT_TRUE(category("Auto").budgetInclude);  // from zero to an amount
  EXPECT_FALSE(category("Food").budgetInclude);
  EXPECT_EQ(category("Food").budget, -30000);
  EXPECT_TRUE(store->list()->changed());
  EXPECT_TRUE(backend->events.empty());
}

TEST_F(BudgetDialogTest, EscPutsTheAmountsBackAndKeepsTheMarks) {
  keys({keys::Down, keys::Down});  // Rent
  backend->pushText("5000");
  keys({keys::Tab, keys::Up, keys::Del, keys::Esc});  // Food's Include mark cleared
  specify_budgets(services());
  EXPECT_EQ(category("Rent").budget, -80000);
  EXPECT_FALSE(category("Food").budgetInclude);
  EXPECT_TRUE(store->list()->changed());  // the marks must reach the file
  EXPECT_TRUE(backend->events.empty());
}

TEST_F(BudgetDialogTest, AnAmountBeyondTheLimitIsRefused) {
  backend->pushText("1234567890");
  keys({keys::Down, keys::Enter});  // the box, then the dialog still open
  keys({keys::Esc});
  specify_budgets(services());
  EXPECT_TRUE(someWaitShowed("Maximum amount is $9,999,999.99"));
  EXPECT_EQ(category("Auto").budget, 0);
  EXPECT_TRUE(backend->events.empty());
}

TEST_F(BudgetDialogTest, SelectingCategories) {
  // Auto first: "+" leaves it out, Food: the space bar too and again back in,
  // Rent: "+" then "-".
  keys({'+', keys::Down, keys::Space, keys::Space, keys::Down, '=', '_', keys::Enter});
  EXPECT_TRUE(select_categories(services()));
  EXPECT_TRUE(someWaitShowed("Select @Categories To Include"));
  EXPECT_TRUE(someWaitShowed("  Name         Description        Include "));
  EXPECT_TRUE(category("Auto").reportFlag);
  EXPECT_FALSE(category("Food").reportFlag);
  EXPECT_FALSE(category("Rent").reportFlag);
  EXPECT_TRUE(category("Food").budgetInclude);  // the other flag untouched
  keys({keys::Down, '+', keys::Esc});
  EXPECT_FALSE(select_categories(services()));  // Esc: no report
  EXPECT_TRUE(category("Food").reportFlag);     // the change stays all the same
}

TEST_F(BudgetDialogTest, AnEmptyCategoryList) {
  while (const auto first = store->list()->firstListEntry(EntryKind::Category)) store->list()->removeListEntry(*first);
  keys({keys::Enter, keys::Enter});
  EXPECT_FALSE(select_categories(services()));
  specify_budgets(services());
  EXPECT_EQ(backend->waitsShowing("@Category list is empty."), 2);
}

}  // namespace
}  // namespace kestril::test
