#pragma once
// The category paths of the memo texts a report meets, each distinct text
// read once: the many transactions of an account name the same few
// categories again and again.
#include <string>
#include <string_view>

#include "reports/category_catalog.h"
#include "reports/text_table.h"

namespace kestril {

class MemoCategories {
 public:
  // `skipExcluded`: categories whose report flag is set end a path.
  MemoCategories(const CategoryCatalog& catalog, bool skipExcluded) : catalog_(catalog), skipExcluded_(skipExcluded) {}

  // The category words of `memo` normalized as the patterns see it; they
  // stay valid while this lives.
  [[nodiscard]] const CategoryWords& of(std::string_view memo);

 private:
  const CategoryCatalog& catalog_;
  bool skipExcluded_;
  TextTable<CategoryWords> known_;
  std::string normalized_;
};

}  // namespace kestril
