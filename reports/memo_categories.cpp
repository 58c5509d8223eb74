#include "reports/memo_categories.h"

#include <cstring>

#include "register/rules/find_pattern.h"

namespace kestril {

namespace {

constexpr std::size_t kFirstSlots = 64;

// A hash of the text eight bytes at a time: a memo is looked up for every
// transaction and split line of a report.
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

}  // namespace

MemoCategories::MemoCategories(const CategoryCatalog& catalog, bool skipExcluded)
    : catalog_(catalog), skipExcluded_(skipExcluded), slots_(kFirstSlots, 0) {}

const CategoryWords& MemoCategories::of(std::string_view memo) {
  const std::uint64_t hash = text_hash(memo);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const Known& known = known_[slots_[slot] - 1];
    if (known.hash == hash && known.memo == memo) return known.words;
  }
  return learn(memo, hash);
}

const CategoryWords& MemoCategories::learn(std::string_view memo, std::uint64_t hash) {
  normalize_field_text(memo, normalized_);
  known_.push_back(
      {.hash = hash, .memo = std::string(memo), .words = category_words(catalog_, normalized_, skipExcluded_)});
  if (2 * known_.size() <= slots_.size()) {
    place(known_.size() - 1);
  } else {
    slots_.assign(2 * slots_.size(), 0);
    for (std::size_t index = 0; index < known_.size(); ++index) place(index);
  }
  return known_.back().words;
}

void MemoCategories::place(std::size_t index) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = known_[index].hash & mask;
  while (slots_[slot] != 0) slot = (slot + 1) & mask;
  slots_[slot] = static_cast<std::uint32_t>(index + 1);
}

}  // namespace kestril
