/*
 * Walks the register from a starting position in either direction and returns the first
 * transaction that meets the criteria. Each position is tested on its index facts first, and its
 * texts and split memos are read only when those leave the answer open. Unreadable transactions
 * are reported to the watch and passed over.
 */
#include "register/rules/transaction_search.h"

namespace kestril {

namespace {

constexpr std::size_t kWatchInterval = 10;

// The memo matches in the transaction's own memo or in a split line's.
std::optional<SearchResult> matchAt(const FindCriteria& criteria, std::size_t position, SearchSource& source,
                                    SearchWatch& watch, int direction) {
  const IndexFacts facts = source.facts(position);
  if (!facts_match(criteria, facts)) return std::nullopt;
  const SearchResult found{.end = SearchResult::End::Found, .position = position};
  if (!criteria.anyText()) return found;
  const std::optional<TransactionTexts> texts = source.texts(position, direction);
  if (!texts) {
    watch.unreadable(position);
    return std::nullopt;
  }
  if (!payee_and_number_match(criteria, *texts)) return std::nullopt;
  if (memo_matches(criteria, texts->memo)) return found;
  // Only a transaction flagged as split has further memos to try. splitMemos() relies on the
  // texts() call above for this position.
  if ((facts.flags & kSplitFlag) == 0) return std::nullopt;
  const std::optional<std::vector<std::string>> memos = source.splitMemos(position);
  if (!memos) {
    watch.unreadable(position);
    return std::nullopt;
  }
  for (const std::string& memo : *memos)
    if (memo_matches(criteria, memo))
      return SearchResult{.end = SearchResult::End::Found, .position = position, .inSplitLine = true};
  return std::nullopt;
}

}  // namespace

SearchResult search(const FindCriteria& criteria, std::size_t start, int direction, SearchSource& source,
                    SearchWatch& watch, SearchReach reach) {
  const std::size_t count = source.count();
  // A start outside the register becomes count + 1, so a wrapping search begins at 1 going forward
  // and at count going backward.
  std::size_t position = start >= 1 && start <= count ? start : count + 1;
  // The start itself comes last: from 3 of 5, a wrapping forward search visits 4, 5, 1, 2, 3.
  for (std::size_t examined = 1; examined <= count; ++examined) {
    const bool atEnd = direction > 0 ? position >= count : position <= 1;
    if (atEnd && reach == SearchReach::StopAtEnd) break;
    if (direction > 0) {
      position = atEnd ? 1 : position + 1;
    } else {
      position = atEnd ? count : position - 1;
    }
    if (std::optional<SearchResult> found = matchAt(criteria, position, source, watch, direction)) return *found;
    if (examined % kWatchInterval == 0 && !watch.goOn()) return {.end = SearchResult::End::Stopped};
  }
  return {};
}

}  // namespace kestril
