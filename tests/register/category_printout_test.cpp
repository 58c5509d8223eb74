// The printed list of @Categories: the page header, the title, the column
// headings and one line per category with its description and budget.
#include "register/category_printout.h"

#include "register/rules/category_list.h"
#include "tests/print/print_fixture.h"

namespace kestril::test {
namespace {

class CategoryPrintout : public PrintTest {
 protected:
  CategoryPrintout() : list(2000) {
    (void)list.loadArea(0);
    (void)list.check();
    EXPECT_TRUE(save_category(list, {.budget = 140000, .name = "Rent", .description = "Apartment rent"}));
    EXPECT_TRUE(save_category(list, {.name = "Auto"}));
    EXPECT_TRUE(save_category(list, {.budget = 60000, .name = "Groceries", .description = "Food and supplies"}));
    // A memorized transaction is no category.
    EXPECT_TRUE(list.insertListEntry(MemorizedEntry{.description = "Harbor Street"}.encode()));
  }
  MemorizedList list;
};

TEST_F(CategoryPrintout, OneLinePerCategoryUnderTheHeadings) {
  queueFileChoice("C:\\CATS.TXT");
  print_category_list(*engine, list, "HOME", make_packed_date(2026, 12, 22));
  const std::vector<std::string> lines = printedLines(hostFile("C:\\CATS.TXT"));
  ASSERT_GE(lines.size(), 12u);
  // The 57 columns of the list, centred in the default setup's 80.
  const std::string margin(11, ' ');
  EXPECT_EQ(lines[3], margin + "HOME" + std::string(47, ' ') + "Page 1");
  EXPECT_EQ(lines[4], margin + "12/22/26");
  EXPECT_EQ(lines[6], margin + std::string(21, ' ') + "@Category List" + std::string(22, ' '));
  EXPECT_EQ(lines[8], margin + "Category         Description                Budget Amount");
  EXPECT_EQ(lines[10], margin + "Auto" + std::string(50, ' ') + ".00");
  EXPECT_EQ(lines[11], margin + "Groceries        Food and supplies                 600.00");
  EXPECT_EQ(lines[12], margin + "Rent             Apartment rent                  1,400.00");
  EXPECT_EQ(lines.size(), 60u);  // one page, filled to its printed lines
}

TEST_F(CategoryPrintout, CancellingPrintToPrintsNothing) {
  backend->pushKey(keys::Esc);
  print_category_list(*engine, list, "HOME", make_packed_date(2026, 12, 22));
  EXPECT_FALSE(engine->job_active());
  EXPECT_EQ(lpt1Output(), "");
}

}  // namespace
}  // namespace kestril::test
