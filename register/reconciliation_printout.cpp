/*
 * Prints the reconciliation report as one print job: a summary page, then the cleared and the
 * uncleared transactions. The outer function gets a job begun and the page header built, and ends
 * the job on success and on failure. The printer class in between sets the headings for each part
 * and sends its lines, whose texts and figures come from the report functions. A failed line or
 * read returns false through all the levels, so nothing more is printed after it.
 */
#include "register/reconciliation_printout.h"

#include <array>
#include <string>
#include <vector>

#include "register/reconciliation_report.h"
#include "shell/framework/help_numbers.h"

namespace kestril {

namespace {

class ReportPrinter {
 public:
  explicit ReportPrinter(const ReconciliationPrintout& printout)
      : engine_(printout.engine), account_(printout.account) {}

  // REQUIRES: the job has begun and its page header was built.
  bool print() {
    // These three headings open every part. Two of them are the engine's own lines, taken by
    // address, so the engine must outlive this object.
    headings_ = {&title_, &engine_.account_and_page_line(), &engine_.date_line()};
    std::vector<const std::string*> headings = headings_;
    headings.push_back(&summaryTitle_);
    // The blanks bring the summary's headings to eight lines, the same number as a detail section
    // has.
    for (int i = 0; i < 4; ++i) headings.push_back(&empty_);
    engine_.set_headings(headings);
    for (const std::string& line : reconciliation_summary_lines(reconciliation_figures(account_.index())))
      if (!engine_.print_line(line)) return false;
    // The started page is ended before a section sets its own headings, and the && chain stops at
    // the first part that fails.
    return end_started_page(engine_) && section(DetailSection::Cleared) && section(DetailSection::Uncleared);
  }

 private:
  // The texts go into members, not locals, because the engine holds pointers to them after this
  // method's setup. They are overwritten for the second section once the first one has ended its
  // page.
  bool section(DetailSection section) {
    sectionTitle_ = detail_section_title(section);
    const auto [heading, rule] = detail_column_headings();
    columnHeading_ = heading;
    columnRule_ = rule;
    std::vector<const std::string*> headings = headings_;
    for (const std::string* line :
         std::initializer_list<const std::string*>{&sectionTitle_, &empty_, &empty_, &columnHeading_, &columnRule_})
      headings.push_back(line);
    engine_.set_headings(headings);
    ClearedSum whole;
    // A group without transactions still gets its title and a total of 0 items.
    for (const bool payments : {true, false}) {
      if (!engine_.print_empty_line() || !engine_.print_line(detail_group_title(section, payments)) ||
          !engine_.print_empty_line())
        return false;
      ClearedSum group;
      if (!groupLines(section, payments, group) ||
          !totalLines(detail_total_lines(section, detail_group_name(payments), group, false)) ||
          !engine_.print_empty_line())
        return false;
      whole.count += group.count;
      whole.sum += group.sum;
    }
    return totalLines(detail_total_lines(section, "Transactions", whole, true)) && end_started_page(engine_);
  }

  // Walks the whole index once for each group. The index entry decides whether a transaction is
  // listed, so the record is read from the account just for those that are.
  bool groupLines(DetailSection section, bool payments, ClearedSum& total) {
    const SpeedupIndex& index = account_.index();
    for (std::size_t position = 1; position <= index.entryCount(); ++position) {
      const IndexEntry entry = index.entryAt(position);
      if (!listed_in(section, entry)) continue;
      const ClearedItem item = cleared_item_of(entry);
      if (counts_as_payment(item.amount, item.kind) != payments) continue;
      const std::optional<TransactionRecord> record = account_.readTransaction(position);
      if (!record) {
        engine_.end_job(true);
        return false;
      }
      // Date, amount and status come from the index entry, the texts from the record. The amount
      // printed is thus the one added to the total.
      const ShownTransaction shown{.date = entry.entryDate,
                                   .checkNumber = record->checkNumber,
                                   .payee = record->payee,
                                   .memo = record->memo,
                                   .amount = item.amount,
                                   .status = item.status};
      if (!engine_.print_line(detail_line(shown))) return false;
      ++total.count;
      total.sum += item.amount;
    }
    return true;
  }

  bool totalLines(const std::array<std::string, 2>& lines) {
    return engine_.print_line(lines[0]) && engine_.print_line(lines[1]);
  }

  PrintEngine& engine_;
  OpenAccount& account_;
  // The heading lines the engine keeps pointers to while the job runs.
  std::vector<const std::string*> headings_;
  const std::string title_ = "\t" + std::string(kReconciliationReportTitle) + "\t";
  const std::string summaryTitle_ = "\tReconciliation Summary\t";
  std::string sectionTitle_, columnHeading_, columnRule_;
  // The headings are pointers, so even a blank line needs a string object that lasts.
  const std::string empty_;
};

}  // namespace

bool print_reconciliation_report(const ReconciliationPrintout& printout) {
  PrintEngine& engine = printout.engine;
  for (;;) {
    const int setup = engine.print_to_dialog(false, help::kPrintTo, 0);
    if (setup == kPrintToCancelled) return false;
    // Runs before every attempt to begin a job. A failed begin_job leads back to the dialog, so
    // the user can choose again or leave.
    engine.end_job(true);
    if (engine.begin_job(setup)) break;
  }
  // Must come after begin_job and before the printer runs, which puts the engine's header lines
  // into its headings.
  engine.build_page_header(printout.accountName, printout.today);
  if (!ReportPrinter(printout).print()) {
    engine.end_job(true);
    return false;
  }
  engine.end_job(false);
  return true;
}

}  // namespace kestril
