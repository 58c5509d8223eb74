#pragma once
// A new account (opening balance dated 2 January 2026) opened on a fresh
// machine, the register engine on it, and a register line form to fill
// as the user would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "register/line_recording.h"
#include "register/register_engine.h"
#include "shell/framework/problem_boxes.h"
#include "storage/change_clock.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/plain_list_store.h"

namespace kestril::test {

inline constexpr const char* kAccountPath = "C:\\DATA\\CHECKING";
inline constexpr Amount kOpening = 10000;
inline constexpr PackedDate kOpeningDate = make_packed_date(2026, 1, 2);

// One line as the user enters it: an amount below zero is a payment.
struct Entry {
  PackedDate date;
  std::string number;
  std::string payee;
  Amount amount = 0;
};

class EngineTest : public ShellTest {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Fills the form's texts and the line's values as the validators would.
  void fill(const Entry& entry);
  // Loads position `position` into the line.
  void load(std::size_t position);
  // Records a new line; the position it went to.
  std::size_t recordNew(const Entry& entry);
  RecordOutcome recordAt(std::size_t position) { return recordLine(*engine, form, line, position); }

  // The payees in register order, the opening balance left out.
  std::vector<std::string> payees();
  // The amounts of the transaction records in the data file, summed.
  WideAmount sumOnDisk();
  // The running balance through `position`, summed from the records.
  WideAmount sumThrough(std::size_t position);

  PackedDate today = make_packed_date(2026, 12, 22);
  EntryOptions options{.beepOnRecord = false};
  std::unique_ptr<ProblemBoxes> problems;
  std::unique_ptr<CheckedFileAccess> files;
  std::unique_ptr<ChangeClock> clock;
  PlainListStore list;
  std::unique_ptr<OpenAccount> account;
  std::unique_ptr<RegisterEngine> engine;
  RegisterLine line;
  std::int32_t lastCheckNumber = 100;
  Form form;
};

}  // namespace kestril::test
