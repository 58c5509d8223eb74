#pragma once
// The arithmetic of the Calculator desk accessory: exact decimal
// arithmetic on amounts held as cents, one operation at a time (each
// operator applies the one before it).
#include <cstdint>
#include <string>

namespace kestril {

class Calculator {
 public:
  // Digits and "." (at most two decimals), "+", "-", "*", "/", "=",
  // Backspace (8) and "C" to clear. False for any other key.
  bool press(char key);
  // What the display shows: the number being typed, the last result
  // ("-12.50"), or "Error" after a division by zero or an overflow.
  std::string display() const;

 private:
  void applyPending();

  std::int64_t value_ = 0;  // the result so far, in cents
  char pending_ = 0;        // the operator waiting for its second operand
  std::string entry_;       // the number being typed
  bool error_ = false;
};

}  // namespace kestril
