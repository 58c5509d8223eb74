#pragma once
// The search of Find, Find Next and Previous, Go to Date and the screens
// that will search the same way: it steps through a set of transactions
// in one direction, testing each against the criteria, and wraps around at
// the ends so that every transaction is looked at once, the one it starts
// from last. The index facts are tested first; the texts are read only
// when a text criterion must be tested.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "register/rules/find_criteria.h"

namespace kestril {

// The transactions a search looks at, by position 1 .. count().
class SearchSource {
 public:
  virtual ~SearchSource() = default;
  [[nodiscard]] virtual std::size_t count() const = 0;
  [[nodiscard]] virtual IndexFacts facts(std::size_t position) const = 0;
  // The stored texts of the transaction, valid until the next call; none
  // when it cannot be read. `direction` is the way the search goes, so
  // that a source may read ahead.
  [[nodiscard]] virtual std::optional<TransactionTexts> texts(std::size_t position, int direction) = 0;
  // The memos of its split lines (none for a transaction that is not
  // split); nothing when they cannot be read.
  [[nodiscard]] virtual std::optional<std::vector<std::string>> splitMemos(std::size_t position) = 0;
};

// What the search tells while it runs.
class SearchWatch {
 public:
  virtual ~SearchWatch() = default;
  // Called after every tenth transaction looked at; false stops the search.
  [[nodiscard]] virtual bool goOn() = 0;
  // A transaction or its split lines could not be read; the search goes on.
  virtual void unreadable(std::size_t position) = 0;
};

struct SearchResult {
  enum class End : std::uint8_t { Found, NoMatch, Stopped };
  End end = End::NoMatch;
  std::size_t position = 0;  // of the match
  bool inSplitLine = false;  // the memo matched only in a split line
};

enum class SearchReach : std::uint8_t {
  WrapAround,  // on from the other end, back to the start
  StopAtEnd,   // no match once the search runs off the end
};

// Searches from `start` in `direction` (+1 or -1): the positions after
// (or before) it up to the end and, wrapping around, from the other end
// back to `start`, which is looked at last. A start outside 1 .. count()
// (the new transaction) counts as count() + 1: forward the search begins
// with position 1, backward with count().
[[nodiscard]] SearchResult search(const FindCriteria& criteria, std::size_t start, int direction, SearchSource& source,
                                  SearchWatch& watch, SearchReach reach = SearchReach::WrapAround);

}  // namespace kestril
