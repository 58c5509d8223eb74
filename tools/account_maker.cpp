#include "tools/account_maker.h"

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "common/day_number.h"
#include "storage/create_account.h"
#include "storage/memorized_list_store.h"
#include "storage/open_account.h"
#include "tools/account_maker_payees.h"
#include "tools/account_memorized_list.h"

namespace kestril {

namespace {

constexpr Amount kOpeningBalance = 250000;
constexpr std::string_view kToPrint = "*****";
constexpr int kFirstCheckNumber = 1001;
// Checks of the last month are still to be printed; items of the last two
// months are not reconciled yet.
constexpr int kDaysToPrint = 30;
constexpr int kDaysUnreconciled = 60;
// About three transactions a day, spread over at least a year.
constexpr int kTransactionsPerDay = 3;
constexpr int kShortestSpan = 365;
// About one item in ten is entered late, dated up to a week before the
// items entered just ahead of it (a receipt found later), so the data file
// is not in date order.
constexpr unsigned kLateOneIn = 10;
constexpr unsigned kMostDaysLate = 7;

std::string categoryMemo(std::string_view category) { return "@" + std::string(category); }

// The records entering `planned` adds to the data file.
std::uint32_t recordsOf(const PlannedTransaction& planned) {
  return static_cast<std::uint32_t>(1 + splitRecordCount(planned.splits.size()) +
                                    (planned.address ? kAddressBlockRecords : 0));
}

// Draws one transaction after another from the payee table.
class Planner {
 public:
  Planner(const AccountRecipe& recipe, DayNumber firstDay, DayNumber lastDay)
      : random_(recipe.seed), firstDay_(firstDay), lastDay_(lastDay) {
    for (const PayeeKind& kind : payeeKinds()) totalWeight_ += kind.weight;
  }

  // The next transaction entered on `day`, dated that day or, now and
  // then, some days before (never before the opening balance).
  PlannedTransaction next(DayNumber day) {
    if (random_() % kLateOneIn == 0)
      day = static_cast<DayNumber>(std::max<int>(firstDay_, day - 1 - static_cast<int>(random_() % kMostDaysLate)));
    const PayeeKind& kind = pick();
    const Amount magnitude = kind.least + static_cast<Amount>(random_() % (kind.most - kind.least + 1));
    PlannedTransaction planned;
    TransactionValues& values = planned.values;
    values.date = day_number_to_date(day);
    values.payee = std::string(kind.payee);
    values.amount = kind.method == PayeeMethod::Deposit ? magnitude : -magnitude;
    values.memo = kind.method == PayeeMethod::Split ? "" : categoryMemo(kind.category);
    ClearedStatus cleared = day < lastDay_ - kDaysUnreconciled ? ClearedStatus::Reconciled
                            : random_() % 2                    ? ClearedStatus::Cleared
                                                               : ClearedStatus::NotCleared;
    if (kind.method == PayeeMethod::Check && day > lastDay_ - kDaysToPrint) {
      values.checkNumber = std::string(kToPrint);
      planned.address = addressFor(kind);
      cleared = ClearedStatus::NotCleared;
    } else if (kind.method == PayeeMethod::Check) {
      values.checkNumber = std::to_string(nextCheck_++);
    }
    if (kind.method == PayeeMethod::Split) planned.splits = splitLines(magnitude);
    values.cleared = cleared;
    return planned;
  }

  std::int32_t lastCheckNumber() const { return nextCheck_ - 1; }

 private:
  const PayeeKind& pick() {
    int ticket = static_cast<int>(random_() % static_cast<unsigned>(totalWeight_));
    for (const PayeeKind& kind : payeeKinds())
      if ((ticket -= kind.weight) < 0) return kind;
    return payeeKinds().back();
  }

  AddressBlock addressFor(const PayeeKind& kind) {
    const auto messages = checkMessages();
    AddressBlock block;
    block.message = std::string(messages[random_() % messages.size()]);
    for (std::size_t line = 0; line < std::size(kind.address); ++line)
      block.lines[line] = std::string(kind.address[line]);
    return block;
  }

  // Two to four lines that add up to the payment, each to its @Category.
  std::vector<SplitLine> splitLines(Amount magnitude) {
    const auto categories = splitCategories();
    const std::size_t count = 2 + random_() % std::min<std::size_t>(3, categories.size() - 1);
    std::vector<SplitLine> lines;
    Amount left = magnitude;
    for (std::size_t line = 0; line < count; ++line) {
      const Amount part = line + 1 == count ? left : left / 2 + static_cast<Amount>(random_() % (left / 4 + 1));
      left -= part;
      lines.push_back({.amount = -part, .memo = categoryMemo(categories[line])});
    }
    return lines;
  }

  std::mt19937 random_;
  DayNumber firstDay_;
  DayNumber lastDay_;
  int totalWeight_ = 0;
  int nextCheck_ = kFirstCheckNumber;
};

}  // namespace

std::optional<std::size_t> enterTransaction(OpenAccount& account, PlannedTransaction planned) {
  TransactionValues& values = planned.values;
  if (!planned.splits.empty()) {
    const std::optional<RecordNumber> first = account.writeSplitLines(planned.splits);
    if (!first) return std::nullopt;
    values.firstSplitRecord = *first;
    values.splitCount = static_cast<std::uint16_t>(planned.splits.size());
  }
  if (planned.address) {
    values.addressRecord = account.writeAddressBlock(0, *planned.address);
    if (*values.addressRecord == 0) return std::nullopt;
  }
  const ChangeOutcome outcome = recordTransaction(account, values);
  if (!outcome.done()) return std::nullopt;
  return outcome.position;
}

bool makeAccount(ToolMachine& tool, std::string_view basePath, const AccountRecipe& recipe, std::string& error) {
  const auto failed = [&](std::string_view what) {
    error = std::string(what) + "\n" + tool.lastMessage();
    return false;
  };
  const DayNumber lastDay = date_to_day_number(recipe.lastDate);
  const int span =
      std::clamp(static_cast<int>(recipe.transactions / kTransactionsPerDay), kShortestSpan, static_cast<int>(lastDay));
  const DayNumber firstDay = static_cast<DayNumber>(lastDay - span);
  const NewAccount created{.basePath = basePath,
                           .openingBalance = kOpeningBalance,
                           .date = day_number_to_date(firstDay),
                           .mayReplace = true};
  if (!createAccountFiles(tool.files(), tool.bios(), tool.clock(), created)) return failed("cannot create the account");

  MemorizedListStore store(tool.problems());
  OpenAccount account(tool.files(), tool.bios(), tool.clock(), store);
  Planner planner(recipe, firstDay, lastDay);
  std::size_t made = 0;
  // The index has room for a limited number of new entries per opening,
  // so the transactions are entered over as many sessions as it takes.
  do {
    const AccountOptions options{.freeMemoryKb = tool.machine().profile().freeMemoryKb};
    if (!account.openAccount(basePath, options)) return failed("cannot open the account");
    SpeedupIndex& index = account.index();
    for (; made < recipe.transactions && index.entryCount() + 1 < index.capacity(); ++made) {
      const auto day = static_cast<DayNumber>(
          firstDay + 1 + static_cast<std::int64_t>(made) * span / static_cast<std::int64_t>(recipe.transactions));
      PlannedTransaction planned = planner.next(day);
      // Where the register would refuse with "Memory Full" for good.
      if (!account.roomForTransaction(recordsOf(planned)))
        return failed("Memory Full: the machine cannot hold more than " + std::to_string(made) +
                      " transactions of this account");
      if (!enterTransaction(account, std::move(planned))) return failed("cannot record a transaction");
    }
    account.dataFile().header().lastCheckNumber = planner.lastCheckNumber();
    if (made == recipe.transactions && !fillMemorizedList(*store.list(), recipe.lastDate))
      return failed("the memorized list is full");
    if (!account.saveAndCloseAccount()) return failed("cannot save the account");
  } while (made < recipe.transactions);
  return true;
}

AccountFileSizes accountFileSizes(ToolMachine& tool, std::string_view basePath) {
  const auto sizeOf = [&](std::string_view extension) -> std::uint64_t {
    FindState state;
    const DosResult<DirEntry> found = tool.dos().findFirst(std::string(basePath) + std::string(extension), 0, state);
    return found.ok() ? found.value.size : 0;
  };
  return {sizeOf(".KCH"), sizeOf(".KIX"), sizeOf(".KML")};
}

}  // namespace kestril
