// A split transaction recorded, changed and deleted through the register
// line: the stored lines add up to the transaction with the remainder as a
// real last line, and the free list and the chains account for every
// record of the data file, none used twice.
#include <algorithm>
#include <map>
#include <set>

#include "common/little_endian.h"
#include "common/padding.h"
#include "register/fields/field_access.h"
#include "register/rules/split_storage.h"
#include "storage/record_bytes.h"
#include "storage/split_detail.h"
#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

constexpr PackedDate kDay = make_packed_date(2026, 3, 1);

// Fills the line's split table directly, records it through the engine and checks the result in
// two ways: the lines as the storage reads them, and the use of each record in the data file.
class SplitRecording : public EngineTest {
 protected:
  // The line's split as the editor leaves it once accepted.
  void setLines(const std::vector<std::pair<Amount, std::string>>& lines) {
    SplitTable& table = line.split;
    // A line just loaded may not hold its split lines yet; they are brought in before being
    // replaced, as when the editor has opened them.
    if (!table.linesHeld()) {
      ASSERT_TRUE(load_split(*account, table));
    }
    // Empties the whole table first, so a shorter list leaves none of the former lines behind it.
    table.lines = {};
    for (std::size_t i = 0; i < lines.size(); ++i)
      table.lines[i] = {.amount = lines[i].first, .memo = blank_padded(lines[i].second, splitfield::kMemoWidth)};
    table.descriptor.lineCount = static_cast<std::uint16_t>(lines.size());
    table.descriptor.changed = true;
    table.descriptor.source = SplitSource::Loaded;
  }

  // The stored lines of the transaction at `position`: amount and memo.
  std::vector<std::pair<Amount, std::string>> storedLines(std::size_t position) {
    const auto t = account->readTransaction(position);
    std::vector<std::pair<Amount, std::string>> result;
    // A transaction without a split and one that cannot be read both give an empty list.
    if (!t || t->splitCount == 0) return result;
    const auto lines = account->readSplitLines(t->firstSplitRecord, t->splitCount);
    if (!lines) return result;
    // Memos are stored padded to full width. For an all-blank memo find_last_not_of() gives npos,
    // and npos + 1 is 0, so the result is an empty string.
    for (const SplitLine& l : *lines) result.emplace_back(l.amount, l.memo.substr(0, l.memo.find_last_not_of(' ') + 1));
    return result;
  }

  // Every record of the data file beyond the header is a transaction, a
  // record of one transaction's chain, or on the free list: exactly one.
  void expectEveryRecordAccountedFor() {
    const std::string bytes = readDos(std::string(kAccountPath) + ".KCH");
    // Takes off the header record, which is number 0; transactions and chain records are numbered
    // from 1, and a link of 0 ends a list.
    const auto records = static_cast<RecordNumber>(bytes.size() / kRecordSize - 1);
    const std::span<const std::uint8_t> file(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // A link leading outside the file gives records + 1, a number no real record has, so it stays
    // visible in the count below.
    const auto at = [&](RecordNumber r, std::size_t offset) -> RecordNumber {
      return r * kRecordSize + offset + 2 <= file.size() ? getU16(file, r * kRecordSize + offset) : records + 1;
    };
    std::map<RecordNumber, int> uses;
    for (std::size_t p = 1; p <= engine->count(); ++p) {
      const auto t = account->readTransaction(p);
      ASSERT_TRUE(t);
      ++uses[t->recordNumber];
      RecordNumber next = t->firstSplitRecord;
      // Follows one chain record for each full or partly filled group of lines, so the split count
      // decides how long the chain must be.
      for (std::size_t l = 0; l < t->splitCount; l += kSplitLinesPerRecord) {
        ASSERT_NE(next, 0) << "a chain ends early at position " << p;
        ++uses[next];
        next = at(next, splitfield::kNextRecord);
      }
    }
    // Stops when a record has been seen twice, so a free list that runs in a circle, or shares a
    // record with a chain, ends the loop and fails the check below.
    for (RecordNumber free = account->dataFile().header().freeRecordHead; free != 0 && uses[free] < 2;
         free = at(free, recordfield::kNextFree))
      ++uses[free];
    for (RecordNumber r = 1; r <= records; ++r) EXPECT_EQ(uses[r], 1) << "record " << r;
    // The loop above has added an entry for each number from 1 to records, so a larger map means
    // that some link led outside them.
    EXPECT_EQ(uses.size(), records) << "a link past the end";
  }

  // Records a new transaction with the given split and returns where the engine placed it, which
  // the callers use to load it again.
  std::size_t recordSplit(Amount amount, const std::vector<std::pair<Amount, std::string>>& lines) {
    load(engine->newPosition());
    fill({kDay, "", "Market", amount});
    setLines(lines);
    const RecordOutcome outcome = recordAt(engine->newPosition());
    EXPECT_TRUE(outcome.success);
    return outcome.position;
  }
};

TEST_F(SplitRecording, TheRemainderBecomesARealLastLineOnlyWhenSomethingRemains) {
  // In the first case -9000 of -10000 is assigned, so a line of -1000 with an empty memo is added.
  // In the second nothing remains and the two lines are stored as typed.
  const struct {
    std::vector<std::pair<Amount, std::string>> typed;
    std::vector<std::pair<Amount, std::string>> stored;
  } cases[] = {
      {{{-6000, "@Food"}, {-3000, "@Gas"}}, {{-6000, "@Food"}, {-3000, "@Gas"}, {-1000, ""}}},
      {{{-6000, "@Food"}, {-4000, "@Gas"}}, {{-6000, "@Food"}, {-4000, "@Gas"}}},
  };
  for (const auto& c : cases) {
    const std::size_t position = recordSplit(-10000, c.typed);
    EXPECT_EQ(storedLines(position), c.stored);
    EXPECT_NE(account->index().entryAt(position).entryFlags & kSplitFlag, 0);
  }
  expectEveryRecordAccountedFor();
}

TEST_F(SplitRecording, ChangingTheLinesGrowsAndShrinksTheChainAndDeletingFreesIt) {
  const std::size_t position = recordSplit(-10000, {{-6000, "@Food"}, {-4000, "@Gas"}});
  // Seven lines make the chain longer, one line makes it shorter, and the empty list takes the
  // split away. The seven add up to -10000 and get no remainder line.
  const std::vector<std::vector<std::pair<Amount, std::string>>> changes = {
      {{-1000, "a"}, {-1000, "b"}, {-1000, "c"}, {-1000, "d"}, {-1000, "e"}, {-1000, "f"}, {-4000, "g"}},
      {{-2500, "one"}},
      {},
  };
  for (const auto& lines : changes) {
    load(position);
    setLines(lines);
    ASSERT_TRUE(recordAt(position).success);
    const std::vector<std::pair<Amount, std::string>> stored = storedLines(position);
    // The single line of -2500 leaves -7500, so here the stored lines differ from those set.
    if (lines.size() == 1) {
      EXPECT_EQ(stored, (std::vector<std::pair<Amount, std::string>>{{-2500, "one"}, {-7500, ""}}));
    } else {
      EXPECT_EQ(stored, lines);
    }
    // The index entry's split flag must go when the last line goes, not just the lines.
    EXPECT_EQ(account->index().entryAt(position).entryFlags & kSplitFlag ? 1 : 0, lines.empty() ? 0 : 1);
    // Checked after each change, so records dropped by a shorter chain must be on the free list
    // before the next change takes any.
    expectEveryRecordAccountedFor();
  }
  load(position);
  // Gives the transaction a chain again, since the last change left it without one and deleting it
  // would free no split records.
  setLines({{-5000, "x"}, {-5000, "y"}, {-1, "z"}});
  ASSERT_TRUE(recordAt(position).success);
  ASSERT_TRUE(engine->delete_transaction(position));
  expectEveryRecordAccountedFor();
}

TEST_F(SplitRecording, AChangedAmountRecomputesTheRemainder) {
  const std::size_t position = recordSplit(-10000, {{-6000, "@Food"}, {-3000, "@Gas"}});
  load(position);
  // Only the amount changes; the split is left as loaded. The former remainder of -1000 is not
  // kept as a typed line: -12000 less the -9000 typed gives one new remainder of -3000.
  fill({kDay, "", "Market", -12000});
  ASSERT_TRUE(recordAt(position).success);
  EXPECT_EQ(storedLines(position),
            (std::vector<std::pair<Amount, std::string>>{{-6000, "@Food"}, {-3000, "@Gas"}, {-3000, ""}}));
  expectEveryRecordAccountedFor();
}

// A chain that links back into itself: reading it is the warning 400, but
// a change of the transaction that leaves its amount and its split alone
// is still recorded, and nothing else of the account changes.
TEST_F(SplitRecording, AChangeBesideADamagedChainIsRecorded) {
  // The three lines add up to -10000, so no remainder is added and the stored count stays 3.
  const std::size_t position = recordSplit(-10000, {{-3000, "@Food"}, {-3000, "@Gas"}, {-4000, "@Rent"}});
  (void)recordNew({kDay, "", "Salary", 50000});
  const RecordNumber chain = account->readTransaction(position)->firstSplitRecord;
  // The engine works on the open account, so it is let go before the files are closed and built
  // anew once they are open again.
  engine.reset();
  ASSERT_TRUE(account->saveAndCloseAccount());
  std::string bytes = readDos(std::string(kAccountPath) + ".KCH");
  const std::size_t link = chain * kRecordSize + splitfield::kNextRecord;
  // Points the chain's first record at itself, low byte first, as the file stores its numbers.
  bytes[link] = static_cast<char>(chain & 0xFF);
  bytes[link + 1] = static_cast<char>(chain >> 8);
  ASSERT_TRUE(writeDos(std::string(kAccountPath) + ".KCH", bytes));
  ASSERT_TRUE(account->openAccount(kAccountPath, {}));
  engine = std::make_unique<RegisterEngine>(*account, *ring, machine->bios(), options, today);

  load(position);
  // Just the payee is set, without setLines(), which could have to read the damaged chain.
  setFieldText(form.field(linefield::Payee), "Corner Market");
  ASSERT_TRUE(recordAt(position).success);
  const auto changed = account->readTransaction(position);
  EXPECT_EQ(changed->payee.substr(0, 13), "Corner Market");
  // The first record and the line count are carried over unchanged, although the chain itself
  // cannot be read.
  EXPECT_EQ(changed->firstSplitRecord, chain);
  EXPECT_EQ(changed->splitCount, 3);
  EXPECT_EQ(payees(), (std::vector<std::string>{"Corner Market", "Salary"}));
  EXPECT_EQ(sumOnDisk(), WideAmount(kOpening - 10000 + 50000));
}

}  // namespace
}  // namespace kestril::test
