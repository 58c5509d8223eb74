#pragma once
// Memorized transactions as the forms give and take them: the entry a
// register line or a check makes, and what recalling an entry puts into
// either form and where the cursor goes next.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount.h"
#include "storage/memorized_list.h"
#include "storage/memorized_list_entries.h"
#include "storage/split_detail.h"

namespace kestril {

// No entry the forms build is longer.
inline constexpr std::size_t kLargestMemorizedEntry = 889;

// What the register line holds.
struct LineToMemorize {
  std::string_view checkNumber;
  std::string_view payee;
  std::string_view memo;
  Amount amount = 0;  // payments negative
  bool cleared = false;
  std::span<const MemorizedSplitLine> splits;
};

// What the write-checks form holds.
struct CheckToMemorize {
  std::string_view payee;
  std::string_view memo;
  Amount checkAmount = 0;  // as the check shows it: not negative
  // Form order: address line 1, message, address lines 2 to 5.
  std::array<std::string_view, MemorizedEntry::kAddressLineCount> address{};
  std::span<const MemorizedSplitLine> splits;
};

// The line as a memorized transaction: description and memo, the amount
// with its sign, type Chk for a payment whose number starts with "*",
// Pmt for any other payment, Dep for a deposit, none for no amount; the
// cleared mark; the split lines. None when it holds nothing to memorize.
[[nodiscard]] std::optional<MemorizedEntry> build_memorized_entry(const LineToMemorize& line);
// A check: always type Chk, the amount negative; the six address texts
// when any of them is not blank.
[[nodiscard]] std::optional<MemorizedEntry> build_memorized_entry(const CheckToMemorize& check);

// Where the cursor goes after a recall.
enum class RecallFocus : std::uint8_t { Unchanged, Payee, Amount, Cleared, Memo };

// What recalling an entry puts into the register line (the date and the
// check number are never touched): each part only when the entry has it.
struct LineRecall {
  std::optional<std::string> payee;
  std::optional<Amount> amount;  // with its sign: a payment or a deposit
  bool cleared = false;          // the cleared field becomes "*"
  std::optional<std::string> memo;
  std::vector<MemorizedSplitLine> splits;  // empty: the line's split stays
  RecallFocus focus = RecallFocus::Unchanged;
};
// `reconciling`: a reconciliation is under way, when an entry without its
// cleared mark leaves the cleared field to the user.
[[nodiscard]] LineRecall recall_into_line(const MemorizedEntry& entry, bool reconciling);

// What recalling an entry puts into a check: only a payment's amount.
struct CheckRecall {
  std::optional<std::string> payee;
  std::optional<Amount> checkAmount;  // the magnitude
  std::optional<std::array<std::string, MemorizedEntry::kAddressLineCount>> address;
  std::optional<std::string> memo;
  std::vector<MemorizedSplitLine> splits;
  RecallFocus focus = RecallFocus::Unchanged;  // Payee or Amount when left empty
};
[[nodiscard]] CheckRecall recall_into_check(const MemorizedEntry& entry);

// Split lines as the account file keeps them (memos blank padded) and as
// a memorized transaction keeps them (memos trimmed).
[[nodiscard]] std::vector<MemorizedSplitLine> memorized_split_lines(std::span<const SplitLine> lines);
[[nodiscard]] std::vector<SplitLine> stored_split_lines(std::span<const MemorizedSplitLine> lines);

// The form's recalled link: the entry it was recalled from or memorized
// as. The entry at its place in the list, whatever group it is in now;
// none once that entry was deleted.
[[nodiscard]] std::optional<ListPosition> find_linked_entry(const MemorizedList& list, const MemorizedEntry& link);

// The type's three letters ("Chk", "Pmt", "Dep"), blanks for none, and
// its printed word ("Check", "Payment", "Deposit", nothing for none).
[[nodiscard]] std::string_view memorized_type_letters(MemorizedType type);
[[nodiscard]] std::string_view memorized_type_word(MemorizedType type);

}  // namespace kestril
