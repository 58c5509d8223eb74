#pragma once
// A check as the write-checks form and check printing see it: the values
// of its fields, not their texts.
#include <cstdint>
#include <string>

#include "common/amount.h"
#include "common/packed_date.h"
#include "storage/address_block.h"
#include "storage/record_bytes.h"

namespace kestril {

struct CheckValues {
  PackedDate date = 0;
  std::string payee;     // at most 40 characters
  Amount amount = 0;     // the check's amount, 0 or more (the register holds it negated)
  AddressBlock address;  // the message and the five address lines
  std::string memo;      // at most 31 characters, with its @Category
  std::uint16_t splitCount = 0;
  RecordNumber firstSplitRecord = 0;

  friend bool operator==(const CheckValues&, const CheckValues&) = default;
};

// True when the message and all five address lines are blank: the check
// then keeps no address block.
[[nodiscard]] bool addressIsBlank(const AddressBlock& address);

}  // namespace kestril
