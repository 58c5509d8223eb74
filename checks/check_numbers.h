#pragma once
// The numbers of check forms: the starting number of a print run and its
// keys, the numbers of the checks a run printed, and which of them printed
// correctly. Forms carry five-digit numbers, so the number after 99,999
// is 0.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestril {

// The starting number a blank or stepped-out number field falls back to.
inline constexpr std::int32_t kFallbackStartingNumber = 1001;
// The highest number the step keys leave (not 99,999).
inline constexpr std::int32_t kHighestSteppedNumber = 99'998;
inline constexpr std::int32_t kCheckNumberCycle = 100'000;

// A number field's text: "%-5ld".
[[nodiscard]] std::string checkNumberText(std::int32_t number);

// The number a five-digit number field holds: nothing when it is blank or
// holds anything but blanks and digits.
[[nodiscard]] std::optional<std::int32_t> readCheckNumberField(std::string_view text);

// The field's number after one press of a step key (`step` +1 or -1): a
// result above 99,998 or below 1, or a blank field, is `fallback`.
[[nodiscard]] std::int32_t steppedFormNumber(std::string_view text, int step, std::int32_t fallback);

// The form number that follows `number`: 99,999 is followed by 0.
[[nodiscard]] std::int32_t nextFormNumber(std::int32_t number);

// The checks a run printed: `count` forms from `first` on.
struct PrintedChecks {
  std::int32_t first = 0;
  std::size_t count = 0;

  // The number of the run's check `k` (0-based).
  [[nodiscard]] std::int32_t numberOf(std::size_t k) const;
  [[nodiscard]] std::int32_t last() const { return numberOf(count - 1); }
};

// The answer to "Did checks print OK?": how many checks printed correctly,
// all of them for a blank answer, those before the check named for one of
// the run's numbers; nothing for any other answer (a typed 0 included,
// unless 0 is one of them). REQUIRES: run.count >= 1.
[[nodiscard]] std::optional<std::size_t> checksPrintedCorrectly(std::string_view answer, const PrintedChecks& run);

}  // namespace kestril
