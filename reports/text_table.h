#pragma once
// Values by text, for the few distinct texts (memos, payees) that the many
// transactions of a report repeat: a text is found by a hash of it, taken
// eight bytes at a time, in a table of open addressing.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestril {

[[nodiscard]] std::uint64_t text_hash(std::string_view text);

template <typename Value>
class TextTable {
 public:
  TextTable() : slots_(kFirstSlots, 0) {}

  // The value of `text`; one made by `make(text)` the first time. Values
  // stay in place while the table lives.
  template <typename Make>
  Value& of(std::string_view text, Make&& make) {
    const std::uint64_t hash = text_hash(text);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
      Entry& entry = entries_[slots_[slot] - 1];
      if (entry.hash == hash && entry.text == text) return entry.value;
    }
    entries_.push_back({.hash = hash, .text = std::string(text), .value = make(text)});
    if (2 * entries_.size() <= slots_.size()) {
      place(entries_.size() - 1);
    } else {
      slots_.assign(2 * slots_.size(), 0);
      for (std::size_t index = 0; index < entries_.size(); ++index) place(index);
    }
    return entries_.back().value;
  }

 private:
  static constexpr std::size_t kFirstSlots = 64;
  struct Entry {
    std::uint64_t hash = 0;
    std::string text;
    Value value;
  };

  void place(std::size_t index) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = entries_[index].hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(index + 1);
  }

  std::deque<Entry> entries_;  // in the order met; a deque keeps them in place
  // 1 + the index of an entry, 0 for a free slot; a power of two in size,
  // never more than half full.
  std::vector<std::uint32_t> slots_;
};

}  // namespace kestril
