#pragma once
// The print engine's machine with an open account on it (opening balance
// of $1,000.00 on 2 January 2026) and transactions entered as the register
// records them, for the printouts of the register.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "storage/change_clock.h"
#include "storage/create_account.h"
#include "storage/open_account.h"
#include "tests/print/print_fixture.h"
#include "tests/support/data_file_records.h"
#include "tests/support/entered_transaction.h"
#include "tests/support/plain_list_store.h"

namespace kestril::test {

inline constexpr const char* kAccountPath = "C:\\DATA\\CHECKING";

class AccountPrintTest : public PrintTest {
 protected:
  AccountPrintTest() {
    (void)machine->dos().makeDirectory("C:\\DATA");
    clock = std::make_unique<ChangeClock>(ChangeClock::start(machine->dos(), machine->bios()));
    account = std::make_unique<OpenAccount>(*files, machine->bios(), *clock, list);
    EXPECT_TRUE(
        createAccountFiles(*files, machine->bios(), *clock,
                           {.basePath = kAccountPath, .openingBalance = 100000, .date = make_packed_date(2026, 1, 2)}));
    EXPECT_TRUE(account->openAccount(kAccountPath, {}));
  }
  ~AccountPrintTest() override { account->closeAccountFiles(); }

  // Records the entry where the register would put it; its position.
  std::size_t add(const AccountEntry& e) { return enterEntry(*account, e); }

  // The amounts of the data file's transaction records, summed.
  WideAmount sumOnDisk() { return transactionAmountsIn(hostFile(std::string(kAccountPath) + ".KCH")); }

  PackedDate today = make_packed_date(2026, 12, 22);
  std::unique_ptr<ChangeClock> clock;
  PlainListStore list;
  std::unique_ptr<OpenAccount> account;
};

}  // namespace kestril::test
