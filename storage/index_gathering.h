#pragma once
// The speedup index a rebuild makes of the data file, without the file
// access: the transactions' entries gathered from the records read in
// pieces, in file order, then put in the order that recording them one by
// one in file order gives, so that a rebuild keeps the register order and
// running balances the user saw. A reader that may not write uses it as it
// is; the rebuild also writes back the flags it recomputed.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "storage/index_entry.h"
#include "storage/record_bytes.h"

namespace kestril {

// Records read at once: the largest piece below 64,000 bytes.
inline constexpr std::size_t kRecordsPerPiece = 64000 / kRecordSize;

// The piece of records read at once. On a page boundary, because the host
// copies a file into such a buffer markedly faster than into one that
// merely happens to be somewhere on the heap.
struct alignas(4096) RecordPiece {
  std::uint8_t bytes[kRecordsPerPiece * kRecordSize];
};

class IndexGathering {
 public:
  // Gathers into `block`, which holds position 0 (standing for the file's
  // header) and nothing else, for a data file of `records` records.
  IndexGathering(std::vector<IndexEntry>& block, std::uint32_t records);

  // Gathers the transactions of a piece of records read from `first` on
  // and gives those whose kind bits were wrong their recomputed flags, in
  // the piece. Answers the stretch of the piece that changed (empty when
  // none did); the records between the changed ones are in it as they were
  // read. A damaged record (isSoundRecord) is no transaction and stays as
  // it is. REQUIRES: pieces come in file order, each record once.
  std::span<std::uint8_t> gatherPiece(std::span<std::uint8_t> piece, RecordNumber first);

  // Puts the block's entries in register order; once, after the last piece.
  void order();

  // The sum of the gathered amounts.
  [[nodiscard]] std::int64_t total() const { return total_; }

 private:
  void mergeLateEntries();

  // Those dated no earlier than any ahead of them in the file, which are
  // therefore in date order: all but the ones entered late. Into the index
  // block, after its position 0.
  std::vector<IndexEntry>& inOrder_;
  std::vector<IndexEntry> late_;  // the others, in file order
  PackedDate latest_ = 0;
  // By record number, set for transactions only: the check number's value,
  // then the entry's place in its day.
  std::unique_ptr<std::uint32_t[]> places_;
  std::int64_t total_ = 0;
};

}  // namespace kestril
