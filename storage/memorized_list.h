#pragma once
// The memorized list of an open account: one byte image holding the
// group-due date, the nine transaction groups and the entries (@Categories
// and memorized transactions, interleaved in insertion order, each kind
// sorted by name). It is read whole at open, changed only in memory, and
// written whole at close (memorized_list_file.h).
//
// Positions are byte offsets of entries into the image. The first entry is
// at kFirstEntryOffset; the terminator word 0 follows the last entry and
// its first byte is the last byte counted by usedSize().
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "common/amount.h"
#include "common/packed_date.h"
#include "storage/memorized_list_format.h"
#include "storage/memorized_list_group.h"

namespace kestril {

using ListPosition = std::size_t;

// An entry found by findListEntry, and its ordinal (from 0) among the
// entries of its kind; no position and ordinal -1 when there is none.
struct ListFind {
  std::optional<ListPosition> position;
  int ordinal = -1;
};

// What the check of a loaded image did to it.
enum class ListRepair : std::uint8_t {
  None,         // the image was sound
  Initialised,  // it was empty (usedSize 0) and is an empty list now
  Cut,          // an entry's trailer differed from its header: cut before it
  Emptied,      // the walk did not end at the stored end: an empty list now
};

class MemorizedList {
 public:
  // A zero-filled buffer of `capacity` bytes holding no image (usedSize 0).
  // At least room for an empty list is always given.
  explicit MemorizedList(std::size_t capacity);

  std::size_t capacity() const { return buffer_.size(); }
  std::uint16_t usedSize() const { return usedSize_; }
  // The usedSize bytes the file holds.
  std::span<const std::uint8_t> image() const { return std::span(buffer_).first(usedSize_); }
  // REQUIRES (here and below): the image has been checked.
  ListPosition terminator() const { return usedSize_ - 1; }

  // The first `usedSize` bytes, to be filled from the file; the rest of the
  // buffer stays zero. The image must be checked before any other use.
  // REQUIRES: usedSize + 1 <= capacity().
  std::span<std::uint8_t> loadArea(std::uint16_t usedSize);

  // Validates the loaded image and repairs it where needed (memorized list
  // damage is cut off or, when the walk goes wrong, the list is replaced by
  // an empty one); recomputes the group-due date. Clears changed() first
  // and sets it again for any repair.
  [[nodiscard]] ListRepair check();

  // Set by every change; cleared by the owner once the list is written.
  bool changed() const { return changed_; }
  void clearChanged() { changed_ = false; }

  // Groups are numbered 1 to 9.
  [[nodiscard]] TransactionGroup group(int number) const;
  void setGroup(int number, const TransactionGroup& group);
  PackedDate groupDueDate() const { return getU16(buffer_, kGroupDueDateOffset); }
  // The earliest next date among the defined groups whose date is not 0,
  // or 0; stored at offset 0.
  void recomputeGroupDueDate();

  // The bytes of the entry at `position`, header and trailer included.
  [[nodiscard]] std::span<const std::uint8_t> entryAt(ListPosition position) const;
  [[nodiscard]] EntryKind kindAt(ListPosition position) const;
  // Writes the group of the memorized transaction at `position` (the
  // groups' sizes are the caller's) or its scratch byte.
  void setMemorizedGroup(ListPosition position, int group);
  void setMemorizedScratch(ListPosition position, std::uint8_t value);
  // Writes the budget amount and the two flags of the @Category at
  // `position` in place; the list counts as changed when they differ.
  void setCategoryBudget(ListPosition position, Amount budget, bool budgetInclude, bool reportFlag);

  // Whether the list may grow to a used size, beyond what its buffer holds
  // (what the account's next open can load beside its index); without a
  // rule the buffer alone decides.
  using GrowthRule = std::function<bool(std::size_t usedSize)>;
  void limitGrowth(GrowthRule rule) { growthRule_ = std::move(rule); }

  // Inserts a framed entry (CategoryEntry::encode, MemorizedEntry::encode)
  // before the first entry of its kind whose key (name; description, then
  // memo) compares equal or greater, else at the end. Nothing when it does
  // not fit (the caller tells the user the list is full).
  [[nodiscard]] std::optional<ListPosition> insertListEntry(std::span<const std::uint8_t> entry);
  // Removes the entry at `position` and inserts `entry` in its sorted
  // place. Nothing, and the list as it was, when the list with `entry`
  // instead does not fit.
  [[nodiscard]] std::optional<ListPosition> replaceListEntry(ListPosition position,
                                                             std::span<const std::uint8_t> entry);
  // Removes an entry; a memorized transaction leaves its group.
  void removeListEntry(ListPosition position);

  [[nodiscard]] ListFind findListEntry(std::string_view name, EntryKind kind) const;
  // The |count|-th entry of `kind` after (count > 0) or before (count < 0)
  // `position`; for 0 the entry itself when of the kind, else the next.
  [[nodiscard]] std::optional<ListPosition> stepListEntry(ListPosition position, int count, EntryKind kind) const;
  [[nodiscard]] std::optional<ListPosition> firstListEntry(EntryKind kind) const;
  [[nodiscard]] std::optional<ListPosition> lastListEntry(EntryKind kind) const;

  // The current entry of an open list window: moved by inserts and removes
  // before it, forgotten when its entry is removed.
  void holdPosition(std::optional<ListPosition> position) { held_ = position; }
  std::optional<ListPosition> heldPosition() const { return held_; }

 private:
  std::uint16_t headerAt(ListPosition position) const { return getU16(buffer_, position); }
  std::optional<ListPosition> nextEntry(ListPosition position) const;
  std::optional<ListPosition> previousEntry(ListPosition position) const;
  std::optional<ListPosition> walkForward(std::optional<ListPosition> position, int count, EntryKind kind) const;
  std::optional<ListPosition> walkBackward(std::optional<ListPosition> position, int count, EntryKind kind) const;
  ListPosition insertionPoint(std::span<const std::uint8_t> entry) const;
  // Whether the image may take `usedSize` bytes: its buffer holds them and
  // the growth rule allows them (a list that does not grow always fits).
  [[nodiscard]] bool fits(std::size_t usedSize) const;
  // insertListEntry once the entry is known to fit.
  ListPosition placeEntry(std::span<const std::uint8_t> entry);
  void initialiseEmpty();
  void setUsedSize(std::size_t usedSize);

  std::vector<std::uint8_t> buffer_;
  std::uint16_t usedSize_ = 0;
  bool changed_ = false;
  std::optional<ListPosition> held_;
  GrowthRule growthRule_;
};

}  // namespace kestril
