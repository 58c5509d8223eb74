/*
 * Runs the list of transaction groups and the form that describes one of them. choose_group keeps
 * one window open in a loop, so the list stays up after a deletion, and hands back a group number
 * counted from 1; setup_groups passes that number to describeGroup and then to the assignment
 * window. The state of each dialog sits in a small struct in the calling function, and callbacks
 * in the form refer to it, so the struct must live until its window is closed. The describe form
 * changes the stored group only once it is confirmed.
 */
#include "register/group_dialogs.h"

#include <string>
#include <vector>

#include "common/date_text.h"
#include "common/edit_mask.h"
#include "common/padding.h"
#include "register/fields/date_fields.h"
#include "register/fields/field_access.h"
#include "register/fields/radio_group.h"
#include "register/fields/signal_tones.h"
#include "register/memorized_list_window.h"
#include "register/rules/transaction_groups.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr int kGroupListField = 0;
constexpr int kGroupListColumns = 68;
constexpr int kGroupListRows = 11;  // the heading and nine lines
constexpr keys::KeyCode kDeleteKey = keys::alt('D');

// "Describe Group N": the name, the eight frequencies, the date.
constexpr int kNameField = 1;
// Field numbers follow the order in which describeForm fills its table: name label 0, name 1,
// "Frequency:" 2, then the radio buttons. The date's own label comes between the last button and
// the date field, hence the + 1; with eight frequencies the date is field 12.
constexpr int kFirstFrequencyField = 3;
constexpr int kDateField = kFirstFrequencyField + kFrequencyCount + 1;
constexpr int kDescribeColumns = 64;
constexpr int kFrequencyColumnWidth = 20;

// With confirmation switched off in the options the deletion goes ahead unasked. Otherwise any
// answer but Yes keeps the group.
bool confirmGroupDelete(MemorizedContext& context) {
  if (!context.options.requestConfirmation) return true;
  return messageBox(context.windows, buttonset::YesNo, "W A R N I N G",
                    {"You are about to permanently delete", "a transaction group.  Are you sure",
                     "you want to do this."}) == kAnswerYes;
}

// The open group list, referred to by the line formatter of its form. list() and chosen() go
// through window, so they may be called only while it is not null.
struct GroupList {
  MemorizedContext& context;
  Window* window = nullptr;
  ListControl& list() { return *window->form->field(kGroupListField).list; }
  int chosen() { return std::max(0, list().currentLine) + 1; }
};

Form groupListForm(GroupList& shown, bool withDelete) {
  const int buttonRow = kGroupListRows + 1;
  std::vector<FieldSpec> table = {
      {.kind = ControlKind::Program,
       .rect = cellRect(1, 0, kGroupListColumns, kGroupListRows),
       .text = std::string(kGroupListHeading),
       .lineCount = kGroupCount,
       .formatLine =
           [&shown](int index, std::string& text) {
             // Reads the group anew each time a line is formatted, so redrawing the field is
             // enough to show a deletion.
             text = " " + group_list_line(shown.context.list.group(index + 1), index + 1);
           }},
      {.kind = ControlKind::PushButton,
       .rect = cellRect(10, buttonRow, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton, .rect = cellRect(27, buttonRow, 10), .text = "Cancel", .answer = kAnswerCancel},
  };
  // Delete carries a hot key and no answer; choose_group recognizes it by that key.
  if (withDelete)
    table.push_back(
        {.kind = ControlKind::PushButton, .rect = cellRect(46, buttonRow, 10), .text = "Delete", .hotKey = kDeleteKey});
  return buildForm(table);
}

// The frequency chosen: the radio button that is on.
GroupFrequency chosenFrequency(const Form& form) {
  for (int value = 0; value < kFrequencyCount; ++value)
    if (form.field(kFirstFrequencyField + value).control.checked) return static_cast<GroupFrequency>(value);
  // Reached when no button is on.
  return GroupFrequency::None;
}

// What the describe form works on. The date validators write to date while the form is open, and
// describeGroup reads it after OK.
struct DescribeDialog {
  MemorizedContext& context;
  PackedDate date = 0;
  Window* window = nullptr;
};

// The date may stay empty only with the frequency None.
FieldValidator groupDateValidator(DescribeDialog& dialog, FieldValidator fullDate) {
  return [&dialog, fullDate = std::move(fullDate)](Form& form, Field& field) {
    // Blanks around the text are ignored, so a field of spaces counts as empty. The frequency is
    // read from the form at this moment, not from the stored group: a date left empty under None
    // passes, while the same empty field under another frequency goes to the full date check.
    if (without_surrounding_blanks(field.control.text).empty() && chosenFrequency(form) == GroupFrequency::None) {
      // Clears a date left from the stored group or from earlier typing, which would otherwise be
      // saved although the field is empty.
      dialog.date = 0;
      return true;
    }
    return fullDate(form, field);
  };
}

// Builds the form in the order the field constants above rely on. The dialog must outlive the
// form, as the date validator holds a reference to it. A group that is not defined shows an empty
// name and date, whatever its record holds.
Form describeForm(DescribeDialog& dialog, const TransactionGroup& group, const PackedDate& today) {
  const DateEntry entry{today, dialog.date};
  std::vector<FieldSpec> table = {
      {.kind = ControlKind::StaticText, .rect = cellRect(2, 1, 21), .text = "Name for this group:"},
      {.kind = ControlKind::EditField,
       .rect = cellRect(23, 1, static_cast<int>(kGroupNameWidth)),
       .text = group.defined ? std::string(without_trailing_blanks(group.name)) : std::string(),
       .width = static_cast<int>(kGroupNameWidth)},
      {.kind = ControlKind::StaticText, .rect = cellRect(2, 3, 11), .text = "Frequency:"},
  };
  // Fills columns of three from top to bottom. Value 5 goes to the second column, third line:
  // column 4 + 1 * 20 = 24, row 4 + 2 = 6.
  for (int value = 0; value < kFrequencyCount; ++value)
    table.push_back({.kind = ControlKind::RadioButton,
                     .rect = cellRect(4 + value / 3 * kFrequencyColumnWidth, 4 + value % 3, kFrequencyColumnWidth - 1),
                     .text = std::string(frequency_name(static_cast<GroupFrequency>(value))),
                     .keyHandler = radioGroup(dialog.context.windows, kFirstFrequencyField, kFrequencyCount)});
  table.push_back({.kind = ControlKind::StaticText, .rect = cellRect(2, 8, 21), .text = "Next scheduled date: "});
  table.push_back({.kind = ControlKind::EditField,
                   .rect = cellRect(23, 8, 8),
                   .text = group.defined && group.nextDate != 0 ? date_to_field_text(group.nextDate) : std::string(),
                   .mask = std::string(editmask::kFullDate),
                   .validator = groupDateValidator(dialog, makeFullDateValidator(dialog.context.windows, entry)),
                   .keyHandler = makeFullDateKeyHandler(entry)});
  table.push_back({.kind = ControlKind::PushButton,
                   .rect = cellRect(16, 10, 8),
                   .text = "OK",
                   .answer = kAnswerOk,
                   .isDefault = true});
  table.push_back(
      {.kind = ControlKind::PushButton, .rect = cellRect(36, 10, 10), .text = "Cancel", .answer = kAnswerCancel});
  Form form = buildForm(table);
  const auto frequency = static_cast<int>(group.defined ? group.frequency : GroupFrequency::None);
  // A stored frequency past the known ones turns on the first button, so the index stays within
  // the radio buttons.
  form.field(kFirstFrequencyField + (frequency < kFrequencyCount ? frequency : 0)).control.checked = true;
  return form;
}

// True when the user described the group with OK.
bool describeGroup(MemorizedContext& context, int number, const PackedDate& today) {
  const TransactionGroup group = context.list.group(number);
  // Starts with the stored date, so an untouched date is saved back as it was.
  DescribeDialog dialog{.context = context, .date = group.defined ? group.nextDate : PackedDate{0}};
  context.windows.createWindow(
      {.owner = &dialog.window,
       .rect = {columnToUnits(7), rowToUnits(5), columnToUnits(kDescribeColumns), rowToUnits(12)},
       .title = std::string("Describe Group ") + static_cast<char>('0' + number),
       .flags = windowflag::SaveScreen,
       .helpNumber = help::kDescribeGroup,
       .form = describeForm(dialog, group, today)});
  const Event ending = runDialog(context.windows);
  const bool described = dialog.window && ending.isKey(keys::Enter);
  // The name and frequency still live in the form, so they have to be taken before the window is
  // closed. The date comes from the dialog struct, where the validator left it.
  if (described) {
    Form& form = *dialog.window->form;
    describe_group(context.list, number, form.field(kNameField).control.text, chosenFrequency(form), dialog.date);
  }
  (void)context.windows.closeWindow(&dialog.window);
  return described;
}

// Group 3 named "Rent" gives "Assign Transactions to Group 3: Rent"; a blank name leaves out the
// colon. The number is added as a single character, which holds for 1 to 9.
std::string assignmentTitle(const TransactionGroup& group, int number) {
  std::string title = std::string("Assign Transactions to Group ") + static_cast<char>('0' + number);
  const std::string_view name = without_trailing_blanks(group.name);
  if (!name.empty()) title += ": " + std::string(name);
  return title;
}

}  // namespace

std::optional<int> choose_group(MemorizedContext& context, GroupListPurpose purpose) {
  const bool modify = purpose == GroupListPurpose::Modify;
  GroupList shown{context};
  context.windows.createWindow(
      {.owner = &shown.window,
       .rect = {columnToUnits(4), rowToUnits(5), columnToUnits(kGroupListColumns + 2), rowToUnits(kGroupListRows + 3)},
       .title = modify ? "Select Transaction Group to Modify" : "Select Transaction Group to Execute",
       .flags = windowflag::SaveScreen,
       .helpNumber = modify ? help::kSelectGroupToModify : help::kSelectGroupToExecute,
       .form = groupListForm(shown, modify)});
  std::optional<int> chosen;
  // Runs the same window again after each Delete, whether confirmed or declined. Any other ending
  // leaves the loop, and only Enter sets a choice.
  while (shown.window) {
    const Event ending = runDialog(context.windows);
    if (!shown.window) break;
    if (modify && ending.isKey(kDeleteKey)) {
      if (!confirmGroupDelete(context)) continue;
      // The list does not move on deletion: the group loses its contents but keeps its number and
      // line, so redrawing the field is all the window needs.
      delete_group(context.list, shown.chosen());
      soundSignal(context.bios, context.options, Signal::FallingPair);
      redrawField(context.windows, *shown.window->form, kGroupListField);
      continue;
    }
    // Must be read while the window is open, because chosen() looks at the list control.
    if (ending.isKey(keys::Enter)) chosen = shown.chosen();
    break;
  }
  (void)context.windows.closeWindow(&shown.window);
  return chosen;
}

void setup_groups(MemorizedContext& context, const PackedDate& today) {
  const std::optional<int> number = choose_group(context, GroupListPurpose::Modify);
  // Cancel in either dialog ends here, before anything is assigned. Groups deleted from the list
  // by then stay deleted.
  if (!number || !describeGroup(context, *number, today)) return;
  (void)assign_from_list(context, *number, assignmentTitle(context.list.group(*number), *number));
  // Runs however the assignment window ended, so a group left without members, name and date does
  // not stay defined. The title above reads the group again to show the name just entered.
  finish_assignment(context.list, *number);
}

}  // namespace kestril
