#pragma once
// The register's edit form: the eight edit fields of the current row and
// the values their validators keep, with the split lines that go with
// the line.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "common/amount.h"
#include "common/packed_date.h"
#include "common/transaction_flags.h"
#include "register/fields/entry_options.h"
#include "register/rules/split_table.h"
#include "shell/framework/field_table.h"
#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"
#include "storage/record_bytes.h"
#include "storage/transaction_changes.h"

namespace kestril {

// The fields of the line in form order. The Tab order skips the year:
// date, Num, payee, payment, cleared, deposit, memo.
namespace linefield {
inline constexpr int MonthDay = 0;
inline constexpr int Num = 1;
inline constexpr int Payee = 2;
inline constexpr int Payment = 3;
inline constexpr int Cleared = 4;
inline constexpr int Deposit = 5;
inline constexpr int Year = 6;
inline constexpr int Memo = 7;
inline constexpr int Accept = 8;  // the default button
inline constexpr int EditFieldCount = 8;
}  // namespace linefield

// Text widths of the fields that hold transaction texts.
inline constexpr int kNumWidth = 5;
inline constexpr int kPayeeWidth = 40;
inline constexpr int kMemoWidth = 31;

// The values of the line as its validators leave them.
struct RegisterLine {
  PackedDate date = 0;
  std::int32_t checkValue = 0;  // -1 for a check to print, 0 when not numeric
  Amount amount = 0;
  SplitTable split;  // the split lines that go with the line
};

// What the line's validators and key handlers work with.
// REQUIRES: every reference outlives the form.
struct LineBindings {
  WindowRing& ring;
  const PackedDate& today;
  std::int32_t& lastCheckNumber;
  RegisterLine& line;
  // Called after the cleared mark or the amount changed (reconciliation
  // keeps its totals with it).
  std::function<void()> edited = {};
};

// The form of the line, its fields laid out for a row whose first text
// line is at `top` (relative to the window's client area); the Accept
// button at `buttonTop`, and the fields of `more` after it.
[[nodiscard]] Form makeRegisterLineForm(const LineBindings& bindings, int top, int buttonTop,
                                        std::span<const FieldSpec> more = {});

// Moves the eight edit fields so that the row's first line is at `top`
// (screen units of a prepared form).
void placeLineFields(Form& form, int top);

// The cleared field's keys: "*", "8", "+", "C" and "Z" mark it cleared;
// blank, "-", Backspace and Del empty it; other keys are ignored.
// `edited`, when given, is called after the mark changed.
[[nodiscard]] KeyHandler makeClearedKeyHandler(WindowRing& ring, std::function<void()> edited = {});

// The cleared status the field shows.
[[nodiscard]] ClearedStatus lineClearedStatus(const Form& form);

// Puts `amount` into the payment column (a payment) or the deposit column,
// emptying the other.
void setAmountTexts(Form& form, Amount amount);

// What the line holds as a transaction's values: the texts of its fields
// and the values its validators keep. The address link is left as stored.
[[nodiscard]] TransactionValues lineValues(const Form& form, const RegisterLine& line);

// True when Num, payee, payment, cleared, deposit and memo are all empty
// (an amount holding only blanks and zeros is empty).
[[nodiscard]] bool lineIsBlank(const Form& form);
// The same for the texts of the line's fields, as `textOf` gives them by
// field index.
[[nodiscard]] bool lineTextsAreBlank(const std::function<std::string_view(int field)>& textOf);

}  // namespace kestril
