// A full index refuses a new transaction with "Memory Full" and writes nothing.
#include <gtest/gtest.h>

#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

// With this little memory the index holds only some hundred transactions.
constexpr AccountOptions kLittleMemory{.freeMemoryKb = 5};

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

}  // namespace
}  // namespace kestril::test
