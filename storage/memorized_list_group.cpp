/*
 * Converts a transaction group to and from its fixed record in the list image. Decoding and
 * encoding share one set of offsets, so a change to the layout is made there once and applies both
 * ways; both need a span of at least one whole record.
 */
#include "storage/memorized_list_group.h"

#include <cassert>

#include "common/padding.h"
#include "storage/memorized_list_format.h"

namespace kestril {

namespace {

constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kSizeOffset = 20;
constexpr std::size_t kFrequencyOffset = 22;
constexpr std::size_t kFirstDayOffset = 23;
constexpr std::size_t kSecondDayOffset = 24;
constexpr std::size_t kDefinedOffset = 25;
// The last field: its two bytes end at 28, which is kGroupRecordSize.
constexpr std::size_t kNextDateOffset = 26;

}  // namespace

// The fields not named here take their defaults, so the group is undefined, has size 0 and no next
// date.
TransactionGroup TransactionGroup::unused() { return {.name = blank_padded(kUnusedGroupName, kGroupNameWidth)}; }

TransactionGroup TransactionGroup::decode(std::span<const std::uint8_t> record) {
  assert(record.size() >= kGroupRecordSize);
  return {
      .name = getText(record, kNameOffset, kGroupNameWidth),
      .size = getU16(record, kSizeOffset),
      .frequency = static_cast<GroupFrequency>(record[kFrequencyOffset]),
      .firstDay = record[kFirstDayOffset],
      .secondDay = record[kSecondDayOffset],
      .defined = record[kDefinedOffset] != 0,
      .nextDate = getU16(record, kNextDateOffset),
  };
}

void TransactionGroup::encode(std::span<std::uint8_t> record) const {
  assert(record.size() >= kGroupRecordSize);
  putText(record, kNameOffset, kGroupNameWidth, name);
  putU16(record, kSizeOffset, size);
  record[kFrequencyOffset] = static_cast<std::uint8_t>(frequency);
  record[kFirstDayOffset] = firstDay;
  record[kSecondDayOffset] = secondDay;
  // Decoding takes a nonzero byte as defined, so another value than 1 comes back as 1 once the
  // group is written again.
  record[kDefinedOffset] = defined ? 1 : 0;
  putU16(record, kNextDateOffset, nextDate);
}

}  // namespace kestril
