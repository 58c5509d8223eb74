#include "reports/screens/select_categories.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/padding.h"
#include "reports/screens/listed_categories.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr std::string_view kHeading = "  Name         Description        Include ";
// The mark of an included category: characters 3 and 4 of the desktop's font.
constexpr std::string_view kIncludedMark = "\x03\x04";
constexpr int kClientColumns = 52, kListRows = 12;
constexpr int kButtonRow = kListRows + 1;
enum SelectionField { kList = 0 };

// The keys of the buttons besides OK and Cancel.
constexpr keys::KeyCode kEditKey = keys::alt('E');
constexpr keys::KeyCode kNewKey = keys::alt('N');
constexpr keys::KeyCode kDeleteKey = keys::alt('D');

struct Selection {
  ReportServices& services;
  std::vector<FoundCategory> categories;
  Window* window = nullptr;

  ListControl& list() { return *window->form->field(kList).list; }

  void format(int index, std::string& text) const {
    const CategoryEntry& entry = categories[static_cast<std::size_t>(index)].entry;
    text = blank_padded(entry.name, CategoryEntry::kNameWidth) + blank_padded(entry.description, 20) +
           (entry.reportFlag ? std::string(2, ' ') : std::string(kIncludedMark));
  }

  // Sets the report flag of the current category (left out when set).
  void set_left_out(bool leftOut) {
    const int line = list().currentLine;
    if (line < 0 || line >= static_cast<int>(categories.size())) return;
    FoundCategory& category = categories[static_cast<std::size_t>(line)];
    category.entry.reportFlag = leftOut;
    services.list->setCategoryBudget(category.position, category.entry.budget, category.entry.budgetInclude, leftOut);
    services.windows.drawField(*window, kList);
  }

  [[nodiscard]] std::optional<ListPosition> current_position() {
    const int line = list().currentLine;
    if (line < 0 || line >= static_cast<int>(categories.size())) return std::nullopt;
    return categories[static_cast<std::size_t>(line)].position;
  }

  // Reads the list again after a category was edited, added or deleted;
  // the marks are the categories' report flags, so the others keep theirs.
  void refresh() {
    categories = listed_categories(services.list);
    ListControl& shown = list();
    shown.lineCount = static_cast<int>(categories.size());
    shown.currentLine = std::clamp(shown.currentLine, 0, std::max(0, shown.lineCount - 1));
    shown.topLine = std::clamp(shown.topLine, 0, shown.currentLine);
    services.windows.drawField(*window, kList);
  }

  // Runs the command of a button besides OK and Cancel (nothing when the
  // program gave none); false for any other key, which ends the dialog.
  bool run_command(keys::KeyCode key) {
    const CategoryEditing& editing = services.categoryEditing;
    const std::optional<ListPosition> position = current_position();
    if (key == kEditKey) {
      if (position && editing.edit) editing.edit(*position);
    } else if (key == kNewKey) {
      if (editing.add) editing.add();
    } else if (key == kDeleteKey) {
      if (position && editing.remove) (void)editing.remove(*position);
    } else {
      return false;
    }
    refresh();
    return true;
  }

  EventAnswer on_event(Event& event) {
    if (event.kind != EventKind::Key || window->form->current != kList) return EventAnswer::PassOn;
    const int line = list().currentLine;
    switch (event.code) {
      case keys::Space:
        if (line >= 0) set_left_out(!categories[static_cast<std::size_t>(line)].entry.reportFlag);
        return EventAnswer::Consumed;
      case '-':
      case '_': set_left_out(false); return EventAnswer::Consumed;
      case '+':
      case '=': set_left_out(true); return EventAnswer::Consumed;
      default: return EventAnswer::PassOn;
    }
  }
};

void tell_list_empty(WindowRing& windows) { (void)messageBox(windows, 0, "", {std::string(kCategoryListEmpty)}); }

}  // namespace

bool select_categories(ReportServices services) {
  Selection selection{services, listed_categories(services.list)};
  if (selection.categories.empty()) {
    tell_list_empty(services.windows);
    return false;
  }
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::Program,
       .rect = cellRect(1, 0, kClientColumns - 2, kListRows),
       .text = std::string(kHeading),
       .lineCount = static_cast<int>(selection.categories.size()),
       .formatLine = [&selection](int index, std::string& text) { selection.format(index, text); }},
      commandButton(1, kButtonRow, 8, "Edit"),
      commandButton(10, kButtonRow, 7, "New"),
      commandButton(18, kButtonRow, 10, "Delete"),
      okButton(30, kButtonRow),
      cancelButton(40, kButtonRow),
  };
  services.windows.createWindow({.owner = &selection.window,
                                 .rect = {1300, 700, columnToUnits(kClientColumns), rowToUnits(kButtonRow + 2)},
                                 .title = "Select @Categories To Include",
                                 .flags = windowflag::SaveScreen,
                                 .events = [&selection](Window&, Event& event) { return selection.on_event(event); },
                                 .helpNumber = help::kSelectCategoriesToInclude,
                                 .form = buildForm(table)});
  selection.list().formCharacters = " -_+=";  // they mark the current line
  (void)moveCurrentLine(services.windows.desktop(), selection.list(), 0);
  Event ending = runDialog(services.windows);
  while (selection.window && ending.kind == EventKind::Key && selection.run_command(ending.code)) {
    if (selection.categories.empty()) {
      (void)services.windows.closeWindow(&selection.window);
      tell_list_empty(services.windows);
      return false;
    }
    ending = runDialog(services.windows);
  }
  const bool go_on = selection.window && !ending.isKey(keys::Esc);
  (void)services.windows.closeWindow(&selection.window);
  return go_on;
}

}  // namespace kestril
