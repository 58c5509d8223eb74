// The transaction report by payee (subtotal 7): one group per payee as the
// patterns see it (upper case, single blanks), income groups first, each
// with its items (in the detail form) and its total.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "reports/report_build.h"
#include "reports/text_table.h"
#include "reports/transaction_columns.h"
#include "reports/transaction_forms.h"

namespace kestril {

namespace {

struct PayeeGroup {
  std::int64_t total = 0;
  std::vector<ReportItem> items;  // in the order met; sorted into register order before writing
};

// Ordered by the normalized payee, comparing character codes.
using PayeeGroups = std::map<std::string, PayeeGroup, std::less<>>;

void write_groups(ReportRows& rows, const TransactionColumns& columns, const PayeeGroups& groups) {
  const int offset = columns.label_offset();
  const std::size_t column = columns.last_amount();
  std::int64_t overall = 0;
  for (const bool income : {true, false}) {
    std::int64_t section = 0;
    bool any = false;
    for (const auto& [payee, group] : groups) {
      if ((group.total >= 0) != income) continue;
      if (!any) {
        rows.next();
        rows.label(offset, income ? "INCOME" : "EXPENSES");
        rows.next();
        any = true;
      }
      rows.next();
      if (!columns.summary) {
        for (const ReportItem& item : group.items) {
          detail_row(rows, columns, item, column);
          rows.next();
        }
        rows.fill(column, '-', CellAlign::Left);
        rows.next();
      }
      rows.label(offset + 2, "TOTAL " + payee);
      rows.sum(column, group.total, CellAlign::Right);
      rows.next();
      section += group.total;
    }
    if (!any) continue;
    rows.fill(column, '-', CellAlign::Left);
    rows.next();
    rows.label(offset, income ? "TOTAL INCOME" : "TOTAL EXPENSES");
    rows.sum(column, section, CellAlign::Right);
    rows.next();
    overall += section;
  }
  rows.next();
  rows.fill(column, '=', CellAlign::Left);
  rows.next();
  rows.label(offset, "OVERALL TOTAL");
  rows.sum(column, overall, CellAlign::Right);
  rows.next();
}

}  // namespace

BuildResult build_payee_form(const ReportRequest& request, Report& report, bool summary) {
  PayeeGroups groups;
  // The group of each payee as stored: the same few payees come again and again.
  TextTable<PayeeGroup*> groupOf;
  const SelectAction action = [&](EvaluatedTransaction& t) {
    PayeeGroup& group =
        *groupOf.of(t.record.payee, [&](std::string_view stored) { return &groups[normalize_field_text(stored)]; });
    const auto add = [&](const ReportItem& item) {
      group.total += item.amount;
      if (!summary) group.items.push_back(item);
    };
    if (t.outcome.memoDecided) {
      add(whole_item(t));
      return true;
    }
    for (const ReportLine& line : t.lines)
      if (line.included) add(line_item(t, line));
    return true;
  };
  switch (select_transactions(request.account, request.filter, {.payee = true}, action, request.stop)) {
    case SelectionResult::Found: break;
    case SelectionResult::NothingFound: return BuildResult::NothingFound;
    case SelectionResult::Stopped: return BuildResult::Stopped;
  }
  // The pass walked the register backwards; a transaction's lines stay in chain order.
  for (auto& [name, group] : groups)
    std::stable_sort(group.items.begin(), group.items.end(),
                     [](const ReportItem& a, const ReportItem& b) { return a.position < b.position; });

  TransactionColumns columns{.summary = summary,
                             .dateWidth = date_column_width(request.filter.from, request.filter.through)};
  ReportRows counting(nullptr);
  write_groups(counting, columns, groups);
  columns.amountWidth = amount_column_width(counting.widest_amount());
  ReportGrid& grid = lay_out_report(request, report, columns.widths(), counting.rows());
  put_transaction_headings(grid, columns);
  ReportRows writing(&grid);
  write_groups(writing, columns, groups);
  return BuildResult::Built;
}

}  // namespace kestril
