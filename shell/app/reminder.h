#pragma once
// The reminder of checks to print and transaction groups due, shown once
// after each start when the menus are first refreshed.
#include <optional>
#include <string>
#include <vector>

#include "common/packed_date.h"
#include "storage/settings_block.h"

namespace kestril {

struct Program;

// The last day the reminder looks ahead to: `today` plus the days in
// advance, a Friday or Saturday moved on to the following Sunday.
[[nodiscard]] int reminderLimit(PackedDate today, int remindDays);

// The notice's text when a check to print or a group falls due by the
// limit; nothing otherwise.
[[nodiscard]] std::optional<std::string> reminderText(const SettingsBlock& settings, PackedDate today);

// `text` broken between words into lines of at most `columns` characters.
[[nodiscard]] std::vector<std::string> wrapWords(const std::string& text, std::size_t columns);

// While the reminder is pending: clears it and, when anything is due,
// shows the "Duewatch" notice.
void showReminderOnce(Program& program);

}  // namespace kestril
