/*
 * Changes the memorized list through small modal dialogs. Adding and editing share describe, which
 * asks for a description only, while memorizing builds its own form with a name as well. Both go
 * through runDescriptionDialog, which copies the texts out before the window closes, and then hand
 * an entry to saveAndTell, where a given position is replaced and an absent one means a new entry.
 * Deleting works on the list directly, after an optional question.
 */
#include "register/category_dialogs.h"

#include <array>
#include <string>

#include "common/padding.h"
#include "register/fields/field_access.h"
#include "register/fields/signal_tones.h"
#include "shell/framework/recording_status.h"
#include "register/rules/category_list.h"
#include "register/rules/memo_categories.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr std::string_view kListFull = "@Category list is full.";
constexpr std::array<std::string_view, 4> kDeleting = {"Deleting @Category", "You are about to permanently delete",
                                                       "a category.  Are you sure you want",
                                                       "to delete this category?"};
constexpr std::string_view kNameMissing = "Please enter a category name";
constexpr std::string_view kDescriptionLabel = " Description (optional): ";
constexpr int kNameColumns = static_cast<int>(CategoryEntry::kNameWidth);
constexpr int kDescriptionColumns = static_cast<int>(CategoryEntry::kDescriptionWidth);
constexpr int kLabelColumns = 26;
constexpr int kDialogColumns = kLabelColumns + kDescriptionColumns + 3;

FieldSpec label(int row, std::string_view text) {
  return {.kind = ControlKind::StaticText, .rect = cellRect(1, row, kLabelColumns), .text = std::string(text)};
}

FieldSpec edit(int row, int columns, std::string text = {}, FieldValidator validator = {}) {
  return {.kind = ControlKind::EditField,
          .rect = cellRect(kLabelColumns + 1, row, columns),
          .text = std::move(text),
          .width = columns,
          .validator = std::move(validator)};
}

// Appends the buttons, so the numbers of the fields already in the table stay as they are. Around
// the middle column they span -14 to +14: OK takes 8 columns, 10 stay blank and Cancel takes 10.
void buttons(std::vector<FieldSpec>& table, int row) {
  table.push_back({.kind = ControlKind::PushButton,
                   .rect = cellRect(kDialogColumns / 2 - 14, row, 8),
                   .text = "OK",
                   .answer = kAnswerOk,
                   .isDefault = true});
  table.push_back({.kind = ControlKind::PushButton,
                   .rect = cellRect(kDialogColumns / 2 + 4, row, 10),
                   .text = "Cancel",
                   .answer = kAnswerCancel});
}

// Surrounding blanks are cut, so a description of blanks alone is saved as an empty one.
std::string textOf(const Window& window, int field) {
  return std::string(without_surrounding_blanks(window.form->field(field).control.text));
}

// Runs the dialog until Enter (true) or Esc; `text` then holds what field
// `field` said.
bool runDescriptionDialog(CategoryContext& c, std::string title, int helpNumber, Form form,
                          std::vector<std::string*> texts) {
  Window* window = nullptr;
  c.windows.createWindow({.owner = &window,
                          .rect = {1000, 1700, columnToUnits(kDialogColumns), rowToUnits(5)},
                          .title = std::move(title),
                          .flags = windowflag::SaveScreen,
                          .helpNumber = helpNumber,
                          .form = std::move(form)});
  const Event ending = runDialog(c.windows);
  // The window pointer is tested as well as the key, since the fields are read through it below.
  const bool confirmed = window && ending.isKey(keys::Enter);
  // `texts` runs parallel to the start of the field table: a null pointer skips a label, and the
  // buttons at the end need no element. The form belongs to the window, so the copying has to come
  // before closeWindow.
  if (confirmed)
    for (std::size_t field = 0; field < texts.size(); ++field)
      if (texts[field]) *texts[field] = textOf(*window, static_cast<int>(field));
  (void)c.windows.closeWindow(&window);
  return confirmed;
}

// Saves the entry in place of `replaced` and says so; "@Category list is full." when it does not fit.
bool saveAndTell(CategoryContext& c, const CategoryEntry& entry, std::optional<ListPosition> replaced) {
  if (!save_category(c.list, entry, replaced)) {
    (void)messageBox(c.windows, buttonset::Ok, "", {std::string(kListFull)});
    return false;
  }
  // The status word goes up before the tones and is closed after them, so it is on show while they
  // sound. The full-list path has already returned and does neither.
  RecordingStatus status(c.windows);
  status.show(StatusWord::Memorizing);
  soundSignal(c.bios, c.options, Signal::ThreeTones);
  status.close();
  return true;
}

// The one-field dialog of add_category and edit_category.
bool describe(CategoryContext& c, const std::string& title, CategoryEntry entry, std::optional<ListPosition> replaced) {
  // Field 0 is the label and field 1 the edit field, which is why the pointers passed below are
  // null and then the description.
  std::vector<FieldSpec> table = {label(1, kDescriptionLabel), edit(1, kDescriptionColumns, entry.description)};
  buttons(table, 3);
  std::string description;
  if (!runDescriptionDialog(c, title, help::kMemorizeCategory, buildForm(table), {nullptr, &description})) return false;
  // `entry` is this function's own copy, so the list stays untouched until saveAndTell.
  entry.description = description;
  return saveAndTell(c, entry, replaced);
}

}  // namespace

bool add_category(CategoryContext& c, std::string_view name) {
  // Only the name is given; the other members take their defaults until the description is filled
  // in.
  return describe(c, "Adding @Category " + std::string(name), {.name = std::string(name)}, std::nullopt);
}

bool edit_category(CategoryContext& c, ListPosition position) {
  const CategoryEntry old = category_entry(c.list, position);
  // The entry is built anew: the flags stay, the budget amount starts at 0.
  const CategoryEntry entry{.reportFlag = old.reportFlag,
                            .budgetInclude = old.budgetInclude,
                            .name = old.name,
                            .description = old.description};
  return describe(c, "Editing @Category " + old.name, entry, position);
}

void memorize_category(CategoryContext& c) {
  // Indexes into the table below: label 0, name 1, label 2, description 3. A change in the table's
  // order has to be made here and in the list of text pointers too.
  constexpr int kNameField = 1, kDescriptionField = 3;
  // The validator holds this by reference, so it must live as long as the dialog;
  // runDescriptionDialog runs the dialog to its end before returning here.
  bool descriptionCopied = false;
  FieldValidator cleanName = [&c, &descriptionCopied](Form& form, Field& field) {
    const std::string name = clean_category_name(field.control.text);
    // The cleaned name goes back into the field before it is tested, so the user sees the form
    // that will be used. A name with nothing left after cleaning is refused with a message.
    setFieldText(field, name);
    redrawField(c.windows, form, kNameField);
    if (name.empty()) {
      (void)messageBox(c.windows, buttonset::Ok, "", {std::string(kNameMissing)});
      return false;
    }
    // The description of a category of that name, once, while none is typed.
    Field& description = form.field(kDescriptionField);
    const auto found = find_category(c.list, name);
    // Once a description has been copied, clearing it leaves it empty: another pass through the
    // name field does not fill it in again. Text the user has typed is kept.
    if (found && !descriptionCopied && without_surrounding_blanks(description.control.text).empty()) {
      setFieldText(description, found->entry.description);
      redrawField(c.windows, form, kDescriptionField);
      descriptionCopied = true;
    }
    return true;
  };
  std::vector<FieldSpec> table = {label(1, " @Category Name:"), edit(1, kNameColumns, {}, std::move(cleanName)),
                                  label(2, kDescriptionLabel), edit(2, kDescriptionColumns)};
  buttons(table, 4);
  std::string name, description;
  if (!runDescriptionDialog(c, "Memorize @Category", help::kMemorizeCategory, buildForm(table),
                            {nullptr, &name, nullptr, &description}))
    return;
  std::optional<ListPosition> replaced;
  // Looked up again, because the name is settled only when the dialog has ended. A match passes on
  // its position, so the old entry is replaced instead of a second one being added.
  if (const auto found = find_category(c.list, name)) replaced = found->position;
  (void)saveAndTell(c, {.name = name, .description = description}, replaced);
}

bool delete_category(CategoryContext& c, ListPosition position) {
  // With confirmations off the question is not asked at all; with them on, any answer but Yes
  // keeps the category.
  if (c.options.requestConfirmation && messageBlockBox(c.windows, kDeleting, buttonset::YesNo) != kAnswerYes)
    return false;
  c.list.removeListEntry(position);
  soundSignal(c.bios, c.options, Signal::FallingPair);
  return true;
}

}  // namespace kestril
