/*
 * Edits the budget amounts and Include marks of the categories in a scrolling table, with a single
 * pair of live fields that travels to the current row. The draw callback paints the other rows as
 * plain text, and move_to changes the current row and puts the fields on it. An amount passes
 * through the field's validator into typed, then through take_amount into the entry and
 * services.list. Changes are therefore stored while the dialog is open, and ending it with Esc
 * writes the saved amounts back.
 */
#include "reports/screens/specify_budgets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/amount.h"
#include "common/edit_mask.h"
#include "common/padding.h"
#include "register/fields/amount_keys.h"
#include "register/fields/amount_mask.h"
#include "register/fields/amount_validators.h"
#include "register/fields/field_access.h"
#include "reports/screens/listed_categories.h"
#include "reports/screens/select_categories.h"
#include "shell/framework/draw_text.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr int kClientColumns = 68;
constexpr int kVisibleRows = 10;
constexpr int kFirstRow = 2;  // below the headings and their rule
// The headings and rule take rows 0 and 1 and the categories rows 2 to 11; row 12 stays free and
// the buttons stand on row 13.
constexpr int kButtonRow = kFirstRow + kVisibleRows + 1;
constexpr int kNameColumn = 1, kDescriptionColumn = 18, kAmountColumn = 45, kIncludeColumn = 61;
constexpr int kAmountTextWidth = 10;
// Positions in the table of budget_form, so the order must match. The two editing fields come
// before the buttons, since on_event tells them apart by comparing with kInclude.
enum BudgetField { kAmount = 0, kInclude = 1, kOk = 2, kCancel = 3 };

// The state shared by the form, the draw callback and the event handler. It must outlive the
// window, as they all hold references to it.
struct BudgetEditor {
  ReportServices& services;
  std::vector<FoundCategory> categories;
  // Parallel to categories: saved[i] belongs to categories[i], so neither may be reordered while
  // the dialog runs.
  std::vector<Amount> saved;  // the amounts as the dialog found them
  Window* window = nullptr;
  // Indexes into categories, with top <= current < top + kVisibleRows. move_to keeps this so;
  // place_fields relies on it to find the row on the screen.
  std::size_t top = 0, current = 0;
  // The validator made in budget_form is bound to this amount, and take_amount reads it from here.
  Amount typed = 0;

  Form& form() { return *window->form; }
  FoundCategory& category() { return categories[current]; }

  void store(FoundCategory& category) {
    services.list->setCategoryBudget(category.position, category.entry.budget, category.entry.budgetInclude,
                                     category.entry.reportFlag);
  }

  // The amount typed, in the category at once; one that was 0 and is no
  // longer turns the Include mark on.
  void take_amount() {
    FoundCategory& entry = category();
    // The old budget must be tested before it is overwritten. Going from 0 to 50.00 turns the mark
    // on, while going from 50.00 to 60.00 leaves a mark the user took away as it is.
    if (entry.entry.budget == 0 && typed != 0) entry.entry.budgetInclude = true;
    entry.entry.budget = typed;
    store(entry);
    form().field(kInclude).control.checked = entry.entry.budgetInclude;
    services.windows.drawField(*window, kInclude);
  }

  // Sets the entry and the check box together, so that the key handler's comparison of the two
  // finds no difference afterwards.
  void take_mark(bool include) {
    category().entry.budgetInclude = include;
    form().field(kInclude).control.checked = include;
    store(category());
    services.windows.drawField(*window, kInclude);
  }

  // An amount of 0 is shown as an empty text, both in the painted rows and in the field.
  [[nodiscard]] std::string amount_text(Amount amount) const {
    return amount == 0 ? std::string() : format_amount_text(amount, kAmountTextWidth);
  }

  void draw(Window& shown) {
    Desktop& desktop = services.windows.desktop();
    const auto at = [&](int column, int row, std::string_view text) {
      drawTextAt(desktop, shown.inner.x + columnToUnits(column), shown.inner.y + rowToUnits(row), text);
    };
    at(kNameColumn, 0, "@Category");
    at(kDescriptionColumn, 0, "Description");
    at(kAmountColumn, 0, "Budget Amt");
    at(kIncludeColumn, 0, "Include");
    at(kNameColumn, 1, std::string(kClientColumns - 2, '\xC4'));
    for (int row = 0; row < kVisibleRows; ++row) {
      const std::size_t index = top + static_cast<std::size_t>(row);
      // Each row is blanked before the test for the end of the list, so rows below the last
      // category are cleared as well and nothing remains of what stood there before scrolling.
      desktop.fillRect(
          {shown.inner.x, shown.inner.y + rowToUnits(kFirstRow + row), columnToUnits(kClientColumns), rowToUnits(1)});
      if (index >= categories.size()) continue;
      const CategoryEntry& entry = categories[index].entry;
      at(kNameColumn, kFirstRow + row, entry.name);
      at(kDescriptionColumn, kFirstRow + row, entry.description);
      if (index == current) continue;  // the fields show it
      at(kAmountColumn, kFirstRow + row, fitText(amount_text(entry.budget), 13));
      at(kIncludeColumn, kFirstRow + row, entry.budgetInclude ? "[X]" : "[ ]");
    }
  }

  // The fields go to the current row with its values.
  void place_fields() {
    // Needs the window to exist, since the position is counted from its inner rectangle. With top
    // 5 and current 7 the fields go to row 2 + 2 = 4.
    const int row = kFirstRow + static_cast<int>(current - top);
    Field& amount = form().field(kAmount);
    amount.control.rect.y = window->inner.y + rowToUnits(row);
    setFieldText(amount, amount_text(category().entry.budget));
    updateCommaSlots(amount);
    // Keeps typed in step with the text just set, so it no longer holds the amount of the category
    // left behind.
    typed = category().entry.budget;
    Field& include = form().field(kInclude);
    include.control.rect.y = window->inner.y + rowToUnits(row);
    include.control.checked = category().entry.budgetInclude;
  }

  // Goes to the nearest category when `row` lies outside the list: PgUp from index 3 asks for -7
  // and gets 0. The list must not be empty, or the upper bound of the clamp would fall below the
  // lower one.
  void move_to(std::ptrdiff_t row) {
    const std::size_t target = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(row, 0, static_cast<std::ptrdiff_t>(categories.size()) - 1));
    if (target == current) return;
    current = target;
    if (current < top) top = current;
    // Scrolls just far enough to make the current row the last visible one. Down from index 9 with
    // top 0 gives current 10 and top 10 - 10 + 1 = 1.
    if (current >= top + kVisibleRows) top = current - kVisibleRows + 1;
    place_fields();
    services.windows.activateWindow(*window);
  }

  // Up, Down and the page keys move to another category once the amount
  // typed is taken.
  EventAnswer on_event(Event& event) {
    if (event.kind != EventKind::Key || form().current > kInclude) return EventAnswer::PassOn;
    std::ptrdiff_t by = 0;
    switch (event.code) {
      case keys::Up: by = -1; break;
      case keys::Down: by = 1; break;
      case keys::PgUp: by = -kVisibleRows; break;
      case keys::PgDn: by = kVisibleRows; break;
      default: return EventAnswer::PassOn;
    }
    Field& amount = form().field(kAmount);
    // The amount field keeps the focus during such a move, so its validator is called by hand. It
    // must run before move_to, because take_amount stores into the current category. A refused
    // amount uses up the key and the row stays.
    if (form().current == kAmount && !amount.validator(form(), amount)) return EventAnswer::Consumed;
    move_to(static_cast<std::ptrdiff_t>(current) + by);
    return EventAnswer::Consumed;
  }
};

// The form's callbacks keep a reference to `editor`, and the validator writes into editor.typed,
// so the editor must live longer than the form.
Form budget_form(BudgetEditor& editor) {
  FieldValidator amountValidator = makeSignedAmountValidator(editor.services.windows, editor.typed);
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::EditField,
       .rect = cellRect(kAmountColumn, kFirstRow, static_cast<int>(editmask::kLongAmount.size())),
       .mask = std::string(editmask::kLongAmount),
       .rightAligned = true,
       .validator =
           [&editor, amountValidator](Form& form, Field& field) {
             // take_amount runs only after the amount was accepted; a refused one leaves the
             // category as it was.
             if (!amountValidator(form, field)) return false;
             editor.take_amount();
             return true;
           },
       .keyHandler = makeSignedAmountKeyHandler(editor.services.windows)},
      {.kind = ControlKind::CheckBox,
       .rect = cellRect(kIncludeColumn, kFirstRow, 4),
       .keyHandler =
           [&editor](Form&, Field& field, Event& event) {
             // Backspace and Del always clear the mark, whatever its state was.
             if (event.isKey(keys::Backspace) || event.isKey(keys::Del)) {
               editor.take_mark(false);
               return false;
             }
             // The check box may by now differ from the entry. The entry then follows the box, and
             // when they agree nothing is stored or drawn.
             if (field.control.checked != editor.category().entry.budgetInclude)
               editor.take_mark(field.control.checked);
             return true;
           }},
      okButton(18, kButtonRow),
      cancelButton(38, kButtonRow),
  };
  return buildForm(table);
}

}  // namespace

void specify_budgets(ReportServices services) {
  BudgetEditor editor{services, listed_categories(services.list)};
  if (editor.categories.empty()) {
    (void)messageBox(services.windows, 0, "", {std::string(kCategoryListEmpty)});
    return;
  }
  // Copied before the window opens, since the first accepted amount already overwrites its entry.
  for (const FoundCategory& category : editor.categories) editor.saved.push_back(category.entry.budget);
  services.windows.createWindow({.owner = &editor.window,
                                 .rect = {500, 700, columnToUnits(kClientColumns), rowToUnits(kButtonRow + 2)},
                                 .title = "Specify Budget Amounts",
                                 .flags = windowflag::SaveScreen,
                                 .draw = [&editor](Window& window) { editor.draw(window); },
                                 .events = [&editor](Window&, Event& event) { return editor.on_event(event); },
                                 .helpNumber = help::kSpecifyBudgetAmounts,
                                 .form = budget_form(editor)});
  // budget_form gives the fields only their place on the first row; the first category's amount
  // and mark are filled in here, before both are drawn.
  editor.place_fields();
  for (const int field : {kAmount, kInclude}) services.windows.drawField(*editor.window, field);
  const Event ending = runDialog(services.windows);
  // Every amount is written back, changed or not. store passes the entry's present mark with it,
  // so a mark that take_amount turned on stays on.
  if (editor.window && ending.isKey(keys::Esc)) {
    for (std::size_t i = 0; i < editor.categories.size(); ++i) {
      editor.categories[i].entry.budget = editor.saved[i];
      editor.store(editor.categories[i]);
    }
  }
  (void)services.windows.closeWindow(&editor.window);
}

}  // namespace kestril
