/*
 * Shows the memorized categories in a modal window, where the user picks one or acts on the
 * current line. category_list turns an empty list away; otherwise a CategoryListWindow opens at
 * the start name, and its run handles one dialog ending after another until there is a choice or a
 * way out. Line texts come from the list on demand, so redraw has to bring the line count and the
 * current line back in step after a deletion.
 */
#include "register/category_list_window.h"

#include <algorithm>
#include <string>

#include "common/padding.h"
#include "register/category_dialogs.h"
#include "register/rules/category_list.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr std::string_view kEmpty = "@Category list is empty.";
constexpr std::string_view kHeading = "  Name         Description                ";
constexpr int kListField = 0;
constexpr int kListColumns = 46;
constexpr int kListRows = 12;  // the heading, ten lines and the frame
constexpr int kButtonRow = kListRows + 1;
// Entries shown above the one the list opens at.
constexpr int kLinesAbove = 7;

// The keys of the buttons besides OK and Cancel.
constexpr keys::KeyCode kEditKey = keys::alt('E');
constexpr keys::KeyCode kPrintKey = keys::alt('P');
constexpr keys::KeyCode kDeleteKey = keys::alt('D');

std::string lineText(const CategoryEntry& entry) {
  return " " + blank_padded(entry.name, CategoryEntry::kNameWidth) + " " + entry.description;
}

// formatLine keeps a reference to `list`, so the list must outlive the form. It uses the result of
// category_at without a test, which requires an index below the current number of categories;
// redraw renews lineCount for that reason.
Form listForm(const MemorizedList& list) {
  const FieldSpec table[] = {
      {.kind = ControlKind::Program,
       .rect = cellRect(1, 0, kListColumns, kListRows),
       .text = std::string(kHeading),
       .lineCount = category_count(list),
       .formatLine = [&list](int index,
                             std::string& text) { text = lineText(category_entry(list, *category_at(list, index))); }},
      commandButton(1, kButtonRow, 8, "Edit"),
      commandButton(10, kButtonRow, 9, "Print"),
      commandButton(20, kButtonRow, 10, "Delete"),
      {.kind = ControlKind::PushButton,
       .rect = cellRect(31, kButtonRow, 6),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      cancelButton(38, kButtonRow),
  };
  return buildForm(table);
}

class CategoryListWindow {
 public:
  explicit CategoryListWindow(CategoryContext& context) : c_(context) {}
  // Closes the window on every way out of category_list, including the return of a chosen entry,
  // which run has copied out by then.
  ~CategoryListWindow() { (void)c_.windows.closeWindow(&window_); }

  void open(std::string_view startName) {
    c_.windows.createWindow({.owner = &window_,
                             .rect = {1500, 800, columnToUnits(kListColumns + 2), rowToUnits(kButtonRow + 2)},
                             .title = "Memorized @Categories",
                             .flags = windowflag::SaveScreen,
                             .helpNumber = help::kMemorizedCategories,
                             .form = listForm(c_.list)});
    const int start = std::max(0, category_position(c_.list, startName).ordinal);
    list().topLine = std::max(0, start - kLinesAbove);
    (void)moveCurrentLine(c_.windows.desktop(), list(), start);
    redraw();
  }

  // Runs the list until a category is chosen or the list is left.
  std::optional<CategoryEntry> run() {
    while (window_) {
      const Event ending = runDialog(c_.windows);
      // An ending that is not a key, or is Esc, chooses nothing. The window is tested again
      // because the dialog has run since the loop's test and list() dereferences it.
      if (!window_ || ending.kind != EventKind::Key || ending.code == keys::Esc) return std::nullopt;
      // Fetched anew in each round, since an edit or a deletion in the round before changes the
      // list.
      const std::optional<ListPosition> current = category_at(c_.list, list().currentLine);
      switch (ending.code) {
        case keys::Enter: return current ? std::optional(category_entry(c_.list, *current)) : std::nullopt;
        case kEditKey:
          if (current) (void)edit_category(c_, *current);
          redraw();
          break;
        case kPrintKey:
          // printList may be empty; the Print key then does nothing and the list stays open.
          if (c_.printList) c_.printList();
          break;
        case kDeleteKey:
          // Leaves at once when the last category is gone: deleteCategory has closed the window by
          // then, so there is no list to return to.
          if (current && !deleteCategory(*current)) return std::nullopt;
          break;
        default: break;
      }
    }
    return std::nullopt;
  }

 private:
  ListControl& list() { return *window_->form->field(kListField).list; }

  void redraw() {
    ListControl& shown = list();
    shown.lineCount = category_count(c_.list);
    // After deleting the last of 5 lines, currentLine is 4 and lineCount 4, so it becomes 3. The
    // inner max keeps the upper bound at 0 for an empty list, since std::clamp needs a bound not
    // below the lower one.
    shown.currentLine = std::clamp(shown.currentLine, 0, std::max(0, shown.lineCount - 1));
    // Comes after currentLine is settled, because that is the upper limit here: the top line may
    // not lie past the current one.
    shown.topLine = std::clamp(shown.topLine, 0, shown.currentLine);
    c_.windows.drawField(*window_, kListField);
  }

  // False when the list has no category left.
  bool deleteCategory(ListPosition position) {
    // A deletion the user declined also gives true, so the list goes on unchanged.
    if (!delete_category(c_, position)) return true;
    if (category_count(c_.list) == 0) {
      (void)c_.windows.closeWindow(&window_);
      (void)messageBox(c_.windows, buttonset::Ok, "", {std::string(kEmpty)});
      return false;
    }
    redraw();
    return true;
  }

  CategoryContext& c_;
  Window* window_ = nullptr;
};

}  // namespace

std::optional<CategoryEntry> category_list(CategoryContext& context, std::string_view startName) {
  if (category_count(context.list) == 0) {
    (void)messageBox(context.windows, buttonset::Ok, "", {std::string(kEmpty)});
    return std::nullopt;
  }
  CategoryListWindow window(context);
  window.open(startName);
  return window.run();
}

}  // namespace kestril
