#include "storage/record_bytes.h"

#include <algorithm>

namespace kestril {

std::string getText(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width) {
  const auto field = bytes.subspan(offset, width);
  return std::string(field.begin(), field.end());
}

void putText(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width, std::string_view text) {
  const auto field = bytes.subspan(offset, width);
  const std::size_t copied = std::min(width, text.size());
  std::copy_n(text.begin(), copied, field.begin());
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(copied), field.end(), std::uint8_t{' '});
}

void prepareForDisk(std::span<std::uint8_t> record, RecordNumber number) {
  putU16(record, recordfield::kOwnNumber, number);
  putU16(record, recordfield::kUseStamp, 0);
  record[recordfield::kKind] &= 0x7F;
}

}  // namespace kestril
