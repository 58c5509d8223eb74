#pragma once
// The order of every sorted list of names: @Categories, memorized
// transactions, accounts.
#include <compare>
#include <string>
#include <string_view>

namespace kestril {

// Compares two names with letters folded to upper case and leading and
// trailing blanks of both ignored: "Rent" equals " RENT  ". Characters
// compare as unsigned bytes (code page 437 order); only a-z fold.
[[nodiscard]] std::weak_ordering compare_names(std::string_view a, std::string_view b);

[[nodiscard]] bool names_equal(std::string_view a, std::string_view b);

// A name as compare_names sees it, into `key`: without its surrounding
// blanks, a-z folded. Two names compare as their keys compare byte by byte.
void name_key(std::string_view name, std::string& key);

}  // namespace kestril
