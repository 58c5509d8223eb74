/*
 * Runs a dialog that lists the categories and lets keys change the report flag of the current one.
 * One Selection on the stack holds the categories found, and the window's line formatter and event
 * handler work on it while runDialog runs. Each change goes to the entry shown and at once to
 * services.list, and no copy of the old flags is kept. The callbacks hold a reference to that
 * Selection, so the window is closed before select_categories returns.
 */
#include "reports/screens/select_categories.h"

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
// The list takes rows 0 to 11, row 12 stays free, and the buttons stand on row 13 of a window 15
// rows high.
constexpr int kClientColumns = 52, kListRows = 12;
constexpr int kButtonRow = kListRows + 1;
// The values are positions in the field table of select_categories, so both must keep the same
// order.
enum SelectionField { kList = 0, kOk = 1, kCancel = 2 };

struct Selection {
  ReportServices& services;
  std::vector<FoundCategory> categories;
  Window* window = nullptr;

  ListControl& list() { return *window->form->field(kList).list; }

  // The flag means left out, so a set flag shows two blanks and a clear one the mark. Both are two
  // characters, which keeps the rows equally long.
  void format(int index, std::string& text) const {
    const CategoryEntry& entry = categories[static_cast<std::size_t>(index)].entry;
    text = blank_padded(entry.name, CategoryEntry::kNameWidth) + blank_padded(entry.description, 20) +
           (entry.reportFlag ? std::string(2, ' ') : std::string(kIncludedMark));
  }

  // Sets the report flag of the current category (left out when set).
  void set_left_out(bool leftOut) {
    const int line = list().currentLine;
    // No current line, or one past the end, changes nothing.
    if (line < 0 || line >= static_cast<int>(categories.size())) return;
    FoundCategory& category = categories[static_cast<std::size_t>(line)];
    category.entry.reportFlag = leftOut;
    // The call takes the budget and its include flag too, so their present values are passed along
    // unchanged.
    services.list->setCategoryBudget(category.position, category.entry.budget, category.entry.budgetInclude, leftOut);
    services.windows.drawField(*window, kList);
  }

  EventAnswer on_event(Event& event) {
    if (event.kind != EventKind::Key || window->form->current != kList) return EventAnswer::PassOn;
    const int line = list().currentLine;
    switch (event.code) {
      case keys::Space:
        // The entry is read before set_left_out tests the line, so a negative line has to be
        // stopped here.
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

}  // namespace

bool select_categories(ReportServices services) {
  Selection selection{services, listed_categories(services.list)};
  if (selection.categories.empty()) {
    (void)messageBox(services.windows, 0, "", {std::string(kCategoryListEmpty)});
    return false;
  }
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::Program,
       .rect = cellRect(1, 0, kClientColumns - 2, kListRows),
       .text = std::string(kHeading),
       .lineCount = static_cast<int>(selection.categories.size()),
       .formatLine = [&selection](int index, std::string& text) { selection.format(index, text); }},
      okButton(12, kButtonRow),
      cancelButton(30, kButtonRow),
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
  const Event ending = runDialog(services.windows);
  // Read before closeWindow, because the answer also depends on the window still being there when
  // the dialog ends.
  const bool go_on = selection.window && !ending.isKey(keys::Esc);
  (void)services.windows.closeWindow(&selection.window);
  return go_on;
}

}  // namespace kestril
