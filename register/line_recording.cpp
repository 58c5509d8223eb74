#include "register/line_recording.h"

namespace kestril {

RecordOutcome recordLine(RegisterEngine& engine, Form& form, RegisterLine& line, std::size_t position) {
  const bool changed = engine.line_changed(form, line);
  const RecordOutcome outcome = engine.record_transaction(lineValues(form, line), position, changed);
  if (outcome.success && outcome.wasNew) engine.clear_line(form, line);
  return outcome;
}

}  // namespace kestril
