#pragma once
// The keys that step a value: "+" and "=" one up, "-" and "_" one down
// (each pair shares a key, with and without Shift).
#include "platform/machine/keys.h"

namespace kestril {

// +1, -1, or 0 for any other key.
[[nodiscard]] constexpr int stepOfKey(keys::KeyCode key) {
  switch (key) {
    case '+':
    case '=': return +1;
    case '-':
    case '_': return -1;
    default: return 0;
  }
}

}  // namespace kestril
