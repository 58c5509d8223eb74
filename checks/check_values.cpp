/*
 * Tells whether an address block holds any text, taking lines of nothing but trailing blanks as
 * empty.
 */
#include "checks/check_values.h"

#include <algorithm>

#include "common/padding.h"

namespace kestril {

bool addressIsBlank(const AddressBlock& address) {
  const auto blank = [](const std::string& text) { return without_trailing_blanks(text).empty(); };
  return blank(address.message) && std::all_of(address.lines.begin(), address.lines.end(), blank);
}

}  // namespace kestril
