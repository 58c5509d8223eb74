#pragma once
// What the @Category report would total for an account, computed apart
// from the exporter: the account read through the storage code's own open,
// every transaction sorted into the reports' category tree as the report
// sorts it, and the tree's nodes named as the journal names its accounts.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace kestril::test {

struct ReportTotals {
  // By journal account ("Expenses:Auto:Gas", "Income:Uncategorized"): the
  // balance a journal program gives it, subaccounts included (the
  // category's total, negated: money spent is a debit of the expense).
  std::map<std::string, std::int64_t> byAccount;
  std::int64_t accountBalance = 0;  // cents
  std::size_t transactions = 0;
};

ReportTotals reportTotals(const std::filesystem::path& profile, const std::string& account);

}  // namespace kestril::test
