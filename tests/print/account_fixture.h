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
#include "tests/support/plain_list_store.h"
#include "tools/account_maker.h"

namespace kestril::test {

inline constexpr const char* kAccountPath = "C:\\DATA\\CHECKING";

// A transaction to enter; an amount below zero is a payment.
struct Entry {
  PackedDate date = 0;
  std::string number;
  std::string payee;
  std::string memo;
  Amount amount = 0;
  ClearedStatus status = ClearedStatus::NotCleared;
  std::vector<SplitLine> splits;
};

class AccountPrintTest : public PrintTest {
 protected:
  AccountPrintTest() {
    (void)machine->dos().makeDirectory("C:\\DATA");
    clock = std::make_unique<ChangeClock>(ChangeClock::start(machine->dos(), machine->bios()));
    account = std::make_unique<OpenAccount>(*files, machine->bios(), *clock, list);
    EXPECT_TRUE(createAccountFiles(*files, machine->bios(), *clock,
                                   {.basePath = kAccountPath, .openingBalance = 100000,
                                    .date = make_packed_date(2026, 1, 2)}));
    EXPECT_TRUE(account->openAccount(kAccountPath, {}));
  }
  ~AccountPrintTest() override { account->closeAccountFiles(); }

  // Records the entry where the register would put it; its position.
  std::size_t add(const Entry& e) {
    const TransactionFlags flags = rebuiltFlags(static_cast<TransactionFlags>(e.status), e.amount, e.number);
    PlannedTransaction planned{.record = {.flags = e.splits.empty() ? flags : static_cast<TransactionFlags>(flags | kSplitFlag),
                                          .amount = e.amount,
                                          .date = e.date,
                                          .checkNumber = e.number,
                                          .payee = e.payee,
                                          .memo = e.memo},
                               .splits = e.splits};
    const std::optional<std::size_t> position = recordTransaction(*account, std::move(planned));
    EXPECT_TRUE(position.has_value()) << e.payee;
    return position.value_or(0);
  }

  // The amounts of the data file's transaction records, summed.
  WideAmount sumOnDisk() {
    const std::string bytes = hostFile(std::string(kAccountPath) + ".KCH");
    WideAmount sum;
    for (std::size_t offset = kRecordSize; offset + kRecordSize <= bytes.size(); offset += kRecordSize) {
      const auto* record = reinterpret_cast<const std::uint8_t*>(bytes.data() + offset);
      const TransactionRecord decoded = decodeTransaction({record, kRecordSize});
      if (decoded.kind == RecordKind::Transaction) sum += decoded.amount;
    }
    return sum;
  }

  PackedDate today = make_packed_date(2026, 12, 22);
  std::unique_ptr<ChangeClock> clock;
  PlainListStore list;
  std::unique_ptr<OpenAccount> account;
};

}  // namespace kestril::test
