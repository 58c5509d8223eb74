#include "reports/text_table.h"

#include <cstring>

namespace kestril {

std::uint64_t text_hash(std::string_view text) {
  std::uint64_t hash = text.size();
  const auto mix = [&hash](std::uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15;
    hash ^= hash >> 29;
  };
  std::uint64_t word = 0;
  std::size_t at = 0;
  for (; at + sizeof word <= text.size(); at += sizeof word) {
    std::memcpy(&word, text.data() + at, sizeof word);
    mix(word);
  }
  if (at == text.size()) return hash;
  // The last eight bytes, overlapping those mixed already, or the few there are.
  if (text.size() >= sizeof word) {
    std::memcpy(&word, text.data() + text.size() - sizeof word, sizeof word);
  } else {
    word = 0;
    for (const char c : text) word = word << 8 | static_cast<unsigned char>(c);
  }
  mix(word);
  return hash;
}

}  // namespace kestril
