#pragma once
// What Find looks for: a set of criteria on the facts a transaction's index
// entry holds (date, amount, cleared status and kind) and on its texts
// (number, payee, memo, and the memos of its split lines).
#include <cstdint>
#include <span>
#include <string_view>

#include "common/amount.h"
#include "common/packed_date.h"
#include "common/transaction_flags.h"
#include "register/rules/find_pattern.h"

namespace kestril {

// The widest date range: every date.
inline constexpr PackedDate kFirstFindDate = 0;
inline constexpr PackedDate kLastFindDate = 65000;

enum class ClearedCriterion : std::uint8_t {
  Any = 0,
  Cleared = 1,        // "*" exactly
  NotCleared = 2,     // blank exactly
  Reconciled = 3,     // "X" exactly
  NotReconciled = 4,  // anything but "X"
};

struct FindCriteria {
  PackedDate dateFrom = kFirstFindDate;  // inclusive
  PackedDate dateTo = kLastFindDate;
  CompiledPattern number;  // each tested only while its flag is set
  CompiledPattern payee;
  CompiledPattern memo;
  bool numberGiven = false;
  bool payeeGiven = false;
  bool memoGiven = false;
  Amount amountFrom = 0;  // signed, inclusive
  Amount amountTo = 0;
  bool amountGiven = false;
  ClearedCriterion cleared = ClearedCriterion::Any;
  bool toPrintOnly = false;  // only checks to print take part

  [[nodiscard]] bool anyText() const { return numberGiven || payeeGiven || memoGiven; }
};

// What the index holds of a transaction: enough for every test but the texts.
struct IndexFacts {
  Amount amount = 0;
  PackedDate date = 0;
  TransactionFlags flags = 0;
};

// A transaction's texts as stored (blank padded).
struct TransactionTexts {
  std::string_view number;
  std::string_view payee;
  std::string_view memo;
};

// The to-print, cleared, date and amount tests, in that order.
[[nodiscard]] bool facts_match(const FindCriteria& criteria, const IndexFacts& facts);

// The text tests: the payee and the number must match, and the memo, or
// for a split transaction the memo of one of its split lines.
[[nodiscard]] bool payee_and_number_match(const FindCriteria& criteria, const TransactionTexts& texts);
[[nodiscard]] bool memo_matches(const FindCriteria& criteria, std::string_view memo);

// Criteria on the three texts only, each compiled (an empty text matches
// anything), as Find builds them from its fields.
[[nodiscard]] FindCriteria text_criteria(std::string_view number, std::string_view payee, std::string_view memo);

// A search for the transactions dated `date` or earlier (direction -1) or
// `date` or later (+1), as Go to Date makes it.
[[nodiscard]] FindCriteria date_criteria(PackedDate date, int direction);

}  // namespace kestril
