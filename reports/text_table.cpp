#include "reports/text_table.h"

#include <bit>
#include <cstring>

namespace kestril {

namespace {

constexpr std::uint64_t kWordMultiplier = 0x9E3779B97F4A7C15;
constexpr std::uint64_t kFinalMultiplier = 0xBF58476D1CE4E5B9;

// The word of `text` at `at`, from eight bytes there. REQUIRES: at + 8 <= size.
std::uint64_t word_at(std::string_view text, std::size_t at) {
  std::uint64_t word = 0;
  std::memcpy(&word, text.data() + at, sizeof word);
  return word;
}

// A text shorter than a word as one.
std::uint64_t short_word(std::string_view text) {
  std::uint64_t word = 0;
  for (const char c : text) word = word << 8 | static_cast<unsigned char>(c);
  return word;
}

}  // namespace

// The words' products do not wait on one another; only a rotation and an
// exclusive or chain them.
std::uint64_t text_hash(std::string_view text) {
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  std::uint64_t hash = text.size();
  const auto mix = [&hash](std::uint64_t word) { hash = std::rotl(hash, 23) ^ (word * kWordMultiplier); };
  if (text.size() < kWord) {
    mix(short_word(text));
  } else {
    for (std::size_t at = 0; at + kWord <= text.size(); at += kWord) mix(word_at(text, at));
    // The last eight bytes, overlapping those mixed already.
    if (text.size() % kWord != 0) mix(word_at(text, text.size() - kWord));
  }
  hash ^= hash >> 32;
  hash *= kFinalMultiplier;
  return hash ^ (hash >> 29);
}

}  // namespace kestril
