#pragma once
// Character classes of the system's texts (code page 437 bytes).

namespace kestril {

[[nodiscard]] constexpr bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace kestril
