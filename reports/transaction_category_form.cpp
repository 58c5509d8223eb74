// The transaction report by @Category (subtotal 8): the category tree of
// the selected transactions, income nodes first, each node with its items
// (in the detail form) and its total in the amount column of its depth.
#include <algorithm>
#include <vector>

#include "reports/category_entries.h"
#include "reports/category_tree.h"
#include "reports/report_build.h"
#include "reports/transaction_columns.h"
#include "reports/transaction_forms.h"

namespace kestril {

namespace {

// Writes the body of the report from a finished tree. The same write serves for a counting pass
// without a grid and for the real one, so both go through the same rows. It keeps references: the
// tree, items and columns must outlive it, and an amount width set in the columns between the
// passes is seen by the second.
class CategoryForm {
 public:
  // The depth is read once here, so the tree must be complete by now.
  CategoryForm(const CategoryTree& tree, const std::vector<ReportItem>& items, const TransactionColumns& columns)
      : tree_(tree), items_(items), columns_(columns), depth_(tree.depth()) {}

  // Two passes over the top nodes, one for each section. A node belongs to a section by the sign
  // of its total, not by its category type.
  void write(ReportRows& rows) const {
    const CategoryNode& root = tree_.node(CategoryTree::kRoot);
    const std::size_t last = columns_.last_amount();
    bool first = true;
    for (const bool income : {true, false}) {
      std::int64_t section = 0;
      bool any = false;
      for (const CategoryNodeId top : root.children) {
        const std::int64_t total = tree_.node(top).total.cents();
        // A total of exactly 0 counts as income: 0 and 12.50 go under INCOME, -12.50 under
        // EXPENSES.
        if ((total >= 0) != income) continue;
        if (!any) {
          // The empty row separates the sections, so it appears only when the income section was
          // written.
          if (!first) rows.next();
          rows.label(columns_.label_offset(), income ? "INCOME" : "EXPENSES");
          rows.next();
          any = true;
          first = false;
        }
        node(rows, top, 1);
        section += total;
      }
      // A section without nodes gets neither heading nor total.
      if (!any) continue;
      rows.fill(last, '-', CellAlign::Left);
      rows.next();
      rows.label(columns_.label_offset(), income ? "TOTAL INCOME" : "TOTAL EXPENSES");
      rows.sum(last, section, CellAlign::Right);
      rows.next();
    }
    rows.next();
    rows.fill(last, '=', CellAlign::Left);
    rows.next();
    rows.label(columns_.label_offset(), "OVERALL TOTAL");
    rows.sum(last, root.total.cents(), CellAlign::Right);
    rows.next();
  }

  [[nodiscard]] int depth() const { return depth_; }

 private:
  // The amount column of a node at `level`: the deepest level the first
  // amount column, each enclosing one a column further right.
  [[nodiscard]] std::size_t column_of(int level) const {
    // With a depth of 3, a node at level 3 uses the first amount column, level 2 the next and
    // level 1 the one after that.
    return columns_.first_amount() + static_cast<std::size_t>(depth_ - level);
  }

  // Writes a node and all below it, indenting two characters for each level. A group gets a
  // heading, its children and a total; a leaf in the detail form a heading, its items, a rule and
  // a total; a leaf in the summary just the total row.
  void node(ReportRows& rows, CategoryNodeId id, int level) const {
    const CategoryNode& n = tree_.node(id);
    const int offset = columns_.label_offset() + 2 * (level - 1);
    const std::string label = tree_.label(id);
    const std::size_t column = column_of(level);
    if (n.kind == CategoryNodeKind::Group) {
      rows.label(offset, label);
      rows.next();
      for (const CategoryNodeId child : n.children) node(rows, child, level + 1);
    } else if (!columns_.summary) {
      rows.label(offset, label);
      rows.next();
      for (const std::uint32_t item : n.items) {
        detail_row(rows, columns_, items_[item], column);
        rows.next();
      }
      rows.fill(column, '-', amount_align(column, columns_.last_amount()));
      rows.next();
    }
    rows.label(offset, "TOTAL " + label);
    rows.sum(column, n.total.cents(), amount_align(column, columns_.last_amount()));
    rows.next();
  }

  const CategoryTree& tree_;
  const std::vector<ReportItem>& items_;
  const TransactionColumns& columns_;
  int depth_;
};

}  // namespace

// Collects the transactions into the tree, sorts the items, measures the form with a counting
// pass, then lays out the grid and writes into it. Without a transaction, or when stopped, it
// returns before touching `report`.
BuildResult build_category_form(const ReportRequest& request, Report& report, bool summary) {
  CategoryTree tree(request.categories, false);
  std::vector<ReportItem> items;
  CategoryEntries entries(tree.catalog(), false);
  const SelectAction action = [&](EvaluatedTransaction& t) {
    // A transaction can give several entries, and each adds its own amount to its own node.
    for (const CategoryEntryPath& entry : entries.of(t)) {
      const CategoryNodeId node = tree.add_path(entry.path, entry.amount);
      // add_path has already added the amount, which is all the summary shows.
      if (summary) continue;
      // The index is that of the item appended next, so it must be taken before the push_back.
      tree.items(node).push_back(static_cast<std::uint32_t>(items.size()));
      items.push_back(entry.line ? line_item(t, *entry.line) : whole_item(t));
    }
    return true;
  };
  switch (select_transactions(request.account, request.filter, {.memo = true}, action, request.stop)) {
    case SelectionResult::Found: break;
    case SelectionResult::NothingFound: return BuildResult::NothingFound;
    case SelectionResult::Stopped: return BuildResult::Stopped;
  }
  // Items into register order: the pass walked the register backwards.
  for (CategoryNodeId id = 0; id < tree.size(); ++id) {
    std::vector<std::uint32_t>& attached = tree.items(id);
    // The sort is stable, so items with the same position, such as lines of one transaction, keep
    // the order they were added in.
    std::stable_sort(attached.begin(), attached.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return items[a].position < items[b].position; });
  }

  // The depth is known only now that all paths are in the tree. The amount width is still open and
  // is set after the counting pass.
  TransactionColumns columns{.summary = summary,
                             .dateWidth = date_column_width(request.filter.from, request.filter.through),
                             .amountColumns = static_cast<std::size_t>(tree.depth())};
  const CategoryForm form(tree, items, columns);
  // With no grid the rows are only counted and the amounts measured; the layout needs both figures
  // before the grid can exist.
  ReportRows counting(nullptr);
  form.write(counting);
  columns.amountWidth = amount_column_width(counting.widest_amount());
  ReportGrid& grid = lay_out_report(request, report, columns.widths(), counting.rows());
  put_transaction_headings(grid, columns);
  ReportRows writing(&grid);
  form.write(writing);
  return BuildResult::Built;
}

}  // namespace kestril
