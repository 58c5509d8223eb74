/*
 * Runs a modal window over the account's memorized entries, either to hand one back to the caller
 * or to assign entries to a transaction group. Both ways in collect the list positions, stop at
 * once when there are none, open the window and loop on its dialog until it ends. A ListWindow on
 * the stack holds the shared state; the form's line formatter and the event handler refer to it,
 * so it must outlive the window. Row n on screen stands for positions[n], so the positions are
 * collected again after a deletion.
 */
#include "register/memorized_list_window.h"

#include <algorithm>
#include <vector>

#include "common/padding.h"
#include "register/fields/field_access.h"
#include "register/fields/signal_tones.h"
#include "register/rules/memorized_transactions.h"
#include "register/rules/transaction_groups.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"
#include "storage/memorized_list_entries.h"

namespace kestril {

namespace {

// The list must stay first in the table of buildListForm. openListWindow puts its hint behind it
// so that this index still holds.
constexpr int kListField = 0;
constexpr int kListColumns = 73;
constexpr int kListRows = 12;  // the heading and ten lines
// The list starts at column 1, so the two extra columns leave one blank on either side of it.
constexpr int kClientColumns = kListColumns + 2;
// The entry chosen is shown with up to seven entries above it.
constexpr int kEntriesAboveChosen = 7;
// The Delete and Print buttons carry these hot keys and no answer, and runListWindow tells their
// presses apart by the same codes.
constexpr keys::KeyCode kDeleteKey = keys::alt('D');
constexpr keys::KeyCode kPrintKey = keys::alt('P');
constexpr std::string_view kAssignHint = "Press space bar to assign/unassign current transaction.";

// Widths of the line's parts.
constexpr std::size_t kDescriptionColumns = 23;
constexpr std::size_t kMemoColumns = 21;
constexpr int kAmountDigits = 9;  // seven dollar digits and the cents

// Ten columns, right-aligned and without a sign; zero gives ten blanks. Digits "12345" become
// "123.45" with four blanks in front.
std::string amountColumn(Amount amount) {
  if (amount == 0) return std::string(kAmountDigits + 1, ' ');
  std::string digits = format_amount_magnitude_text(amount, kAmountDigits);
  // Needs at least two characters: the subtraction is unsigned and would wrap for fewer.
  digits.insert(digits.size() - 2, ".");
  // The min keeps the unsigned blank count from wrapping: a text longer than ten gets no blanks
  // and widens the line instead of being cut.
  return std::string(kAmountDigits + 1 - std::min<std::size_t>(digits.size(), kAmountDigits + 1), ' ') + digits;
}

// Index n of the result is the n-th memorized entry in list order; the other kinds are stepped
// over. The positions go stale once an entry is removed.
std::vector<ListPosition> memorizedPositions(const MemorizedList& list) {
  std::vector<ListPosition> positions;
  for (auto p = list.firstListEntry(EntryKind::Memorized); p; p = list.stepListEntry(*p, 1, EntryKind::Memorized))
    positions.push_back(*p);
  return positions;
}

// The state of one run of the window. `window` is the owner pointer given to createWindow, and
// runListWindow takes null to mean that the window is gone.
struct ListWindow {
  MemorizedContext& context;
  int group = 0;  // the group assigned to; 0 when recalling
  std::vector<ListPosition> positions;
  Window* window = nullptr;

  // REQUIRES: the window is open, as the list control belongs to its form.
  ListControl& list() { return *window->form->field(kListField).list; }
  std::optional<ListPosition> current() {
    // The line is -1 once refill has found no entries, so an emptied list gives none here rather
    // than a bad index.
    const int line = list().currentLine;
    if (line < 0 || line >= static_cast<int>(positions.size())) return std::nullopt;
    return positions[static_cast<std::size_t>(line)];
  }

  void refill() {
    positions = memorizedPositions(context.list);
    ListControl& shown = list();
    shown.lineCount = static_cast<int>(positions.size());
    // Deleting the last of five entries leaves the line at 4 and the count at 4, so the line moves
    // up to 3. With nothing left it becomes -1.
    shown.currentLine = std::min(shown.currentLine, shown.lineCount - 1);
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp needs bounds that are
    // in order.
    shown.topLine = std::clamp(shown.topLine, 0, std::max(0, shown.lineCount - 1));
    redrawField(context.windows, *window->form, kListField);
  }

  // The assignment keys act on the current transaction.
  EventAnswer onEvent(Event& event) {
    // When recalling there is no group to assign to, so the keys go on to their usual handling.
    if (group == 0 || event.kind != EventKind::Key) return EventAnswer::PassOn;
    const std::optional<ListPosition> at = current();
    if (!at) return EventAnswer::PassOn;
    bool changed = false;
    switch (event.code) {
      // A toggle changes the membership either way and counts as a change; assigning and
      // unassigning report whether they did anything.
      case ' ': toggle_in_group(context.list, *at, group), changed = true; break;
      case '+':
      case '=': changed = assign_to_group(context.list, *at, group); break;
      case '-':
      case '_': changed = unassign_from_group(context.list, *at, group); break;
      default: return EventAnswer::PassOn;
    }
    // The group number is part of the line's text, so the list is redrawn to show it.
    if (changed) redrawField(context.windows, *window->form, kListField);
    // Consumed even when nothing changed, such as "+" on an entry already assigned, so that the
    // key has no second effect.
    return EventAnswer::Consumed;
  }

  // "W A R N I N G" first; the entry goes (leaving its group) with a tone.
  void deleteCurrent() {
    const std::optional<ListPosition> at = current();
    if (!at) return;
    if (messageBox(context.windows, buttonset::OkCancel, "W A R N I N G",
                   {"You are about to delete a memorized item."}) != kAnswerOk)
      return;
    // The removal makes the collected positions stale; refill must run before a line is drawn or
    // chosen again.
    context.list.removeListEntry(*at);
    soundSignal(context.bios, context.options, Signal::FallingPair);
    refill();
  }
};

// The form keeps a reference to `shown` for formatting lines, and takes the line count from the
// positions, which must be filled before this call.
Form buildListForm(ListWindow& shown, int buttonRow) {
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::Program,
       .rect = cellRect(1, 0, kListColumns, kListRows),
       .text = std::string(kMemorizedListHeading),
       .lineCount = static_cast<int>(shown.positions.size()),
       .formatLine =
           [&shown](int index, std::string& text) {
             // No range check here: the index is good as long as lineCount equals
             // positions.size(), which refill keeps up.
             text = " " + memorized_list_line(shown.context.list, shown.positions[static_cast<std::size_t>(index)]);
           }},
      {.kind = ControlKind::PushButton,
       .rect = cellRect(8, buttonRow, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton, .rect = cellRect(22, buttonRow, 10), .text = "Cancel", .answer = kAnswerCancel},
      {.kind = ControlKind::PushButton, .rect = cellRect(38, buttonRow, 10), .text = "Delete", .hotKey = kDeleteKey},
      {.kind = ControlKind::PushButton, .rect = cellRect(54, buttonRow, 9), .text = "Print", .hotKey = kPrintKey},
  };
  return buildForm(table);
}

// Opens the window; the list's current line at `start`.
void openListWindow(ListWindow& shown, const std::string& title, int helpNumber, int start) {
  const bool assigning = shown.group != 0;
  // Row 12 holds the hint when assigning, which pushes the buttons from row 13 to row 14 and makes
  // the window one row taller.
  const int buttonRow = kListRows + (assigning ? 2 : 1);
  Form form = buildListForm(shown, buttonRow);
  if (assigning) {
    form.fields.insert(form.fields.begin() + 1, makeField({.kind = ControlKind::StaticText,
                                                           .rect = cellRect(2, kListRows, kListColumns - 2),
                                                           .text = std::string(kAssignHint)}));
    // The same characters onEvent switches on; a key added to one belongs in the other.
    form.field(kListField).list->formCharacters = " +=-_";
  }
  shown.context.windows.createWindow({.owner = &shown.window,
                                      .rect = {150, 700, columnToUnits(kClientColumns), rowToUnits(buttonRow + 2)},
                                      .title = title,
                                      .flags = windowflag::SaveScreen,
                                      .events = [&shown](Window&, Event& e) { return shown.onEvent(e); },
                                      .helpNumber = helpNumber,
                                      .form = std::move(form)});
  ListControl& list = shown.list();
  Desktop& desktop = shown.context.windows.desktop();
  (void)moveCurrentLine(desktop, list, start);
  // With 30 lines of which 10 are visible, start 20 gives top 13, start 28 gives 20 so that the
  // last page is full, and start 3 gives 0.
  list.topLine = std::max(0, std::min(start - kEntriesAboveChosen, list.lineCount - visibleLineCount(list)));
  redrawField(shown.context.windows, *shown.window->form, kListField);
}

// Emptied is kept apart from Cancelled so that recalling can tell the user why the window went
// away.
enum class ListEnd : std::uint8_t { Chosen, Cancelled, Emptied };

// Runs the window until a line is chosen, Esc, or the last entry went.
ListEnd runListWindow(ListWindow& shown) {
  // Delete and Print leave the window up and go round again. A window closed from elsewhere during
  // the dialog counts as Cancelled.
  while (shown.window) {
    const Event ending = runDialog(shown.context.windows);
    if (!shown.window) break;
    if (ending.isKey(kDeleteKey)) {
      shown.deleteCurrent();
      // Also reached after a refused deletion, where the positions are unchanged and the loop goes
      // on.
      if (shown.positions.empty()) return ListEnd::Emptied;
    } else if (ending.isKey(kPrintKey)) {
      shown.context.printList();
    } else if (ending.isKey(keys::Enter)) {
      return ListEnd::Chosen;
    } else if (ending.isKey(keys::Esc) || ending.kind == EventKind::None) {
      // An ending without an event counts as Esc; otherwise the loop would start the dialog again.
      break;
    }
  }
  return ListEnd::Cancelled;
}

void tellEmpty(MemorizedContext& context) {
  (void)messageBox(context.windows, buttonset::Ok, "", {std::string(kMemorizedListEmpty)});
}

}  // namespace

// Each text is padded and then cut to its exact width, so the amount starts at offset 49 (23 + 2 +
// 21 + 3) and the type at 60. Group 0 means no group and adds nothing.
std::string memorized_list_line(const MemorizedList& list, ListPosition position) {
  const MemorizedEntry entry = MemorizedEntry::decode(list.entryAt(position));
  std::string line = blank_padded(entry.description, kDescriptionColumns).substr(0, kDescriptionColumns);
  line += entry.splits.empty() ? "  " : "S ";
  line += blank_padded(entry.memo, kMemoColumns).substr(0, kMemoColumns);
  line += entry.cleared ? " * " : "   ";
  line += amountColumn(entry.amount);
  line += " ";
  line += memorized_type_letters(entry.type);
  const int group = member_group(list, position);
  if (group != 0) line += " " + std::to_string(group);
  return line;
}

std::optional<ListPosition> recall_from_list(MemorizedContext& context, std::string_view startName) {
  ListWindow shown{.context = context, .positions = memorizedPositions(context.list)};
  if (shown.positions.empty()) {
    tellEmpty(context);
    return std::nullopt;
  }
  const ListFind start = context.list.findListEntry(startName, EntryKind::Memorized);
  // The ordinal serves as the row number; a negative one opens the list at its first line.
  openListWindow(shown, "Memorized Transactions", help::kMemorizedTransactions, std::max(0, start.ordinal));
  const ListEnd end = runListWindow(shown);
  // Read before the window closes, because current() asks the window's list control for the line.
  const std::optional<ListPosition> chosen = end == ListEnd::Chosen ? shown.current() : std::nullopt;
  (void)context.windows.closeWindow(&shown.window);
  if (end == ListEnd::Emptied) tellEmpty(context);
  return chosen;
}

AssignmentEnd assign_from_list(MemorizedContext& context, int number, const std::string& title) {
  // REQUIRES: `number` is not 0, which ListWindow takes to mean recalling and which turns the
  // assignment keys off.
  ListWindow shown{.context = context, .group = number, .positions = memorizedPositions(context.list)};
  if (shown.positions.empty()) {
    (void)messageBox(context.windows, buttonset::Ok, "Memorized List is Empty",
                     {"You must first memorize transactions before", "you can assign them to a transaction group.",
                      "To memorize a transaction, press OK, type", "out the transaction, then press Ctrl+M."});
    return AssignmentEnd::Empty;
  }
  // Opened after the check for an empty list, so that the early return has no assignment to
  // cancel.
  open_assignment(context.list);
  openListWindow(shown, title, help::kAssignTransactionsToGroup, 0);
  const ListEnd end = runListWindow(shown);
  (void)context.windows.closeWindow(&shown.window);
  // A list emptied by deletions ends here too and is reported as Cancelled, not Empty.
  if (end != ListEnd::Chosen) {
    cancel_assignment(context.list);
    return AssignmentEnd::Cancelled;
  }
  if (context.list.group(number).size > 0) soundSignal(context.bios, context.options, Signal::ThreeTones);
  return AssignmentEnd::Kept;
}

}  // namespace kestril
