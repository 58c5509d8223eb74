/*
 * Builds small category trees from memos and amounts and compares them with text drawings of the
 * whole tree. sample_tree supplies an empty tree over a fixed catalog, add_to_tree files an amount
 * under the "@" words of a memo and returns the node that received it, and shape walks down from
 * the root to write labels and totals. The order of the calls matters: a category receives amounts
 * itself until a deeper path turns it into a group, and from then on its own amounts go to a "Not
 * Categorized" child. Amounts are in cents, with the digit mark placed where the decimal point
 * would be, so -40'00 is -4000.
 */
#include "reports/category_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestril {
namespace {

// Names without a description serve as their own label, so "Gas" shows as Gas but "Auto" as
// Automobile. The catalog is deliberately not in alphabetical order, with bank after Zoo, so a
// tree that kept catalog order would fail the sibling test.
CategoryTree sample_tree(bool skip_excluded = false) {
  return CategoryTree(CategoryCatalog({
                          {.name = "Auto", .description = "Automobile"},
                          {.name = "Gas"},
                          {.name = "gas2", .description = "Second gas"},
                          {.name = "Home", .description = "House"},
                          {.name = "Repairs"},
                          {.name = "Plumbing"},
                          {.name = "Zoo"},
                          {.name = "bank"},
                          {.reportFlag = true, .name = "Hidden"},
                      }),
                      skip_excluded);
}

// The tree written as "label total [children]", to compare whole shapes.
std::string shape(const CategoryTree& tree, CategoryNodeId id = CategoryTree::kRoot) {
  const CategoryNode& node = tree.node(id);
  // The root's label is empty, so it gets a word of its own here.
  std::string text = id == CategoryTree::kRoot ? "root" : tree.label(id);
  text += " " + std::to_string(node.total.cents());
  if (node.kind == CategoryNodeKind::Group) {
    text += " [";
    // Children are written in the order the node holds them, so the drawings also check sibling
    // order.
    for (std::size_t i = 0; i < node.children.size(); ++i) text += (i ? ", " : "") + shape(tree, node.children[i]);
    text += "]";
  }
  return text;
}

TEST(CategoryTree, PathAndRemainderOfAGroup) {
  CategoryTree tree = sample_tree();
  const CategoryNodeId gas = tree.add_to_tree("@Auto @Gas fill-up", -40'00);
  // Auto is already a group because of the Gas line, so the amount goes to its remainder and the
  // returned id is the remainder's, not the group's.
  const CategoryNodeId rest = tree.add_to_tree("@Auto", -10'00);
  EXPECT_EQ(shape(tree), "root -5000 [Automobile -5000 [Gas -4000, Not Categorized Automobile -1000]]");
  EXPECT_EQ(tree.node(gas).kind, CategoryNodeKind::Category);
  EXPECT_EQ(tree.node(rest).kind, CategoryNodeKind::Remainder);
  EXPECT_EQ(tree.label(rest), "Not Categorized Automobile");
  EXPECT_EQ(tree.node(rest).receipts, 1u);
}

// What a category received before it became a group moves to its
// remainder: the amounts, the items and the sums per period.
TEST(CategoryTree, ACategoryBecomingAGroupHandsOverWhatItHad) {
  CategoryTree tree = sample_tree();
  const CategoryNodeId first = tree.add_to_tree("@Auto", -10'00);
  // add_to_tree counts totals and receipts; the items and the period sums are filled in by the
  // caller through the returned id.
  tree.items(first).push_back(1);
  tree.periodSums(first) = {WideAmount(-10'00), WideAmount(0)};
  const CategoryNodeId second = tree.add_to_tree("@Auto", -5'00);
  EXPECT_EQ(second, first);
  tree.items(second).push_back(2);
  tree.periodSums(second)[1] += -5'00;

  // Auto turns into a group under its old id, so first now names the group. Its -1000 and -500
  // become a remainder of -1500, and with Gas at -4000 the group totals -5500.
  const CategoryNodeId gas = tree.add_to_tree("@Auto @Gas", -40'00);
  tree.items(gas).push_back(3);
  EXPECT_EQ(shape(tree), "root -5500 [Automobile -5500 [Gas -4000, Not Categorized Automobile -1500]]");

  const CategoryNode& group = tree.node(first);
  EXPECT_EQ(group.kind, CategoryNodeKind::Group);
  EXPECT_TRUE(group.items.empty());
  EXPECT_TRUE(group.periodSums.empty());
  EXPECT_EQ(group.receipts, 0u);
  // Gas is child 0 and the remainder comes after it.
  const CategoryNode& rest = tree.node(group.children[1]);
  EXPECT_EQ(rest.items, (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(rest.periodSums, (std::vector<WideAmount>{WideAmount(-10'00), WideAmount(-5'00)}));
  EXPECT_EQ(rest.receipts, 2u);
  EXPECT_EQ(tree.node(gas).items, (std::vector<std::uint32_t>{3}));
}

TEST(CategoryTree, AGroupMadeOnTheWayHasNoRemainderUntilItReceives) {
  CategoryTree tree = sample_tree();
  tree.add_to_tree("@Home @Repairs", -100'00);
  EXPECT_EQ(shape(tree), "root -10000 [House -10000 [Repairs -10000]]");
  // Repairs had received -10000 itself, which moves to its remainder beside Plumbing. Home was
  // merely passed through, so it has no remainder until the next line gives it -700.
  tree.add_to_tree("@Home @Repairs @Plumbing", -30'00);
  tree.add_to_tree("@Home", -7'00);
  EXPECT_EQ(shape(tree),
            "root -13700 [House -13700 [Repairs -13000 [Plumbing -3000, Not Categorized Repairs -10000], "
            "Not Categorized House -700]]");
}

TEST(CategoryTree, NotCategorizedBySign) {
  CategoryTree tree = sample_tree();
  EXPECT_EQ(tree.label(tree.add_to_tree("Paycheck", 500'00)), "Not Categorized Income");
  EXPECT_EQ(tree.label(tree.add_to_tree("Refund of nothing", 0)), "Not Categorized Income");
  EXPECT_EQ(tree.label(tree.add_to_tree("Rent", -300'00)), "Not Categorized Expenses");
  // The first "@" word decides: no category there, none at all.
  EXPECT_EQ(tree.label(tree.add_to_tree("@Unknown @Auto", -20'00)), "Not Categorized Expenses");
  EXPECT_EQ(tree.label(tree.add_to_tree("@@@", 1'00)), "Not Categorized Income");
  tree.add_to_tree("@Gas", -1'00);
  // Income is 50000 + 0 + 100 and expenses are -30000 - 2000, so with Gas at -100 the root holds
  // 18000.
  EXPECT_EQ(shape(tree), "root 18000 [Gas -100, Not Categorized Income 50100, Not Categorized Expenses -32000]");
}

TEST(CategoryTree, SiblingOrderAndLabels) {
  CategoryTree tree = sample_tree();
  // "@gas" must find Gas and not gas2, and bank must land between Automobile and Gas although it
  // is in lower case. The two "Not Categorized" nodes stay behind the named ones.
  for (const char* memo : {"@Zoo", "Salary", "@gas", "Cash", "@bank", "@Auto", "@gas2", "Bill"}) {
    // Salary alone is positive; Cash and Bill make up the -2 of the expenses.
    tree.add_to_tree(memo, memo[0] == 'S' ? 1 : -1);
  }
  EXPECT_EQ(shape(tree),
            "root -6 [Automobile -1, bank -1, Gas -1, Second gas -1, Zoo -1, Not Categorized Income 1, "
            "Not Categorized Expenses -2]");
  EXPECT_EQ(tree.label(CategoryTree::kRoot), "");
}

TEST(CategoryTree, ExcludedCategoriesEndThePath) {
  CategoryTree counted = sample_tree();
  counted.add_to_tree("@Hidden @Auto", -5'00);
  counted.add_to_tree("@Auto @Hidden @Gas", -3'00);
  EXPECT_EQ(shape(counted), "root -800 [Automobile -300 [Hidden -300 [Gas -300]], Hidden -500 [Automobile -500]]");

  // With skipping on, Hidden as the first word leaves no category at all, and Hidden after Auto
  // stops the path there, so Gas is never reached. The amounts still count: the root is -800 in
  // both trees.
  CategoryTree skipping = sample_tree(true);
  skipping.add_to_tree("@Hidden @Auto", -5'00);
  skipping.add_to_tree("@Auto @Hidden @Gas", -3'00);
  EXPECT_EQ(shape(skipping), "root -800 [Automobile -300, Not Categorized Expenses -500]");
}

// Split lines go in one by one, each under its own categories.
TEST(CategoryTree, SplitLinesUnderTheirOwnCategories) {
  CategoryTree tree = sample_tree();
  for (const auto& [memo, amount] : std::vector<std::pair<std::string, Amount>>{
           {"@Auto @Gas", -30'00}, {"@Home", -20'00}, {"tip", -5'00}, {"@Auto", -1'00}}) {
    tree.add_to_tree(memo, amount);
  }
  EXPECT_EQ(shape(tree),
            "root -5600 [Automobile -3100 [Gas -3000, Not Categorized Automobile -100], House -2000, "
            "Not Categorized Expenses -500]");
}

// A memo may name the same category again and again, as deep as it likes.
TEST(CategoryTree, DeepAndRepeatedPaths) {
  CategoryTree tree = sample_tree();
  const CategoryNodeId deepest = tree.add_to_tree("@Auto @Auto @Auto @Gas @Gas @Home @Zoo @bank @gas2 @Repairs", -1);
  EXPECT_EQ(shape(tree),
            "root -1 [Automobile -1 [Automobile -1 [Automobile -1 [Gas -1 [Gas -1 [House -1 [Zoo -1 [bank -1 "
            "[Second gas -1 [Repairs -1]]]]]]]]]]");
  EXPECT_EQ(tree.label(deepest), "Repairs");
  // Ten words make ten nodes, plus the root. A repeated name gets a node of its own below the
  // earlier one.
  EXPECT_EQ(tree.size(), 11u);
}

}  // namespace
}  // namespace kestril
