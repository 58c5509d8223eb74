/*
 * Converts lines of text to and from a series of length-prefixed packed records. Encoding fails as
 * a whole at the first line that does not fit, while decoding keeps what it can read. The 0 byte
 * that ends packed text is dropped on writing and put back on reading.
 */
#include "shell/framework/order_form_file.h"

#include <algorithm>

#include "shell/framework/text_packing.h"

namespace kestril {

namespace {

// The packed bytes of a record: L + 1 of them, so at most 255 (L = 254).
constexpr std::size_t kLongestRecord = kOrderFormEnd;

}  // namespace

std::optional<std::vector<std::uint8_t>> encodeOrderForm(const std::vector<std::string>& lines) {
  std::vector<std::uint8_t> file;
  for (const std::string& line : lines) {
    auto packed = packText(line.empty() ? std::string(" ") : line);
    if (!packed) return std::nullopt;
    packed->pop_back();  // the record's length takes the place of the 0 byte
    if (packed->size() > kLongestRecord) return std::nullopt;
    // At most 255 bytes give a length byte of 254, which keeps 255 free as the end mark.
    file.push_back(static_cast<std::uint8_t>(packed->size() - 1));
    file.insert(file.end(), packed->begin(), packed->end());
  }
  file.push_back(kOrderFormEnd);
  return file;
}

std::vector<std::string> decodeOrderForm(std::span<const std::uint8_t> file) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < file.size() && file[at] != kOrderFormEnd) {
    // A length byte of 4 announces 5 bytes, and `at` then moves on by 6.
    const std::size_t length = std::min<std::size_t>(file[at] + 1u, file.size() - at - 1);
    std::vector<std::uint8_t> record(file.begin() + static_cast<std::ptrdiff_t>(at + 1),
                                     file.begin() + static_cast<std::ptrdiff_t>(at + 1 + length));
    record.push_back(0);
    lines.push_back(unpackText(record));
    at += 1 + length;
  }
  return lines;
}

}  // namespace kestril
