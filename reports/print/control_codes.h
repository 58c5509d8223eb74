#pragma once
// A page setup's control codes as they are typed and as they are sent: a
// backslash and up to three digits send the byte of that decimal number
// (taken mod 1000, then as a byte), two backslashes send one, and every
// other character goes as it is (a backslash before anything else too).
#include <string>
#include <string_view>

namespace kestril {

[[nodiscard]] std::string decode_control_codes(std::string_view typed);

}  // namespace kestril
