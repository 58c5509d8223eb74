/*
 * Works out whether checks or transaction groups fall due soon and shows one notice about them.
 * The settings hold only the earliest date of each kind, which is enough: if that one lies past
 * the limit, so do the others. The text is chosen first, then wrapped for the message box.
 */
#include "shell/app/reminder.h"

#include <algorithm>
#include <utility>

#include "common/day_number.h"
#include "shell/app/program.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr std::string_view kChecksDue = "You have checks to print.";
constexpr std::string_view kGroupDue = "You have a transaction group due.";
constexpr std::string_view kBothDue = "Transaction group due and checks to print.";
constexpr std::string_view kWhatToDo = " Choose Open from Kestril's File Menu to display your accounts.";
// The notice's lines are broken to this width.
constexpr std::size_t kNoticeColumns = 46;

constexpr int kFriday = 5;
constexpr int kSaturday = 6;

// A date of 0 means there is none and is never due. Dates already past count as due.
bool dueBy(PackedDate date, int limit) { return date != 0 && date_to_day_number(date) <= limit; }

}  // namespace

int reminderLimit(PackedDate today, int remindDays) {
  int limit = date_to_day_number(today) + remindDays;
  const int weekday = weekday_of_day_number(limit);
  // Friday adds 2 and Saturday adds 1, and both land on Sunday. On a Wednesday with 2 days in
  // advance the limit falls on Friday and moves to Sunday, 4 days ahead.
  if (weekday == kFriday || weekday == kSaturday) limit += 7 - weekday;
  return limit;
}

std::optional<std::string> reminderText(const SettingsBlock& settings, PackedDate today) {
  const int limit = reminderLimit(today, settings.remindDays);
  const bool checks = dueBy(settings.earliestCheckToPrint, limit);
  const bool group = dueBy(settings.earliestGroupDue, limit);
  if (!checks && !group) return std::nullopt;
  const std::string_view what = checks && group ? kBothDue : checks ? kChecksDue : kGroupDue;
  return std::string(what) + std::string(kWhatToDo);
}

// With 10 columns, "pay the bills now" gives "pay the" and "bills now": adding "bills" would need
// 7 + 1 + 5 = 13. Runs of blanks shrink to one, and a word longer than a line gets a line of its
// own, uncut.
std::vector<std::string> wrapWords(const std::string& text, std::size_t columns) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    // After the last word find returns npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > columns) lines.push_back(std::exchange(line, {}));
    line += (line.empty() ? "" : " ") + word;
    at = end;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void showReminderOnce(Program& program) {
  if (!program.reminderPending) return;
  // Cleared before the box is shown, so a call made while it is up returns at once.
  program.reminderPending = false;
  if (const auto text = reminderText(program.settings, program.today))
    (void)messageBox(program.windows, 0, "Duewatch", wrapWords(*text, kNoticeColumns));
}

}  // namespace kestril
