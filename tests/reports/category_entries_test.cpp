#include "reports/category_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestril {
namespace {

const CategoryCatalog& catalog() {
  static const CategoryCatalog kCatalog({{.name = "Auto"}, {.name = "Gas"}, {.reportFlag = true, .name = "Hidden"}});
  return kCatalog;
}

// A transaction with `memo` and split lines of these memos, its memo
// deciding or not.
EvaluatedTransaction transaction(std::string memo, const std::vector<std::string>& lines, bool memoDecided) {
  EvaluatedTransaction t;
  t.record.amount = -100;
  t.record.memo = std::move(memo);
  for (const std::string& line : lines) t.lineStore.push_back({.line = {.amount = -10, .memo = line}});
  t.lines = t.lineStore;
  t.outcome = {.passes = true, .memoDecided = memoDecided};
  return t;
}

// Each entry as its path's names joined by "/", "-" for none.
std::vector<std::string> paths(const std::vector<CategoryEntryPath>& entries) {
  std::vector<std::string> shown;
  for (const CategoryEntryPath& entry : entries) {
    std::string text;
    for (const std::size_t category : entry.path) text += (text.empty() ? "" : "/") + catalog().at(category).name;
    shown.push_back(text.empty() ? "-" : text);
  }
  return shown;
}

// The paths are those of the memo's text followed by the line's, as the
// @Category report's texts read: each memo parsed once, and joined.
TEST(CategoryEntries, PathsOfTheMemoFollowedByTheLines) {
  struct Case {
    const char* name;
    std::string memo;
    std::vector<std::string> lines;
    bool memoDecided;
    bool skipExcluded;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"whole, two levels", "@auto   @GAS", {}, true, false, {"Auto/Gas"}},
      {"memo then each line", "@Auto  ", {"@Gas  ", "tip"}, true, false, {"Auto/Gas", "Auto"}},
      {"a memo without categories", "trip", {"@Gas", "@Auto @Gas"}, true, false, {"Gas", "Auto/Gas"}},
      {"an unknown word ends the memo's path", "@Nope", {"@Gas"}, true, false, {"-"}},
      {"an unknown word after a category", "@Auto @Nope", {"@Gas"}, true, false, {"Auto"}},
      {"a memo that did not decide", "@Auto", {"@Gas", "tip"}, false, false, {"Gas", "-"}},
      {"no line names a category", "@Auto", {"tip", "rest"}, true, false, {"Auto"}},
      {"an excluded category counted", "@Hidden", {"@Gas"}, true, false, {"Hidden/Gas"}},
      {"an excluded category ends the path", "@Hidden", {"@Gas"}, true, true, {"-"}},
  };
  for (const Case& c : cases) {
    CategoryEntries entries(catalog(), c.skipExcluded);
    // Twice: the second time from what the first one learned.
    for (int pass = 0; pass < 2; ++pass) {
      const EvaluatedTransaction t = transaction(c.memo, c.lines, c.memoDecided);
      EXPECT_EQ(paths(entries.of(t)), c.expected) << c.name << ", pass " << pass;
    }
  }
}

}  // namespace
}  // namespace kestril
