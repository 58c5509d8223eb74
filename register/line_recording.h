#pragma once
// Recording the register line: its values go to the register engine, and a
// new line recorded is emptied for the next one.
#include <cstddef>

#include "register/register_engine.h"
#include "register/register_line.h"

namespace kestril {

// Records the line's values (lineValues) as a new transaction (position
// N + 1) or as a change of the one at `position`, with its split lines
// completed and stored (store_split), and empties a new line once it is
// recorded (startNextNewLine).
[[nodiscard]] RecordOutcome recordLine(RegisterEngine& engine, Form& form, RegisterLine& line, std::size_t position);

}  // namespace kestril
