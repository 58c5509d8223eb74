// A full index refuses a new transaction with "Memory Full" and writes
// nothing; so does an account that its machine could not open again with
// one more transaction.
#include <gtest/gtest.h>

#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

// With this little memory the index holds only some hundred transactions.
constexpr AccountOptions kLittleMemory{.freeMemoryKb = 10};
// With even less, an account of as many transactions as its index holds
// would be too large for the memory budget when it is opened again.
constexpr AccountOptions kTooLittleForTheIndex{.freeMemoryKb = 5};

TEST_F(EngineTest, AFullIndexShowsMemoryFullAndRecordsNothing) {
  account->closeAccountFiles();
  ASSERT_TRUE(account->openAccount(kAccountPath, kLittleMemory));
  const std::size_t capacity = account->index().capacity();
  ASSERT_LT(capacity, 1000u);
  const Entry entry{make_packed_date(2026, 3, 1), "", "Shop", -100};
  while (engine->count() + 1 < capacity) recordNew(entry);
  const std::string before = readDos(std::string(kAccountPath) + ".KCH");

  load(engine->newPosition());
  fill(entry);
  backend->pushKey(keys::Enter);
  const RecordOutcome outcome = recordAt(engine->newPosition());
  EXPECT_FALSE(outcome.success);
  EXPECT_TRUE(someWaitShowed("Memory Full"));
  EXPECT_TRUE(someWaitShowed("memory is full.  Reload the account to try again."));
  EXPECT_EQ(readDos(std::string(kAccountPath) + ".KCH"), before);
  EXPECT_EQ(form.field(linefield::Payee).control.text, "Shop") << "the line keeps its contents";
}

TEST_F(EngineTest, MemoryFullComesBeforeAnAccountTooLargeToOpenAgain) {
  account->closeAccountFiles();
  ASSERT_TRUE(account->openAccount(kAccountPath, kTooLittleForTheIndex));
  const std::size_t capacity = account->index().capacity();
  const Entry entry{make_packed_date(2026, 3, 1), "", "Shop", -100};
  backend->waitedScreens.clear();
  while (engine->count() + 1 < capacity && !someWaitShowed("Memory Full")) {
    load(engine->newPosition());
    fill(entry);
    backend->pushKey(keys::Enter);
    (void)recordAt(engine->newPosition());
  }
  EXPECT_TRUE(someWaitShowed("Memory Full"));
  EXPECT_LT(engine->count() + 1, capacity) << "refused before the index was full";
  const std::size_t count = engine->count();

  ASSERT_TRUE(account->saveAndCloseAccount());
  ASSERT_TRUE(account->openAccount(kAccountPath, kTooLittleForTheIndex));
  account->closeAccountFiles();
  ASSERT_TRUE(dos().remove(std::string(kAccountPath) + ".KIX").ok());
  backend->pushKey(keys::Enter);  // OK: rebuild
  ASSERT_TRUE(account->openAccount(kAccountPath, kTooLittleForTheIndex));
  EXPECT_EQ(account->index().entryCount(), count);
}

}  // namespace
}  // namespace kestril::test
