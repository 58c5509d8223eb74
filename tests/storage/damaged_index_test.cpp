// Speedup files saved against the data file's stamp whose entries are more
// than the account's transactions: entries naming one record twice, or
// naming records that are no transaction. Their amounts would be counted in
// every balance; the index is rebuilt instead, and only the rebuilt one is
// saved.
#include "tests/storage/storage_fixture.h"
#include "tools/account_maker.h"

namespace kestril::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// What the data file holds, read from its bytes.
struct DataFileContents {
  std::size_t transactions = 0;
  std::int64_t total = 0;            // of their amounts
  std::vector<RecordNumber> others;  // records that are no transaction
};

DataFileContents contentsOf(const Bytes& data) {
  DataFileContents contents;
  for (std::size_t number = 1; (number + 1) * kRecordSize <= data.size(); ++number) {
    const std::span<const std::uint8_t> record = std::span(data).subspan(number * kRecordSize, kRecordSize);
    if (recordKindOf(record) != RecordKind::Transaction) {
      contents.others.push_back(static_cast<RecordNumber>(number));
      continue;
    }
    ++contents.transactions;
    contents.total += getI32(record, transactionfield::kAmount);
  }
  return contents;
}

std::size_t liveEntriesOf(const Bytes& index) {
  std::size_t live = 0;
  for (std::size_t at = kIndexHeaderSize; at + kIndexEntrySize <= index.size(); at += kIndexEntrySize)
    if (!decodeIndexEntry(std::span(index).subspan(at, kIndexEntrySize)).isFiller()) ++live;
  return live;
}

// The entry at `position` (1 ..) of a speedup file.
IndexEntry entryOf(const Bytes& index, std::size_t position) {
  return decodeIndexEntry(std::span(index).subspan(position * kIndexEntrySize, kIndexEntrySize));
}

void insertEntry(Bytes& index, std::size_t position, const IndexEntry& entry) {
  Bytes bytes(kIndexEntrySize);
  putIndexEntry(bytes, entry);
  index.insert(index.begin() + static_cast<std::ptrdiff_t>(position * kIndexEntrySize), bytes.begin(), bytes.end());
}

class DamagedIndexTest : public StorageTest {
 public:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(makeAccount(*tool, kBasePath, {.transactions = 200, .seed = 4}, error)) << error;
    for (const char* extension : {"KCH", "KIX", "KML"}) made[extension] = hostBytes(extension);
    good = made["KIX"];
    contents = contentsOf(made["KCH"]);
    ASSERT_EQ(contents.transactions, 201u);
    ASSERT_GE(contents.others.size(), 2u);
  }
  std::map<std::string, Bytes> made;  // the account's files as made
  Bytes good;                         // its speedup file
  DataFileContents contents;
};

TEST_F(DamagedIndexTest, EntriesBeyondTheTransactionsAreRebuiltAndNotSavedAgain) {
  AccountOptions small;
  small.freeMemoryKb = 10;
  const std::size_t last = liveEntriesOf(good), middle = last / 2;
  const struct {
    const char* name;
    std::function<void(Bytes&)> damage;
    AccountOptions options;
    const char* status;
  } cases[] = {
      {"the last two repeated",
       [&](Bytes& b) {
         insertEntry(b, last + 1, entryOf(good, last));
         insertEntry(b, last, entryOf(good, last - 1));
       },
       {},
       "[5]"},
      {"two naming records that are no transaction",
       [&](Bytes& b) {
         for (std::size_t k = 0; k < 2; ++k) {
           IndexEntry entry = entryOf(good, last);
           entry.entryRecord = contents.others[k];
           entry.entryAmount = -4752;
           insertEntry(b, last + 1 + k, entry);
         }
       },
       {},
       "[6]"},
      // A record the preload does not read: only the index itself shows it.
      {"one in the middle repeated", [&](Bytes& b) { insertEntry(b, middle + 1, entryOf(good, middle)); }, small,
       "[5]"},
  };
  for (const auto& c : cases) {
    for (const auto& [extension, bytes] : made) writeHostBytes(extension, bytes);
    Bytes bad = good;
    c.damage(bad);
    writeHostBytes("KIX", bad);
    ASSERT_TRUE(openAnswering(Answer::Ok, c.options)) << c.name;
    EXPECT_TRUE(someWaitShowed("Missing Speedup File")) << c.name;
    EXPECT_TRUE(someWaitShowed(c.status)) << c.name;
    SpeedupIndex& index = account->index();
    EXPECT_EQ(index.entryCount(), contents.transactions) << c.name;
    EXPECT_EQ(index.accountBalance().cents(), contents.total) << c.name;
    EXPECT_EQ(index.balanceThrough(index.entryCount()), contents.total) << c.name;
    ASSERT_TRUE(account->saveAndCloseAccount()) << c.name;
    EXPECT_EQ(liveEntriesOf(hostBytes("KIX")), contents.transactions) << c.name;
    reboot();
    ASSERT_TRUE(openAnswering(Answer::Cancel, c.options)) << c.name;
    EXPECT_FALSE(someWaitShowed("Missing Speedup File")) << c.name;
    account->closeAccountFiles();
  }
}

}  // namespace
}  // namespace kestril::test
