/*
 * Runs one export through a format's writer, in the order survey (if the writer asks for it),
 * begin, write, end; a surveying format therefore goes through the date range twice.
 */
#include "tools/export/account_export.h"

#include <memory>

#include "tools/export/exported_transactions.h"

namespace kestril {

bool exportAccount(ReadOnlyAccount& account, const ExportRequest& request, std::ostream& out,
                   const ExportProgress& progress) {
  ExportedTransactions transactions(account, request.from, request.to);
  const std::unique_ptr<ExportWriter> writer = request.format.make(out, account.categories());
  if (writer->surveysFirst() && !transactions.forEach([&](const ExportedTransaction& t) { writer->survey(t); }))
    return false;
  writer->begin(
      {.accountName = request.accountName, .from = request.from, .balanceBefore = transactions.balanceBefore()});
  const auto written = [&](std::size_t done) {
    if (progress) progress(done, transactions.count());
  };
  // On failure, end() is not called and `out` keeps what was written so far.
  if (!transactions.forEach([&](const ExportedTransaction& t) { writer->write(t); }, written)) return false;
  writer->end();
  return true;
}

}  // namespace kestril
