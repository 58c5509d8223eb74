/*
 * Picks the form of the transaction report and hands the totals-only flag on; each subtotal choice
 * but payee and category, None included, goes by time.
 */
#include "reports/transaction_forms.h"

namespace kestril {

BuildResult build_transaction_report(const ReportRequest& request, Report& report) {
  const bool summary = request.options.totalsOnly;
  switch (request.options.transactionSubtotal) {
    case SubtotalBy::Payee: return build_payee_form(request, report, summary);
    case SubtotalBy::Category: return build_category_form(request, report, summary);
    default: return build_time_form(request, report, summary);
  }
}

}  // namespace kestril
