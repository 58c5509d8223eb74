/*
 * Reads, steps and validates the check number of a register line. The key handler and the
 * validator are tied together by lastCheckNumber: stepping writes it, leaving the field with a new
 * positive number writes it too, and the next step in a field without a number starts from it.
 */
#include "register/fields/check_number_field.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/characters.h"
#include "register/fields/field_access.h"
#include "register/fields/step_keys.h"

namespace kestril {

namespace {

constexpr std::int32_t kHighestCheckNumber = 99999;
constexpr std::int32_t kRestartCheckNumber = 1001;

int stepOfEvent(const Event& event) { return event.kind == EventKind::Key ? stepOfKey(event.code) : 0; }

// Takes the step keys already waiting and adds them up; the first other
// event and everything behind it are put back in their order.
int waitingSteps(Desktop& desktop) {
  int steps = 0;
  std::vector<Event> behind;
  // The whole queue is drained. Once another event has been met, later step keys are kept behind
  // it too: for "+", "+", "5", "+" the first two count and "5", "+" go back.
  while (const std::optional<Event> waiting = desktop.pollEvent()) {
    if (behind.empty() && stepOfEvent(*waiting) != 0)
      steps += stepOfEvent(*waiting);
    else
      behind.push_back(*waiting);
  }
  for (const Event& event : behind) desktop.putBackEvent(event);
  return steps;
}

}  // namespace

std::int32_t check_number_value(std::string_view text) {
  if (text.starts_with('*')) return -1;
  std::size_t at = text.find_first_not_of(' ');
  std::int64_t value = 0;
  // Stopping once the value passes INT32_MAX keeps the 64-bit sum from overflowing however long
  // the text is. A text of blanks gives npos, which ends the loop at once with 0.
  for (; at < text.size() && is_decimal_digit(text[at]) && value <= INT32_MAX; ++at)
    value = value * 10 + (text[at] - '0');
  return static_cast<std::int32_t>(std::min<std::int64_t>(value, INT32_MAX));
}

std::int32_t stepped_check_number(std::int32_t start, int steps) {
  // Added in 64 bits so that the sum cannot overflow before the limits apply: 99999 and one step
  // up stays 99999, 1 and one step down gives 1001.
  const std::int64_t stepped = std::int64_t{start} + steps;
  if (stepped > kHighestCheckNumber) return kHighestCheckNumber;
  if (stepped <= 0) return kRestartCheckNumber;
  return static_cast<std::int32_t>(stepped);
}

KeyHandler makeCheckNumberKeyHandler(WindowRing& ring, std::int32_t& lastCheckNumber) {
  return [&ring, &lastCheckNumber](Form&, Field& field, Event& event) {
    if (event.isKey('*')) {
      setFieldText(field, std::string(kCheckToPrintNumber));
      return false;
    }
    const int step = stepOfEvent(event);
    if (step == 0) return true;
    // The -1 of a "*" text is raised to 0, so stepping from "*****" starts at lastCheckNumber, as
    // from an empty field.
    const std::int32_t inField = std::max(check_number_value(field.control.text), 0);
    const std::int32_t start = inField != 0 ? inField : lastCheckNumber;
    lastCheckNumber = stepped_check_number(start, step + waitingSteps(ring.desktop()));
    setFieldText(field, std::to_string(lastCheckNumber));
    return false;
  };
}

FieldValidator makeCheckNumberValidator(std::int32_t& lastCheckNumber, std::int32_t& value) {
  return [&lastCheckNumber, &value](Form&, Field& field) {
    const std::int32_t before = std::exchange(value, check_number_value(field.control.text));
    // Comparing with the earlier value keeps a mere pass through an old line numbered 950 from
    // resetting lastCheckNumber to 950.
    if (value > 0 && value != before) lastCheckNumber = value;
    return true;
  };
}

}  // namespace kestril
