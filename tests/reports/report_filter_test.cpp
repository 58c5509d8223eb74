// The filter of a report: cleared status, payments or deposits, payee and
// memo patterns (split lines tested one by one), and the categories left
// out of the @Category report.
#include "reports/report_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/padding.h"

namespace kestril {
namespace {

// The defaults describe an uncleared payment of 10.00 without split lines, so a case names just
// the fields it depends on.
struct Candidate {
  Amount amount = -1000;
  ClearedStatus cleared = ClearedStatus::NotCleared;
  const char* payee = "Fresh Market";
  const char* memo = "";
  std::vector<const char*> lines;  // split lines' memos
};

// One filter, one transaction and the expected outcome. memoDecided and included are compared when
// the transaction is expected to pass, so for a rejected one their values have no effect. included
// must not be longer than the candidate's lines, since it is used to index them.
struct FilterCase {
  const char* what;
  ReportOptions options;
  std::vector<std::string> excluded;
  Candidate candidate;
  bool passes;
  bool memoDecided;
  std::vector<bool> included;  // the line marks afterwards
};

// Patterns left out are empty and restrict nothing, so a case tests the one option it sets.
ReportOptions with(WhichAre which, ClearedChoice cleared, const char* payee = "", const char* memo = "") {
  ReportOptions options;
  options.which = which;
  options.cleared = cleared;
  options.payeePattern = payee;
  options.memoPattern = memo;
  return options;
}

ReportOptions memo(const char* pattern) { return with(WhichAre::Either, ClearedChoice::Anything, "", pattern); }

TEST(TransactionPasses, EachOptionOfTheFilter) {
  using enum ClearedStatus;
  using ClearedChoice::Anything, ClearedChoice::NewlyCleared;
  const ReportOptions any = memo("");
  // The status cases show that Cleared takes both * and X, NewlyCleared just *, and NotCleared
  // just blank. In the amount cases zero counts as a deposit. Patterns must cover the whole text
  // unless ".." opens an end, and case and extra blanks are ignored. With split lines each line is
  // judged on its own, also with the memo in front of it: "SUPPLIES @FOOD" takes the first line of
  // a transaction whose memo is "supplies". An excluded category drops its line, but in the memo
  // it drops the whole transaction.
  const FilterCase cases[] = {
      {"anything takes every status", any, {}, {.cleared = Reconciled}, true, true, {}},
      {"cleared takes X", with(WhichAre::Either, ClearedChoice::Cleared), {}, {.cleared = Reconciled}, true, true, {}},
      {"cleared takes *", with(WhichAre::Either, ClearedChoice::Cleared), {}, {.cleared = Cleared}, true, true, {}},
      {"cleared leaves blank",
       with(WhichAre::Either, ClearedChoice::Cleared),
       {},
       {.cleared = ClearedStatus::NotCleared},
       false,
       false,
       {}},
      {"not cleared leaves X",
       with(WhichAre::Either, ClearedChoice::NotCleared),
       {},
       {.cleared = Reconciled},
       false,
       false,
       {}},
      {"not cleared takes blank", with(WhichAre::Either, ClearedChoice::NotCleared), {}, {}, true, true, {}},
      {"newly cleared leaves X", with(WhichAre::Either, NewlyCleared), {}, {.cleared = Reconciled}, false, false, {}},
      {"newly cleared takes *",
       with(WhichAre::Either, NewlyCleared),
       {},
       {.cleared = ClearedStatus::Cleared},
       true,
       true,
       {}},
      {"payments take below zero", with(WhichAre::Payments, Anything), {}, {.amount = -1}, true, true, {}},
      {"payments leave zero", with(WhichAre::Payments, Anything), {}, {.amount = 0}, false, false, {}},
      {"deposits take zero", with(WhichAre::Deposits, Anything), {}, {.amount = 0}, true, true, {}},
      {"deposits leave below zero", with(WhichAre::Deposits, Anything), {}, {.amount = -1}, false, false, {}},
      {"a payee is matched whole", with(WhichAre::Either, Anything, "fresh"), {}, {}, false, false, {}},
      {"a payee run", with(WhichAre::Either, Anything, "..MARK.."), {}, {}, true, true, {}},
      {"a payee with double blanks",
       with(WhichAre::Either, Anything, "fresh market"),
       {},
       {.payee = "  FRESH   market "},
       true,
       true,
       {}},
      {"a negated payee", with(WhichAre::Either, Anything, "~..mark.."), {}, {}, false, false, {}},
      {"a memo that matches", memo("..rent.."), {}, {.memo = "@Rent March"}, true, true, {}},
      {"a negated memo that matches", memo("~..rent.."), {}, {.memo = "@Rent March"}, false, true, {}},
      {"a memo that does not match", memo("..rent.."), {}, {.memo = "@Food"}, false, true, {}},
      {"a negated memo that does not match", memo("~..rent.."), {}, {.memo = "@Food"}, true, true, {}},
      {"only the second split line matches",
       memo("..paint.."),
       {},
       {.memo = "supplies", .lines = {"@Food snacks", "@Home paint"}},
       true,
       false,
       {false, true}},
      {"the negated pattern takes the other lines",
       memo("~..paint.."),
       {},
       {.memo = "supplies", .lines = {"@Food snacks", "@Home paint"}},
       true,
       false,
       {true, false}},
      {"the negated pattern passing every line decides by the memo",
       memo("~..paint.."),
       {},
       {.memo = "supplies", .lines = {"@Food", "@Home"}},
       true,
       true,
       {true, true}},
      {"a line matched with the memo before it",
       memo("SUPPLIES @FOOD"),
       {},
       {.memo = "supplies", .lines = {"@Food", "@Home"}},
       true,
       false,
       {true, false}},
      {"no split line matches",
       memo("..gas.."),
       {},
       {.memo = "supplies", .lines = {"@Food", "@Home"}},
       false,
       false,
       {false, false}},
      {"a left-out category in the memo", any, {"Gas"}, {.memo = "@Auto @Gas fill"}, false, false, {}},
      {"a left-out category in a line",
       any,
       {"Gas"},
       {.memo = "trip", .lines = {"@Auto", "@Gas"}},
       true,
       true,
       {true, false}},
      {"every line left out", any, {"Gas", "Auto"}, {.memo = "trip", .lines = {"@Auto", "@Gas"}}, false, false, {}},
      {"a left-out memo leaves a split out",
       any,
       {"Trip"},
       {.memo = "@Trip", .lines = {"@Auto", "@Gas"}},
       false,
       false,
       {}},
  };
  for (const FilterCase& c : cases) {
    // Excluded categories are passed separately from the options, so a case can combine them with
    // an otherwise open filter.
    const ReportFilter filter = make_report_filter(c.options, c.excluded);
    // The fields are padded as in a stored record, so the patterns have to cope with trailing
    // blanks, and the status is carried in the flags.
    ReportTransaction t{.amount = c.candidate.amount,
                        .flags = static_cast<TransactionFlags>(c.candidate.cleared),
                        .payee = blank_padded(c.candidate.payee, 40),
                        .memo = blank_padded(c.candidate.memo, 31)};
    std::vector<ReportLine> lines;
    for (const char* line : c.candidate.lines)
      lines.push_back({.line = {.amount = -500, .memo = blank_padded(line, 31)}});
    // Besides returning the outcome, the call sets the included mark in each line, which is why
    // lines is not const and is rebuilt for each case.
    const FilterOutcome outcome = transaction_passes(filter, t, lines);
    EXPECT_EQ(outcome.passes, c.passes) << c.what;
    // How the memo was decided matters for a transaction that passes. For example, "~..paint.."
    // passes both "@Food" and "@Home", so the memo decides, but with "@Home paint" as the second
    // line the choice falls to the lines.
    if (outcome.passes) {
      EXPECT_EQ(outcome.memoDecided, c.memoDecided) << c.what;
    }
    // An empty list of marks checks nothing, so cases without split lines need no entry.
    for (std::size_t i = 0; i < c.included.size() && c.passes; ++i)
      EXPECT_EQ(lines[i].included, c.included[i]) << c.what << ", line " << i + 1;
  }
}

// Every wildcard the match routine knows, in one pattern.
TEST(TransactionPasses, APatternOfEveryWildcard) {
  // The blanks around the pattern are dropped. What remains asks for any run, an r, one free
  // character, nt, any run, a blank and a real question mark, which the backslash keeps from being
  // a wildcard.
  const ReportFilter filter = make_report_filter(memo("  ..r?nt.. \\?  "));
  const auto passes = [&](const char* text) {
    const ReportTransaction t{.amount = -1, .flags = 1, .payee = std::string(40, ' '), .memo = blank_padded(text, 31)};
    // Without split lines the memo alone is tested; the payee is blank, but no payee pattern is
    // set.
    return transaction_passes(filter, t, {}).passes;
  };
  EXPECT_TRUE(passes("march rent ?"));
  // ".." may stand for nothing, here at both places, and "?" takes the A.
  EXPECT_TRUE(passes("RANT ?"));
  // The blank and the question mark at the end are missing.
  EXPECT_FALSE(passes("rent"));
  // Nothing stands between r and t for "?" and the n to match.
  EXPECT_FALSE(passes("rt ?"));
  // The backslash makes the tilde a plain character; without it the pattern would be a negated
  // ".." and reject the payee.
  const ReportFilter literal = make_report_filter(with(WhichAre::Either, ClearedChoice::Anything, "\\~.."));
  const ReportTransaction tilde{
      .amount = -1, .flags = 1, .payee = blank_padded("~tilde", 40), .memo = std::string(31, ' ')};
  EXPECT_TRUE(transaction_passes(literal, tilde, {}).passes);
}

// field is a full memo of 31 characters, since several cases depend on where it ends.
struct TextCase {
  const char* name;
  std::string field;
  bool found;
};

TEST(CategoryInText, FindsTheNameAfterAnAtSign) {
  const std::string rentAtEnd = std::string(26, ' ') + "@Rent";
  // The name must follow an "@" directly and be a whole word, so "@Rental" does not count as Rent,
  // while the end of the field closes a name as well as a blank does. In "@@Rent" the first "@"
  // leads nowhere and the search goes on to the second.
  const TextCase cases[] = {
      {"Rent", rentAtEnd, true},  // the last five places
      {"rent", blank_padded("pay @RENT now", 31), true},
      {"Rent", blank_padded("@Rental car", 31), false},
      {"Rent", std::string(27, ' ') + "@Ren", false},  // would run past the end
      {"Rent", blank_padded("rent", 31), false},
      {"Gas", blank_padded("@Auto @Gas", 31), true},
      {"A", std::string(30, ' ') + "@", false},  // an "@" in the last place is not followed
      {"Rent", blank_padded("@@Rent", 31), true},
  };
  for (const TextCase& c : cases) EXPECT_EQ(category_in_text(c.name, c.field), c.found) << c.name << " in " << c.field;
}

TEST(ReportFilter, OnlyTheUnrestrictedReportSumsTheWholeAccount) {
  EXPECT_FALSE(make_report_filter(ReportOptions{}).restricted());
  EXPECT_TRUE(make_report_filter(with(WhichAre::Payments, ClearedChoice::Anything)).restricted());
  EXPECT_TRUE(make_report_filter(with(WhichAre::Either, ClearedChoice::NotCleared)).restricted());
  EXPECT_TRUE(make_report_filter(with(WhichAre::Either, ClearedChoice::Anything, "a")).restricted());
  EXPECT_TRUE(make_report_filter(memo("..x..")).restricted());
  // A pattern of dots between blanks matches any memo, so it leaves the filter unrestricted just
  // as an empty one does.
  EXPECT_FALSE(make_report_filter(memo("  ....  ")).restricted());
}

}  // namespace
}  // namespace kestril
