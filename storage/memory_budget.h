#pragma once
// How the memory of an open account is shared between the speedup index,
// the memorized list buffer and the record cache, from the size of the
// largest block the machine can give.
#include <cstddef>
#include <cstdint>

namespace kestril {

// The probe starts here and steps down by 1000 bytes.
inline constexpr std::int64_t kLargestProbe = 320'000;

// The largest block the probe finds for a machine with `freeMemoryKb`
// kilobytes free, less the 32 bytes of its block header; 0 or less when
// nothing can be had.
[[nodiscard]] std::int64_t largestBlock(int freeMemoryKb);

enum class BudgetShortage : std::uint8_t {
  None,
  Account,        // "Not enough memory to load this account."
  MemorizedList,  // "... load Memorized list." then the account message
};

struct MemoryBudget {
  BudgetShortage shortage = BudgetShortage::None;
  std::int64_t indexBytes = 0;                      // I
  std::int64_t listBytes = 0;                       // B
  std::int64_t cacheBytes = 0;                      // C
  [[nodiscard]] std::size_t indexCapacity() const;  // positions, 0 included
  [[nodiscard]] std::size_t cacheSlots() const;
};

// `largest` = A, `fileEntries` = n, `listUsed` = L.
[[nodiscard]] MemoryBudget computeMemoryBudget(std::int64_t largest, std::int64_t fileEntries, std::int64_t listUsed);

// The most positions (0 included) a budget gives an index whose file holds
// `fileEntries` entries.
[[nodiscard]] std::size_t largestIndexCapacity(std::size_t fileEntries);

// True when a budget can be made from the largest block `largest` for an
// index of `fileEntries` entries beside a memorized list of `listUsed`
// bytes: an account of that size opens. More entries or a longer list only
// ever leave less room, so what a change grows the account to is what it
// must check.
[[nodiscard]] bool budgetFits(std::int64_t largest, std::int64_t fileEntries, std::int64_t listUsed);

// The most records N a rebuild can read on a machine with `freeMemoryKb`
// kilobytes free: it holds an index of N + 2 entries and a check-number
// table of 4 bytes for each of them.
[[nodiscard]] std::uint32_t rebuildRecordLimit(int freeMemoryKb);

}  // namespace kestril
