/*
 * Runs search over a small register held in memory and checks where it ends and how much it had to
 * read. Transactions supplies index facts, texts and split memos and counts the text reads; Watch
 * counts how often it is asked to go on and collects unreadable positions. Positions count from 1,
 * and a start one past the last stands for the new transaction. A search begins beside its start,
 * wraps round the ends unless told to stop there, and comes to the start itself last.
 */
#include "register/rules/transaction_search.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/padding.h"

namespace kestril {
namespace {

// Texts are kept unpadded here; Transactions pads them when they are read. A non-empty splits
// marks the transaction as a split one.
struct Stored {
  std::string number;
  std::string payee;
  std::string memo;
  Amount amount = 0;
  PackedDate date = make_packed_date(2026, 3, 1);
  ClearedStatus cleared = ClearedStatus::NotCleared;
  std::vector<std::string> splits = {};
  bool unreadable = false;
};

// An account of transactions held in memory, counting what the search reads.
class Transactions : public SearchSource {
 public:
  explicit Transactions(std::vector<Stored> stored) : stored_(std::move(stored)) {}
  std::size_t count() const override { return stored_.size(); }
  // The kind is derived from the amount and number, so the payment numbered ***** counts as a
  // check to print without a field for it.
  IndexFacts facts(std::size_t position) const override {
    const Stored& t = at(position);
    TransactionFlags flags = with_cleared_status(0, t.cleared);
    flags = with_transaction_kind(flags, derive_transaction_kind(t.amount, t.number));
    if (!t.splits.empty()) flags |= kSplitFlag;
    return {.amount = t.amount, .date = t.date, .flags = flags};
  }
  // The padded strings are kept in padded_ and not in locals, so they outlast the call; the next
  // successful read replaces them. Failed reads are counted too.
  std::optional<TransactionTexts> texts(std::size_t position, int) override {
    ++textReads;
    const Stored& t = at(position);
    if (t.unreadable) return std::nullopt;
    padded_ = {blank_padded(t.number, 5), blank_padded(t.payee, 40), blank_padded(t.memo, 31)};
    return TransactionTexts{padded_[0], padded_[1], padded_[2]};
  }
  std::optional<std::vector<std::string>> splitMemos(std::size_t position) override { return at(position).splits; }

  int textReads = 0;

 private:
  // Turns a position from 1 into an index from 0. Position 0 wraps round to a huge index, so at()
  // throws for it as it does past the end.
  const Stored& at(std::size_t position) const { return stored_.at(position - 1); }
  std::vector<Stored> stored_;
  std::vector<std::string> padded_;
};

class Watch : public SearchWatch {
 public:
  // Counts first, then compares: with stopAfter at 3 the third call returns false.
  bool goOn() override { return ++calls < stopAfter; }
  void unreadable(std::size_t position) override { failed.push_back(position); }
  int calls = 0;
  int stopAfter = 1 << 30;
  std::vector<std::size_t> failed;
};

// The entries are in date order, which the date cases count on. Positions 1 to 3 share the default
// date of March 1.
const std::vector<Stored> kRegister = {
    {"101", "Apartment Rent", "@Housing", -90000},
    {"", "RENTAL CAR", "weekend @Auto", -12000},
    {"102", "Mr.  Smith", "", -5000},
    {"", "Salary", "@Income", 250000, make_packed_date(2026, 3, 15), ClearedStatus::Cleared},
    {"103", "Grocer", "", -6000, make_packed_date(2026, 3, 20), ClearedStatus::NotCleared, {"@Food", "@Gas"}},
    {"*****", "Town Water", "", -5000, make_packed_date(2026, 4, 1), ClearedStatus::NotCleared},
    {"104", "Smith", "@Gifts", -5000, make_packed_date(2026, 4, 2), ClearedStatus::Reconciled},
};

struct FindCase {
  const char* name;
  FindCriteria criteria;
  std::size_t start;
  int direction;
  std::size_t found;  // 0: no match
  bool inSplit = false;
};

// Two dots stand for any text, ~ negates, and case doesn't matter. Without dots the whole text
// must match: smith passes over position 3 and finds 7. @gas finds 5 through a split memo, since
// the transaction's own memo is empty. 10? from 3 passes the empty number at 4 and finds 103 at 5.
TEST(Search, PatternsAgainstPayeesAndMemos) {
  const FindCase cases[] = {
      {"every field empty finds the next one", text_criteria("", "", ""), 2, +1, 3},
      {"and backward the previous one", text_criteria("", "", ""), 2, -1, 1},
      {"..rent.. finds Apartment Rent", text_criteria("", "..rent..", ""), 7, +1, 1},
      {"and then RENTAL CAR", text_criteria("", "..rent..", ""), 1, +1, 2},
      {"rent finds neither", text_criteria("", "rent", ""), 1, +1, 0},
      {"a negated pattern", text_criteria("", "~..rent..", ""), 1, +1, 3},
      {"two blanks are one", text_criteria("", "Mr.  Smith", ""), 1, +1, 3},
      {"SMITH is Smith exactly", text_criteria("", "smith", ""), 1, +1, 7},
      {"number patterns", text_criteria("10?", "", ""), 3, +1, 5},
      {"a check to print", text_criteria("\\?", "", ""), 1, +1, 0},
      {"memo of a split line", text_criteria("", "", "@gas"), 1, +1, 5, true},
      {"a memo of its own", text_criteria("", "", "..@.."), 5, +1, 7},
      {"all texts must match", text_criteria("104", "..rent..", ""), 1, +1, 0},
  };
  for (const FindCase& c : cases) {
    Transactions source(kRegister);
    Watch watch;
    const SearchResult result = search(c.criteria, c.start, c.direction, source, watch);
    if (c.found == 0) {
      EXPECT_EQ(result.end, SearchResult::End::NoMatch) << c.name;
    } else {
      EXPECT_EQ(result.end, SearchResult::End::Found) << c.name;
      EXPECT_EQ(result.position, c.found) << c.name;
      EXPECT_EQ(result.inSplitLine, c.inSplit) << c.name;
    }
  }
}

TEST(Search, AmountsClearedMarksAndChecksToPrintComeFromTheIndexAlone) {
  // Amounts are compared with their sign, so 5000 doesn't find the payments of -5000.
  FindCriteria deposit{.amountFrom = 5000, .amountTo = 5000, .amountGiven = true};
  FindCriteria payment{.amountFrom = -5000, .amountTo = -5000, .amountGiven = true};
  FindCriteria reconciled{.cleared = ClearedCriterion::Reconciled};
  FindCriteria notReconciled{.cleared = ClearedCriterion::NotReconciled};
  FindCriteria cleared{.cleared = ClearedCriterion::Cleared};
  FindCriteria toPrint{.toPrintOnly = true};
  const FindCase cases[] = {
      {"50.00 as a deposit is no payment", deposit, 1, +1, 0},
      {"50.00 as a payment", payment, 1, +1, 3},
      {"the next payment of 50.00", payment, 3, +1, 6},
      {"reconciled", reconciled, 1, +1, 7},
      {"not reconciled, backward", notReconciled, 7, -1, 6},
      {"cleared", cleared, 1, +1, 4},
      {"to print", toPrint, 1, +1, 6},
  };
  for (const FindCase& c : cases) {
    Transactions source(kRegister);
    Watch watch;
    const SearchResult result = search(c.criteria, c.start, c.direction, source, watch);
    EXPECT_EQ(result.end, c.found ? SearchResult::End::Found : SearchResult::End::NoMatch) << c.name;
    if (c.found) {
      EXPECT_EQ(result.position, c.found) << c.name;
    }
    // The index facts settle these criteria, so no texts are read, not even for the transaction
    // found.
    EXPECT_EQ(source.textReads, 0) << c.name;
  }
}

TEST(Search, WrapsAroundTheEndsAndLooksAtTheStartLast) {
  // Positions 3 and 7 match, so each case shows which is reached first. Forward from 7 the search
  // goes through 1 and 2 to 3.
  const FindCriteria smith = text_criteria("", "..smith..", "");
  const struct {
    std::size_t start;
    int direction;
    std::size_t found;
  } cases[] = {
      {7, +1, 3},  // past the end to the top
      {3, -1, 7},  // past the top to the end
      {8, +1, 3},  // the new transaction: forward from the first
      {8, -1, 7},  // and backward from the last
      {3, +1, 7}, {7, -1, 3},
  };
  for (const auto& c : cases) {
    Transactions source(kRegister);
    Watch watch;
    const SearchResult result = search(smith, c.start, c.direction, source, watch);
    EXPECT_EQ(result.position, c.found) << "from " << c.start << " by " << c.direction;
  }
  // With one match only, it is the start itself, found after all the others.
  Transactions source(kRegister);
  Watch watch;
  const SearchResult self = search(text_criteria("", "salary", ""), 4, +1, source, watch);
  EXPECT_EQ(self.position, 4u);
  // The order is 5, 6, 7, 1, 2, 3, 4, with one read for each.
  EXPECT_EQ(source.textReads, 7);
}

// The direction goes into the criteria as well as the search: backward accepts the date or
// earlier, forward the date or later. Back from 7 to March 16, the search passes April 1 and March
// 20 and stops at 4, March 15.
TEST(Search, GoingToADateStopsAtTheEnds) {
  struct {
    PackedDate date;
    std::size_t start;
    int direction;
    std::size_t found;
  } cases[] = {
      {make_packed_date(2026, 3, 16), 7, -1, 4},  // the nearest dated that day or earlier
      {make_packed_date(2026, 3, 16), 1, +1, 5},  // the first dated that day or later
      {make_packed_date(2026, 2, 1), 7, -1, 0},   // before the first: runs off the beginning
      {make_packed_date(2026, 5, 1), 1, +1, 0},   // after the last: runs off the end
      {make_packed_date(2026, 5, 1), 8, +1, 0},
  };
  for (const auto& c : cases) {
    Transactions source(kRegister);
    Watch watch;
    const SearchResult result =
        search(date_criteria(c.date, c.direction), c.start, c.direction, source, watch, SearchReach::StopAtEnd);
    EXPECT_EQ(result.end, c.found ? SearchResult::End::Found : SearchResult::End::NoMatch) << c.start;
    if (c.found) {
      EXPECT_EQ(result.position, c.found);
    }
  }
}

TEST(Search, AnUnreadableTransactionIsToldAndPassedOver) {
  std::vector<Stored> stored = kRegister;
  // Index 1 is position 2. The search passes it, finds no match in 3 to 7, wraps round and ends at
  // its start, Apartment Rent.
  stored[1].unreadable = true;
  Transactions source(stored);
  Watch watch;
  const SearchResult result = search(text_criteria("", "..rent..", ""), 1, +1, source, watch);
  EXPECT_EQ(result.position, 1u);  // RENTAL CAR is passed over
  EXPECT_EQ(watch.failed, std::vector<std::size_t>{2});
}

TEST(Search, TheWatchIsAskedEveryTenthTransactionAndMayStopIt) {
  std::vector<Stored> many(95, Stored{"", "Shop", "", -100});
  Transactions source(many);
  Watch watch;
  EXPECT_EQ(search(text_criteria("", "nothing", ""), 1, +1, source, watch).end, SearchResult::End::NoMatch);
  // Asked after 10, 20 and so on up to 90; the last five don't fill another ten.
  EXPECT_EQ(watch.calls, 9);
  Watch stopping;
  stopping.stopAfter = 3;
  // A source of its own, so textReads starts at 0. The third call ends the search after 3 x 10 =
  // 30 reads.
  Transactions again(many);
  EXPECT_EQ(search(text_criteria("", "nothing", ""), 1, +1, again, stopping).end, SearchResult::End::Stopped);
  EXPECT_EQ(again.textReads, 30);
}

// With a count of 0, a start of 1 is already the place of the new transaction, and wrapping round
// finds nothing either.
TEST(Search, AnEmptyRegisterHasNothingToFind) {
  Transactions source({});
  Watch watch;
  EXPECT_EQ(search(text_criteria("", "", ""), 1, +1, source, watch).end, SearchResult::End::NoMatch);
}

}  // namespace
}  // namespace kestril
