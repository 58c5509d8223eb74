/*
 * Hands the lookup a reader that normalizes an unknown memo into the shared buffer before matching
 * its categories.
 */
#include "reports/memo_categories.h"

#include "register/rules/find_pattern.h"

namespace kestril {

const CategoryWords& MemoCategories::of(std::string_view memo) {
  return known_.of(memo, [this](std::string_view text) {
    normalize_field_text(text, normalized_);
    return category_words(catalog_, normalized_, skipExcluded_);
  });
}

}  // namespace kestril
