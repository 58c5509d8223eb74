#include "duewatch/account_table.h"

#include <compare>

#include "common/names.h"
#include "common/padding.h"

namespace kestril::duewatch {

namespace {

struct Account {
  AccountDates dates;
  bool hasDataFile = false;
};

// The account named `name`, made at its place in name order when it is
// missing; nullptr when it is missing and the table is full.
Account* findOrInsert(std::vector<Account>& table, const std::string& name) {
  auto place = table.begin();
  for (; place != table.end(); ++place) {
    const auto order = compare_names(place->dates.name, name);
    if (order == std::weak_ordering::equivalent) return &*place;
    if (order == std::weak_ordering::greater) break;
  }
  if (table.size() >= kMostAccounts) return nullptr;
  return &*table.insert(place, Account{AccountDates{name, 0, 0}, false});
}

}  // namespace

std::vector<AccountDates> accountsWithDataFiles(const std::vector<AccountDates>& entries,
                                                const std::vector<std::string>& dataFileNames) {
  std::vector<Account> table;
  for (const auto& entry : entries) table.push_back({entry, false});
  for (const auto& fileName : dataFileNames) {
    Account* account = findOrInsert(table, blank_padded(fileName, kNameWidth));
    if (account == nullptr) break;
    account->hasDataFile = true;
  }
  std::vector<AccountDates> accounts;
  for (const auto& account : table)
    if (account.hasDataFile) accounts.push_back(account.dates);
  return accounts;
}

}  // namespace kestril::duewatch
