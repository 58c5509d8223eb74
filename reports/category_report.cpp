// The @Category report: the selected transactions summed by the
// categories of their memos, nested as the memos name them, with a block
// of columns per period (one column per nesting level) and the totals.
#include <algorithm>
#include <vector>

#include "reports/category_entries.h"
#include "reports/category_tree.h"
#include "reports/period_blocks.h"
#include "reports/report_build.h"

namespace kestril {

namespace {

// A node's sum in each block: its period sums, then its total.
using BlockSums = std::vector<std::int64_t>;

// Lays a finished tree out as rows. The constructor works out the sums once and write only reads
// them, so write can run twice with the same result, first to measure and then to fill the grid.
// The tree is held by reference and must stay unchanged, since sums_ has one slot per node.
class CategoryReport {
 public:
  // A block is as wide as the tree is deep, one column per level. gather starts from the root's
  // children, so the root's own slot in sums_ stays empty and must not be read.
  CategoryReport(const CategoryTree& tree, PeriodBlocks blocks)
      : tree_(tree), blocks_(std::move(blocks)), depth_(tree.depth()), sums_(tree.size()) {
    blocks_.width = static_cast<std::size_t>(depth_);
    for (const CategoryNodeId top : tree_.node(CategoryTree::kRoot).children) gather(top);
  }

  [[nodiscard]] const PeriodBlocks& blocks() const { return blocks_; }

  // The widest label line: indentation and, for a group's total line, "TOTAL " included.
  [[nodiscard]] std::size_t widest_label() const {
    std::size_t widest = 0;
    const auto walk = [&](const auto& self, CategoryNodeId id, int level) -> void {
      const CategoryNode& n = tree_.node(id);
      // Two blanks for each level below the first, and 6 more for a group's "TOTAL ": a group with
      // a label of 10 letters at level 2 needs 2 + 10 + 6 = 18.
      const std::size_t line = 2 * static_cast<std::size_t>(level - 1) + tree_.label(id).size();
      widest = std::max(widest, n.kind == CategoryNodeKind::Group ? line + 6 : line);
      for (const CategoryNodeId child : n.children) self(self, child, level + 1);
    };
    for (const CategoryNodeId top : tree_.node(CategoryTree::kRoot).children) walk(walk, top, 1);
    return widest;
  }

  // A section without nodes leaves no rows at all, while the overall total is written in any case.
  void write(ReportRows& rows) const {
    std::vector<std::size_t> lastColumns;
    for (std::size_t block = 0; block < blocks_.count(); ++block) lastColumns.push_back(blocks_.last_column(block));
    BlockSums overall(blocks_.count(), 0);
    bool first = true;
    for (const bool income : {true, false}) {
      BlockSums section(blocks_.count(), 0);
      bool any = false;
      rows.set_negated(!income);
      for (const CategoryNodeId top : tree_.node(CategoryTree::kRoot).children) {
        // A top node goes whole into one section by the sign of its total, zero counting as
        // income. With 50.00 in one period and -20.00 in another it stands under income with both
        // sums.
        if ((tree_.node(top).total.cents() >= 0) != income) continue;
        if (!any) {
          if (!first) rows.next();
          rows.column_label(0, income ? "INCOME" : "EXPENSES");
          rows.next();
          any = true;
          first = false;
        }
        node(rows, top, 1);
        // Adding top nodes is enough, as their sums already hold those of their descendants.
        for (std::size_t block = 0; block < blocks_.count(); ++block) section[block] += sums_[top][block];
      }
      if (any) {
        rule_row(rows, blocks_, lastColumns, '-');
        sums_row(rows, income ? "TOTAL INCOME" : "TOTAL EXPENSES", section, 1);
        // The sums keep their sign here, whatever set_negated does to the rows: 500.00 of income
        // and -120.00 of expenses give 380.00.
        for (std::size_t block = 0; block < blocks_.count(); ++block) overall[block] += section[block];
      }
      rows.set_negated(false);
    }
    rows.next();
    rule_row(rows, blocks_, lastColumns, '=');
    sums_row(rows, "OVERALL TOTAL", overall, 1);
  }

 private:
  // Sums per block of every node; a group's are those of its children.
  const BlockSums& gather(CategoryNodeId id) {
    const CategoryNode& n = tree_.node(id);
    BlockSums& sums = sums_[id];
    sums.assign(blocks_.count(), 0);
    for (const CategoryNodeId child : n.children) {
      const BlockSums& inner = gather(child);
      // The last block is left out, because it takes the node's own total below.
      for (std::size_t block = 0; block + 1 < blocks_.count(); ++block) sums[block] += inner[block];
    }
    if (n.kind != CategoryNodeKind::Group)
      for (std::size_t p = 0; p < n.periodSums.size() && p + 1 < blocks_.count(); ++p)
        sums[p] = n.periodSums[p].cents();
    sums.back() = n.total.cents();
    return sums;
  }

  // A row with `label` and one sum per block, in the column of `level`.
  void sums_row(ReportRows& rows, std::string_view label, const BlockSums& sums, int level) const {
    rows.column_label(0, label);
    for (std::size_t block = 0; block < blocks_.count(); ++block) {
      // Level 1 stands in the block's last column and each deeper level one column further left:
      // with a depth of 3, level 1 is at offset 2 and level 3 at offset 0.
      const std::size_t column = blocks_.first_column(block) + static_cast<std::size_t>(depth_ - level);
      rows.sum(column, sums[block], block_amount_align(blocks_, column));
    }
    rows.next();
  }

  void node(ReportRows& rows, CategoryNodeId id, int level) const {
    const CategoryNode& n = tree_.node(id);
    const std::string label = std::string(2 * static_cast<std::size_t>(level - 1), ' ') + tree_.label(id);
    // Anything but a group is a single row. A group gets a heading without sums, then its
    // children, then its total in the column of its own level.
    if (n.kind != CategoryNodeKind::Group) return sums_row(rows, label, sums_[id], level);
    rows.column_label(0, label);
    rows.next();
    for (const CategoryNodeId child : n.children) node(rows, child, level + 1);
    sums_row(rows, std::string(2 * static_cast<std::size_t>(level - 1), ' ') + "TOTAL " + tree_.label(id), sums_[id],
             level);
  }

  const CategoryTree& tree_;
  PeriodBlocks blocks_;
  int depth_;
  std::vector<BlockSums> sums_;
};

}  // namespace

BuildResult build_category_report(const ReportRequest& request, Report& report) {
  const ReportFilter& filter = request.filter;
  const bool skipExcluded = request.options.selectCategories;
  const SubtotalBy by = request.options.categorySubtotal;
  PeriodBlocks blocks{.by = by,
                      .from = filter.from,
                      .through = filter.through,
                      .periods = summed_periods(by, filter.from, filter.through)};
  CategoryTree tree(request.categories, skipExcluded);
  CategoryEntries entries(tree.catalog(), skipExcluded);
  const SelectAction action = [&](EvaluatedTransaction& t) {
    const std::size_t period = blocks.periods.empty() ? 0 : period_index(blocks.periods, t.record.date);
    for (const CategoryEntryPath& entry : entries.of(t)) {
      // This must come before the period sums are touched: it may turn a category into a group and
      // move its sums to a remainder, and the id it returns is the node that received the amount.
      const CategoryNodeId node = tree.add_path(entry.path, entry.amount);
      if (blocks.periods.empty()) continue;
      std::vector<WideAmount>& sums = tree.periodSums(node);
      // Gives a node its zeroed sums on its first amount; later calls find the length right and
      // change nothing.
      sums.resize(blocks.periods.size());
      sums[period] += entry.amount;
    }
    return true;
  };
  switch (select_transactions(request.account, filter, {.memo = true}, action, request.stop)) {
    case SelectionResult::Found: break;
    case SelectionResult::NothingFound: return BuildResult::NothingFound;
    case SelectionResult::Stopped: return BuildResult::Stopped;
  }

  // Built only when the selection is over, since the constructor takes depth and sums from the
  // tree. The blocks are moved away here, so the action above must not run again.
  const CategoryReport layout(tree, std::move(blocks));
  // A first pass without a grid finds the widest amount and the number of rows, both needed to lay
  // the grid out.
  ReportRows counting(nullptr);
  layout.write(counting);
  const int labelWidth = label_column_width(layout.widest_label(), 1);
  const std::vector<int> widths =
      block_widths(layout.blocks(), labelWidth, amount_column_width(counting.widest_amount()));
  ReportGrid& grid = lay_out_report(request, report, widths, counting.rows());
  put_block_headings(grid, layout.blocks(), BlockHeadings::Category);
  ReportRows writing(&grid);
  layout.write(writing);
  return BuildResult::Built;
}

}  // namespace kestril
