/*
 * Computes an account's category totals from its stored records, as the figures an exported
 * journal is held against. reportTotals opens the account, builds a category tree from its
 * memorized list and hands each transaction to enter, which adds the whole amount or the split
 * lines' amounts under the normalized text. Only when the last transaction is in does nameNodes
 * walk the tree and store the negated totals by journal account, because the sign of a top
 * category's finished total decides its section.
 */
#include "tests/export/report_totals.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/machine/cp437.h"
#include "reports/category_tree.h"
#include "storage/memorized_list_entries.h"
#include "storage/memorized_list_store.h"
#include "storage/open_account.h"
#include "tools/tool_machine.h"

namespace kestril::test {

namespace {

// A field as the report's filter normalizes it: leading blanks skipped,
// letters in upper case, runs of blanks made one, a final blank dropped.
std::string normalized(std::string_view text) {
  // "  Rent  june " becomes "RENT JUNE": a blank is kept only after a non-blank, so at most one is
  // left at the end to drop.
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

CategoryCatalog catalogOf(MemorizedList& list) {
  std::vector<CategoryEntry> categories;
  for (auto at = list.firstListEntry(EntryKind::Category); at; at = list.stepListEntry(*at, 1, EntryKind::Category))
    categories.push_back(CategoryEntry::decode(list.entryAt(*at)));
  return CategoryCatalog(std::move(categories));
}

// The report's action for one transaction: whole under its memo, or line
// by line when some line names a category by its first "@" word.
void enter(CategoryTree& tree, const TransactionRecord& t, const std::vector<SplitLine>& lines) {
  // The added blank keeps the memo's last word apart from a split line's first: "@RENT" and "JUNE"
  // join as "@RENT JUNE".
  const std::string memoPart = normalized(t.memo) + " ";
  const bool byLine = std::any_of(lines.begin(), lines.end(), [&](const SplitLine& line) {
    const std::string text = normalized(line.memo);
    CategoryCursor cursor{text};
    return next_category(tree.catalog(), cursor, false).has_value();
  });
  if (!byLine) {
    (void)tree.add_to_tree(memoPart, t.amount);
    return;
  }
  for (const SplitLine& line : lines) (void)tree.add_to_tree(memoPart + normalized(line.memo), line.amount);
}

void nameNodes(const CategoryTree& tree, CategoryNodeId id, const std::string& account, ReportTotals& totals) {
  const CategoryNode& node = tree.node(id);
  if (node.kind == CategoryNodeKind::Remainder) return;  // its group's own postings
  // 45.00 spent is a total of -4500 here and is stored as 4500.
  totals.byAccount[account] = -node.total.cents();
  for (CategoryNodeId child : node.children) {
    std::string name = tree.catalog().at(*tree.node(child).category).name;
    // A colon separates the levels of a journal account, so one inside a category's own name would
    // read as a subcategory: "A:B" becomes "A_B".
    std::replace(name.begin(), name.end(), ':', '_');
    nameNodes(tree, child, account + ":" + cp437::toUtf8(name), totals);
  }
}

}  // namespace

ReportTotals reportTotals(const std::filesystem::path& profile, const std::string& name) {
  auto tool = ToolMachine::start(profile.string());
  MemorizedListStore store(tool->problems());
  OpenAccount account(tool->files(), tool->bios(), tool->clock(), store);
  if (!account.openAccount("C:\\KESTRIL\\" + name, {})) throw std::runtime_error("cannot open " + name);
  CategoryTree tree(catalogOf(*store.list()), false);
  ReportTotals totals;
  // Positions count from 1, and the last one is entryCount() itself.
  for (std::size_t position = 1; position <= account.index().entryCount(); ++position) {
    const auto t = account.readTransaction(position);
    if (!t) throw std::runtime_error("cannot read a transaction");
    std::vector<SplitLine> lines;
    if (t->splitCount != 0) lines = account.readSplitLines(t->firstSplitRecord, t->splitCount).value();
    enter(tree, *t, lines);
    totals.accountBalance += t->amount;
    ++totals.transactions;
  }
  account.closeAccountFiles();
  for (CategoryNodeId top : tree.node(CategoryTree::kRoot).children) {
    const CategoryNode& node = tree.node(top);
    switch (node.kind) {
      case CategoryNodeKind::NotCategorizedIncome:
        totals.byAccount["Income:Uncategorized"] = -node.total.cents();
        break;
      case CategoryNodeKind::NotCategorizedExpenses:
        totals.byAccount["Expenses:Uncategorized"] = -node.total.cents();
        break;
      default: {
        std::string category = tree.catalog().at(*node.category).name;
        std::replace(category.begin(), category.end(), ':', '_');
        // The top category's sign picks the section for its whole subtree, and zero counts as
        // income. With -300 at the top and +200 in a child, the child still goes under
        // "Expenses:", where it holds -200.
        const char* section = node.total.cents() >= 0 ? "Income:" : "Expenses:";
        nameNodes(tree, top, section + cp437::toUtf8(category), totals);
      }
    }
  }
  // The checking account keeps the register's sign, unlike the categories, and is added here so
  // that a comparison of the whole map covers it too.
  totals.byAccount["Assets:Checking:" + name] = totals.accountBalance;
  return totals;
}

}  // namespace kestril::test
