#pragma once
// The filter of a report, derived from its options when it starts: which
// transactions (and which lines of a split transaction) it takes.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/packed_date.h"
#include "register/rules/find_pattern.h"
#include "reports/report_account.h"
#include "reports/report_options.h"

namespace kestril {

struct ReportFilter {
  PackedDate from = 0;
  PackedDate through = 0;
  WhichAre which = WhichAre::Either;
  CompiledPattern payee;
  CompiledPattern memo;
  // Indexed by ClearedStatus: "*" (0), blank (1), "X" (2).
  std::array<bool, 3> includeStatus{true, true, true};
  // The names of the @Categories left out (the @Category report with
  // "Select @Categories to include" on); empty otherwise.
  std::vector<std::string> excludedCategories;

  // Only an unrestricted report sums the whole account: Either, no
  // pattern and any cleared status.
  [[nodiscard]] bool restricted() const;
};

[[nodiscard]] ReportFilter make_report_filter(const ReportOptions& options, std::vector<std::string> excluded = {});

struct FilterOutcome {
  bool passes = false;
  // The transaction counts whole: it is not split, its memo matched, or
  // the pattern is negated and every line passed. Otherwise its included
  // lines count one by one.
  bool memoDecided = false;
};

// Tests one transaction (its dates are the selection pass's business).
// `lines` are the transaction's split lines when the memo is tested (its
// record then read), and empty otherwise; the lines that do not pass lose
// their mark.
[[nodiscard]] FilterOutcome transaction_passes(const ReportFilter& filter, const ReportTransaction& transaction,
                                               std::span<ReportLine> lines);

// True when the fixed field `field` names the category `name` after one of
// its "@": letters compared without regard to case, the name followed by
// a blank or ending exactly at the end of the field.
[[nodiscard]] bool category_in_text(std::string_view name, std::string_view field);

}  // namespace kestril
