#pragma once
// The category paths of the memo texts a report meets, each distinct text
// read once: the many transactions of an account name the same few
// categories again and again.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "reports/category_catalog.h"

namespace kestril {

class MemoCategories {
 public:
  // `skipExcluded`: categories whose report flag is set end a path.
  MemoCategories(const CategoryCatalog& catalog, bool skipExcluded);

  // The category words of `memo` normalized as the patterns see it; they
  // stay valid while this lives.
  [[nodiscard]] const CategoryWords& of(std::string_view memo);

 private:
  struct Known {
    std::uint64_t hash = 0;
    std::string memo;
    CategoryWords words;
  };
  [[nodiscard]] const CategoryWords& learn(std::string_view memo, std::uint64_t hash);
  // Enters known_[index] in a free slot.
  void place(std::size_t index);

  const CategoryCatalog& catalog_;
  bool skipExcluded_;
  std::deque<Known> known_;  // in the order met; a deque keeps them in place
  // Open addressing by the memo's hash: 1 + the index in known_, 0 for a
  // free slot. A power of two in size, never more than half full.
  std::vector<std::uint32_t> slots_;
  std::string normalized_;
};

}  // namespace kestril
