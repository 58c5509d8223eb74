// The search over an account's register: what it finds is what reading
// every transaction through the storage finds, whatever the cache holds,
// and a record that disagrees with the index is the storage's fatal error.
#include "register/rules/register_search_source.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/padding.h"
#include "shell/framework/internal_error.h"
#include "tests/support/plain_list_store.h"
#include "tests/support/test_support.h"
#include "tools/account_maker.h"

namespace kestril::test {
namespace {

constexpr const char* kBase = "C:\\KESTRIL\\HOME";

// Lets each search run to its end and collects the positions reported as unreadable, so a test can
// require that there were none.
class Watch : public SearchWatch {
 public:
  bool goOn() override { return true; }
  void unreadable(std::size_t position) override { failed.push_back(position); }
  std::vector<std::size_t> failed;
};

// Builds an account of 1500 transactions on a temporary drive. The tests run the register's search
// on it and compare the result with expected(), a plain search that reads each transaction in
// full.
class RegisterSearch : public ::testing::Test {
 protected:
  RegisterSearch() : tool(ToolMachine::start(folder.path().string())) {
    EXPECT_TRUE(tool->dos().makeDirectory("C:\\KESTRIL").ok());
    std::string error;
    // The fixed seed keeps the generated transactions the same from run to run, which the criteria
    // below rely on to find matches.
    EXPECT_TRUE(makeAccount(*tool, kBase, {.transactions = 1500, .seed = 11}, error)) << error;
    account = std::make_unique<OpenAccount>(tool->files(), tool->bios(), tool->clock(), list);
    EXPECT_TRUE(account->openAccount(kBase, {}));
  }
  // Closes the files while the machine they belong to still exists; the members are destroyed
  // after this body.
  ~RegisterSearch() override { account->closeAccountFiles(); }

  // The match as reading each transaction whole gives it.
  std::optional<std::size_t> expected(const FindCriteria& c, std::size_t start, int direction) {
    const std::size_t count = account->index().entryCount();
    // A start behind the last transaction is brought to count + 1, from where one step forward
    // wraps to 1 and one step back reaches the last.
    std::size_t position = start > count ? count + 1 : start;
    for (std::size_t examined = 0; examined < count; ++examined) {
      // Steps before looking, so the start itself is examined last. From 710 forward the order is
      // 711 to 1500, then 1 to 710, each position once.
      position = direction > 0 ? (position >= count ? 1 : position + 1) : (position <= 1 ? count : position - 1);
      const TransactionRecord t = *account->readTransaction(position);
      if (!facts_match(c, {.amount = t.amount, .date = t.date, .flags = t.flags})) continue;
      if (!pattern_matches(c.payee, t.payee) || !pattern_matches(c.number, t.checkNumber)) continue;
      bool memo = pattern_matches(c.memo, t.memo);
      // A split line's memo counts as the transaction's own, so the lines are read when the
      // transaction's memo does not match.
      if (!memo && t.splitCount) {
        const std::vector<SplitLine> lines = account->readSplitLines(t.firstSplitRecord, t.splitCount).value();
        for (const SplitLine& line : lines) memo = memo || pattern_matches(c.memo, line.memo);
      }
      if (memo) return position;
    }
    return std::nullopt;
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // account goes before the list and the machine, and the folder goes last.
  TempFolder folder;
  std::unique_ptr<ToolMachine> tool;
  PlainListStore list;
  std::unique_ptr<OpenAccount> account;
};

TEST_F(RegisterSearch, FindsWhatReadingEveryTransactionFinds) {
  const FindCriteria criteria[] = {
      text_criteria("", "..market..", ""),
      text_criteria("", "", "..@groceries.."),
      text_criteria("1..", "", ""),
      text_criteria("", "~..a..", ""),
      text_criteria("", "..power..", "..@.."),
      text_criteria("", "no such payee", ""),
      text_criteria("*..", "", ""),
      text_criteria("", "mega..", "@clothing"),  // in a split line
  };
  const std::size_t count = account->index().entryCount();
  // Some transactions are in the cache, as the register leaves them.
  for (std::size_t position = 700; position < 720; ++position) ASSERT_TRUE(account->readTransaction(position));
  // Taken after the cache has been filled and before any search, as the count that must be there
  // again at the end.
  const std::size_t slots = account->cache().slotCount();
  int found = 0;
  for (const FindCriteria& c : criteria) {
    // 710 lies among the cached positions 700 to 719; the others are both ends and the place
    // behind the last transaction.
    for (const std::size_t start : {std::size_t{1}, std::size_t{710}, count, count + 1}) {
      for (const int direction : {+1, -1}) {
        Watch watch;
        RegisterSearchSource source(*account);
        const SearchResult result = search(c, start, direction, source, watch);
        const std::optional<std::size_t> reference = expected(c, start, direction);
        ASSERT_EQ(result.end == SearchResult::End::Found, reference.has_value())
            << c.payee.bytes << " from " << start << " by " << direction;
        if (reference) {
          ++found;
          EXPECT_EQ(result.position, *reference) << c.payee.bytes << " from " << start << " by " << direction;
        }
        EXPECT_TRUE(watch.failed.empty());
      }
    }
  }
  // Searches wrap round, so a pattern that matches at all is found from each of the 4 starts in
  // both directions, 8 times. Forty finds mean at least five of the eight patterns match
  // something.
  EXPECT_GE(found, 40);  // all but the payee no transaction has
  // The memory lent for reading ahead went back to the cache.
  EXPECT_EQ(account->cache().slotCount(), slots);
}

TEST_F(RegisterSearch, ARecordThatDisagreesWithTheIndexIsTheStoragesFatalError) {
  const std::size_t position = 900;
  // The record number comes from the index, so it must be read before the account is closed.
  const RecordNumber number = account->index().entryAt(position).entryRecord;
  // Closing and reopening makes the storage read the changed byte from disk instead of a copy it
  // still holds.
  account->closeAccountFiles();
  {
    // The block ends the stream's life, so the byte is written out before the account is opened
    // again.
    std::fstream file(folder.path() / "C" / "KESTRIL" / "HOME.KCH", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(number) * kRecordSize + 1);
    file.put('\x7F');  // the amount's low byte
  }
  ASSERT_TRUE(account->openAccount(kBase, {}));
  Watch watch;
  RegisterSearchSource source(*account);
  // No payee matches, so the search from 1 cannot stop before it comes to position 900.
  EXPECT_THROW((void)search(text_criteria("", "no such payee", ""), 1, +1, source, watch), FatalError);
}

}  // namespace
}  // namespace kestril::test
