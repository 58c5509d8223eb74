#pragma once
// The lines of the printed register: a fixed 80-column listing of the
// transactions with their running balances, two lines to a transaction
// or one, and the lines of split transactions under them.
#include <array>
#include <string>
#include <string_view>

#include "common/amount.h"
#include "common/packed_date.h"
#include "common/transaction_flags.h"
#include "register/rules/shown_transaction.h"
#include "storage/split_detail.h"

namespace kestril {

inline constexpr int kRegisterListingWidth = 80;

enum class ListingLayout : std::uint8_t {
  TwoLines,  // date, number, payee and amounts; the year, "SPLIT" and the memo below
  OneLine,
};

// What the listing shows of one transaction: `balance` is the running
// balance through the transaction, as the register shows it.
struct ListedTransaction {
  ShownTransaction shown;
  bool split = false;
  Amount balance = 0;
};

// The column heading of the layout and its rule.
[[nodiscard]] std::array<std::string_view, 2> listing_column_headings(ListingLayout layout);

// The title heading, centred by the print engine's tabs: the title
// without its trailing blanks, or "Check Register" when it is empty.
[[nodiscard]] std::string listing_title_line(std::string_view title);

// Appends the transaction's lines to `out`, each ending in "\n": an empty
// line and two lines in the two-line layout, one line in the other.
void append_listed_transaction(std::string& out, const ListedTransaction& transaction, ListingLayout layout);

// Appends one split line's line: its memo under the transaction's memo,
// its amount under Payment or Deposit (two lines), signed under the
// amounts (one line). The line ends after the amount.
void append_listed_split_line(std::string& out, const SplitLine& line, ListingLayout layout);

}  // namespace kestril
