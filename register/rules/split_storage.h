#pragma once
// A form's split lines and the split chain of its transaction in the
// account file: reading the chain into the table, and storing the table
// when the transaction is recorded. The chain a transaction is recorded
// with is written before it, and the chain it held before is released only
// once it no longer refers to it, so that a power cut never leaves a
// transaction pointing at freed records.
#include <cstdint>

#include "register/rules/split_table.h"
#include "storage/open_account.h"

namespace kestril {

// Reads the stored chain of the table's descriptor into its lines. False
// after the storage told what is wrong with the chain (a short or looping
// chain is the warning 400); the table is then as it was.
[[nodiscard]] bool load_split(OpenAccount& account, SplitTable& table);

// Frees the records of a stored chain.
[[nodiscard]] bool release_split(OpenAccount& account, RecordNumber first, std::uint16_t lines);

// What a transaction is recorded with, and the chains around it.
struct SplitWrite {
  std::uint16_t lineCount = 0;  // for the transaction record
  RecordNumber firstRecord = 0;
  RecordNumber written = 0;   // the chain written for it now; 0: none
  RecordNumber replaced = 0;  // the chain it held, to be released once it is recorded; 0: none
  std::uint16_t replacedLines = 0;
};

enum class SplitStoreEnd : std::uint8_t {
  Stored,
  NoLineForRemainder,  // sixteen lines with memos, and an amount they do not add up to
  Failed,              // the chain could not be read or written (told)
};

struct SplitStoring {
  SplitStoreEnd end = SplitStoreEnd::Failed;
  SplitWrite write;
};

// Makes the lines add up to `amount` with a remainder line (complete_split),
// reading them first when they are only in the file, and writes them as a
// new chain when they changed. The table's lines are the completed ones
// afterwards; its descriptor still names the stored chain.
[[nodiscard]] SplitStoring store_split(OpenAccount& account, SplitTable& table, Amount amount);

// The transaction was recorded with `write`: the chain it held before is
// released, and the table now names the stored chain.
void split_recorded(OpenAccount& account, SplitTable& table, const SplitWrite& write);

// The transaction could not be recorded: the chain written for it goes.
void split_not_recorded(OpenAccount& account, const SplitWrite& write);

}  // namespace kestril
