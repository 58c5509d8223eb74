/*
 * Tests a transaction against the criteria of a search and builds two common kinds of criteria.
 * The tests are split by what they need: facts_match uses index facts alone, so a caller can rule
 * out a transaction before getting its texts. A criterion that was not given passes.
 */
#include "register/rules/find_criteria.h"

namespace kestril {

namespace {

bool clearedMatches(ClearedCriterion criterion, ClearedStatus status) {
  switch (criterion) {
    case ClearedCriterion::Any: return true;
    case ClearedCriterion::Cleared: return status == ClearedStatus::Cleared;
    case ClearedCriterion::NotCleared: return status == ClearedStatus::NotCleared;
    case ClearedCriterion::Reconciled: return status == ClearedStatus::Reconciled;
    case ClearedCriterion::NotReconciled: return status != ClearedStatus::Reconciled;
  }
  // A value outside the enumeration matches nothing.
  return false;
}

}  // namespace

bool facts_match(const FindCriteria& c, const IndexFacts& facts) {
  if (c.toPrintOnly && transaction_kind_of(facts.flags) != TransactionKind::CheckToPrint) return false;
  if (!clearedMatches(c.cleared, cleared_status_of(facts.flags))) return false;
  if (facts.date < c.dateFrom || facts.date > c.dateTo) return false;
  // Amounts compare with their sign: a range of -50 to -10 takes -20 but not 20.
  return !c.amountGiven || (facts.amount >= c.amountFrom && facts.amount <= c.amountTo);
}

bool payee_and_number_match(const FindCriteria& c, const TransactionTexts& texts) {
  return (!c.payeeGiven || pattern_matches(c.payee, texts.payee)) &&
         (!c.numberGiven || pattern_matches(c.number, texts.number));
}

bool memo_matches(const FindCriteria& c, std::string_view memo) {
  return !c.memoGiven || pattern_matches(c.memo, memo);
}

// The flags are set even for empty texts, whose compiled pattern matches everything.
FindCriteria text_criteria(std::string_view number, std::string_view payee, std::string_view memo) {
  return {.number = compile_pattern(number),
          .payee = compile_pattern(payee),
          .memo = compile_pattern(memo),
          .numberGiven = true,
          .payeeGiven = true,
          .memoGiven = true};
}

// Date 100 with direction -1 gives the range 0 to 100; direction 0 or above gives 100 to 65000.
FindCriteria date_criteria(PackedDate date, int direction) {
  FindCriteria criteria;
  if (direction < 0) {
    criteria.dateTo = date;
  } else {
    criteria.dateFrom = date;
  }
  return criteria;
}

}  // namespace kestril
