/*
 * Fills a memorized list in three steps: the categories, one entry for each payee that is not
 * split, and then the group of bills. Entries name their group by number, and the group itself is
 * set last because its size is the count of bills inserted. The first refused insertion ends the
 * work, leaving the earlier entries in the list and the group unset.
 */
#include "tools/account_memorized_list.h"

#include <algorithm>
#include <array>
#include <string>

#include "storage/memorized_list_entries.h"
#include "tools/account_maker_payees.h"

namespace kestril {

namespace {

constexpr int kBillsGroup = 1;
constexpr std::string_view kBillsGroupName = "Monthly bills";
// Payees of checks that go into the group of bills.
constexpr std::string_view kBills[] = {"Harbor Street Apartments", "City Power & Light", "Bayline Telephone"};

MemorizedType typeOf(PayeeMethod method) {
  switch (method) {
    case PayeeMethod::Deposit: return MemorizedType::Deposit;
    case PayeeMethod::Check: return MemorizedType::Check;
    default: return MemorizedType::Payment;
  }
}

// Matches the payee text exactly, so a payee renamed in the table but not in kBills drops out of
// the group.
bool isBill(std::string_view payee) {
  return std::find(std::begin(kBills), std::end(kBills), payee) != std::end(kBills);
}

MemorizedEntry memorizedFor(const PayeeKind& kind) {
  // The midpoint of the payee's range: rent from 120000 to 150000 gives 135000, stored as -135000.
  const Amount typical = (kind.least + kind.most) / 2;
  MemorizedEntry entry{.group = isBill(kind.payee) ? kBillsGroup : 0,
                       .type = typeOf(kind.method),
                       .amount = kind.method == PayeeMethod::Deposit ? typical : -typical,
                       .description = std::string(kind.payee),
                       .memo = kind.category.empty() ? "" : "@" + std::string(kind.category)};
  if (kind.method == PayeeMethod::Check)
    entry.address = std::array<std::string, MemorizedEntry::kAddressLineCount>{
        std::string(kind.address[0]), "", std::string(kind.address[1]), std::string(kind.address[2]), "", ""};
  return entry;
}

PackedDate firstOfNextMonth(PackedDate date) {
  if (month_of(date) < 12) return make_packed_date(full_year_of(date), month_of(date) + 1, 1);
  if (full_year_of(date) < kLastPackedYear) return make_packed_date(full_year_of(date) + 1, 1, 1);
  // Going on from December would pass the last packed year, so the result is the first of that
  // same December.
  return make_packed_date(kLastPackedYear, 12, 1);
}

}  // namespace

bool fillMemorizedList(MemorizedList& list, PackedDate lastDate) {
  for (const CategoryKind& category : categoryKinds()) {
    // Categories with a zero budget, such as Interest, are left out of the budget.
    const CategoryEntry entry{.budget = category.monthlyBudget,
                              .budgetInclude = category.monthlyBudget != 0,
                              .name = std::string(category.name),
                              .description = std::string(category.description)};
    if (!list.insertListEntry(entry.encode())) return false;
  }
  std::uint16_t bills = 0;
  for (const PayeeKind& kind : payeeKinds()) {
    if (kind.method == PayeeMethod::Split) continue;
    if (!list.insertListEntry(memorizedFor(kind).encode())) return false;
    bills += isBill(kind.payee) ? 1 : 0;
  }
  TransactionGroup group = TransactionGroup::unused();
  group.name = std::string(kBillsGroupName);
  group.size = bills;
  group.frequency = GroupFrequency::Monthly;
  group.firstDay = 1;
  group.secondDay = 15;
  group.defined = true;
  group.nextDate = firstOfNextMonth(lastDate);
  list.setGroup(kBillsGroup, group);
  // Comes after setGroup so that the due date takes the new group into account.
  list.recomputeGroupDueDate();
  return true;
}

}  // namespace kestril
