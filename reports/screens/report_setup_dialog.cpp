/*
 * Builds the setup dialog of a report and turns its fields back into ReportOptions when the report
 * is started. setup_form lays the fields out in one table and notes in SetupDialog the index of
 * each field needed later; take_options and on_event find the controls again by these indexes. The
 * dates are read from the dialog's own from and through, not from the field text. The window's
 * event handler shares ownership of the SetupDialog.
 */
#include "reports/screens/report_setup_dialog.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/date_text.h"
#include "common/edit_mask.h"
#include "register/fields/date_fields.h"
#include "register/fields/radio_group.h"
#include "reports/screens/report_start.h"
#include "reports/screens/specify_budgets.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"

namespace kestril {

namespace {

// Indexed by the value of ReportKind, as is kHelp, so both must keep the order of that enum.
constexpr std::array<std::string_view, 3> kTitles = {"Create Transaction Report", "Create @Category Report",
                                                     "Create Budget Report"};
constexpr std::array<int, 3> kHelp = {help::kTransactionReportSetup, help::kCategoryReportSetup,
                                      help::kBudgetReportSetup};
constexpr Rect kDialogRect = {100, 440, 7700, rowToUnits(18)};

// A field's place in logical units, one line high.
constexpr Rect at(int x, int y, int columns) { return {x, y, columnToUnits(columns), kUnitsPerRow}; }

struct Choice {
  std::string_view label;
  int x, y;
};
// A choice's position is the value of its option: take_options casts the index of the checked
// button to the enum, and setup_form does the reverse. Reordering the labels would change what is
// stored.
constexpr std::array<Choice, 3> kWhich = {{{"Payments", 2000, 1320}, {"Deposits", 3400, 1320}, {"Either", 4800, 1320}}};
constexpr std::array<Choice, 4> kCleared = {{{"Anything", 3550, 2310},
                                             {"Cleared (X or *)", 3550, 2530},
                                             {"Not cleared", 5600, 2310},
                                             {"Newly cleared (*)", 5600, 2530}}};
// Down each column first, in the order of the option's values.
constexpr std::array<Choice, 9> kSubtotals = {{{"Don't subtotal", 1900, 2860},
                                               {"Week", 1900, 3080},
                                               {"Two weeks", 1900, 3300},
                                               {"Half month", 3900, 2860},
                                               {"Month", 3900, 3080},
                                               {"Quarter", 3900, 3300},
                                               {"Year", 5900, 2860},
                                               {"Payee", 5900, 3080},
                                               {"@Category", 5900, 3300}}};
// The first seven choices, "Don't subtotal" to "Year". The category and budget dialogs offer only
// these; Payee and @Category are left to the transaction report.
constexpr std::size_t kTimeSubtotals = 7;

struct SetupDialog {
  ReportServices services;
  ReportKind kind;
  PackedDate today;
  PackedDate from = 0, through = 0;
  Window* window = nullptr;
  int title = 0, fromField = 0, throughField = 0, which = 0, payee = 0, memo = 0, cleared = 0, subtotal = 0;
  // An index of -1 marks a control this kind of dialog lacks: the budget dialog has editBudgets
  // and no checkBox, the other two the reverse. Code that uses either index tests it first.
  int subtotalCount = 0, checkBox = -1, editBudgets = -1, start = 0;

  Form& form() { return *window->form; }

  // The result counts from the group's first field, not from the start of the form. With nothing
  // checked it is 0, the first choice.
  int checked_of(int first, int count) {
    for (int i = 0; i < count; ++i)
      if (form().field(first + i).control.checked) return i;
    return 0;
  }

  // The dialog's values become the options of the run.
  void take_options() {
    // These are the options kept for the whole run, so the next setup dialog opens with them even
    // if this report finds nothing.
    ReportOptions& options = services.state.options;
    options.title(kind) = form().field(title).control.text;
    options.from = from;
    options.through = through;
    options.which = static_cast<WhichAre>(checked_of(which, 3));
    options.payeePattern = form().field(payee).control.text;
    options.memoPattern = form().field(memo).control.text;
    options.cleared = static_cast<ClearedChoice>(checked_of(cleared, 4));
    options.subtotal(kind) = static_cast<SubtotalBy>(checked_of(subtotal, subtotalCount));
    // A budget report leaves totalsOnly and selectCategories as the other dialogs last set them.
    if (checkBox < 0) return;
    const bool on = form().field(checkBox).control.checked;
    if (kind == ReportKind::Transaction)
      options.totalsOnly = on;
    else
      options.selectCategories = on;
  }

  void start_report() {
    // A form that fails validation leaves the stored options untouched and the dialog open.
    if (!validateForm(services.windows, *window)) return;
    // The options must be in place before the run, which gets only the services and the kind. The
    // call below is qualified because the member of the same name would otherwise be found and
    // call itself.
    take_options();
    (void)kestril::start_report(services, kind);
  }

  EventAnswer on_event(Event& event) {
    const bool command = event.kind == EventKind::Command;
    // A pushed button arrives as a Command event carrying the handle of its control, so key and
    // button share one branch.
    if (event.isKey(keys::Enter) || (command && event.command == form().field(start).controlHandle)) {
      start_report();
      return EventAnswer::Consumed;
    }
    if (editBudgets >= 0 &&
        (event.isKey(keys::alt('E')) || (command && event.command == form().field(editBudgets).controlHandle))) {
      specify_budgets(services);
      return EventAnswer::Consumed;
    }
    if (event.isKey(keys::Esc)) {
      (void)services.windows.closeWindow(&services.state.setup);
      return EventAnswer::Consumed;
    }
    return EventAnswer::PassOn;
  }
};

void add_choices(std::vector<FieldSpec>& table, WindowRing& ring, std::span<const Choice> choices) {
  // Taken before the first button is added, so that every handler of the group gets the same
  // range. With seven fields already in the table, the three kWhich buttons become 7 to 9 and each
  // is given radioGroup(ring, 7, 3).
  const int first = static_cast<int>(table.size());
  for (std::size_t i = 0; i < choices.size(); ++i)
    table.push_back({.kind = ControlKind::RadioButton,
                     .rect = at(choices[i].x, choices[i].y, static_cast<int>(choices[i].label.size()) + 4),
                     .text = std::string(choices[i].label),
                     .keyHandler = radioGroup(ring, first, static_cast<int>(choices.size()))});
}

// REQUIRES: d.from and d.through are set, as the date fields take their first text from them.
// Fills in the field indexes of d as it goes.
Form setup_form(SetupDialog& d) {
  const ReportOptions& options = d.services.state.options;
  WindowRing& ring = d.services.windows;
  const auto label = [](int x, int y, std::string_view text) {
    return FieldSpec{
        .kind = ControlKind::StaticText, .rect = at(x, y, static_cast<int>(text.size())), .text = std::string(text)};
  };
  const auto date_field = [&](int x, PackedDate& date) {
    const DateEntry entry{d.today, date};
    return FieldSpec{.kind = ControlKind::EditField,
                     .rect = at(x, 990, 8),
                     .text = date_to_field_text(date),
                     .mask = std::string(editmask::kFullDate),
                     .validator = makeFullDateValidator(ring, entry),
                     .keyHandler = makeFullDateKeyHandler(entry)};
  };
  const auto text_field = [](int x, int y, std::size_t width, const std::string& text) {
    return FieldSpec{.kind = ControlKind::EditField,
                     .rect = at(x, y, static_cast<int>(width)),
                     .text = text,
                     .width = static_cast<int>(width)};
  };
  // An index is the table's size just before its field is pushed, and labels take up places too:
  // the title label is 0 and the title field 1. The subtotal group begins at 20, so with nine
  // choices the check box is 29 and Start Report 30; with seven they are 27 and 28. Nothing may be
  // pushed between noting an index and adding its field.
  std::vector<FieldSpec> table;
  table.push_back(label(200, 550, "Report title (optional):"));
  d.title = static_cast<int>(table.size());
  table.push_back(text_field(2700, 550, ReportOptions::kTitleWidth, options.title(d.kind)));
  table.push_back(label(200, 990, "Restrict to transactions from:"));
  d.fromField = static_cast<int>(table.size());
  table.push_back(date_field(3300, d.from));
  table.push_back(label(4200, 990, "through:"));
  d.throughField = static_cast<int>(table.size());
  table.push_back(date_field(5100, d.through));
  table.push_back(label(400, 1320, "which are:"));
  d.which = static_cast<int>(table.size());
  add_choices(table, ring, kWhich);
  table.push_back(label(400, 1650, "and whose payee matches (optional):"));
  d.payee = static_cast<int>(table.size());
  table.push_back(text_field(4000, 1650, ReportOptions::kPatternWidth, options.payeePattern));
  table.push_back(label(400, 1980, "and whose memo matches (optional) :"));
  d.memo = static_cast<int>(table.size());
  table.push_back(text_field(4000, 1980, ReportOptions::kPatternWidth, options.memoPattern));
  table.push_back(label(400, 2310, "and whose cleared status is:"));
  d.cleared = static_cast<int>(table.size());
  add_choices(table, ring, kCleared);
  table.push_back(label(200, 2860, "Subtotal by:"));
  d.subtotal = static_cast<int>(table.size());
  d.subtotalCount = static_cast<int>(d.kind == ReportKind::Transaction ? kSubtotals.size() : kTimeSubtotals);
  add_choices(table, ring, std::span(kSubtotals).first(static_cast<std::size_t>(d.subtotalCount)));
  if (d.kind == ReportKind::Budget) {
    d.editBudgets = static_cast<int>(table.size());
    table.push_back(
        {.kind = ControlKind::PushButton, .rect = at(200, 3630, 14), .text = "Edit Budgets", .hotKey = keys::alt('E')});
  } else {
    d.checkBox = static_cast<int>(table.size());
    table.push_back({.kind = ControlKind::CheckBox,
                     .rect = at(200, 3630, 36),
                     .text = d.kind == ReportKind::Transaction ? "Show totals only" : "Select @Categories to include"});
  }
  d.start = static_cast<int>(table.size());
  table.push_back({.kind = ControlKind::PushButton,
                   .rect = at(5900, 3630, 14),
                   .text = "Start Report",
                   .answer = kAnswerOk,
                   .isDefault = true});

  Form form = buildForm(table);
  // The enum value is the offset within the group: a which of 2 checks field 7 + 2 = 9, "Either".
  form.field(d.which + static_cast<int>(options.which)).control.checked = true;
  form.field(d.cleared + static_cast<int>(options.cleared)).control.checked = true;
  // A stored value beyond the choices offered falls back to the last one: 8 with seven choices
  // becomes 6, "Year". Unlimited, it would check field 20 + 8 = 28, which in the category dialog
  // is Start Report.
  const int subtotal = std::min(static_cast<int>(options.subtotal(d.kind)), d.subtotalCount - 1);
  form.field(d.subtotal + subtotal).control.checked = true;
  if (d.checkBox >= 0)
    form.field(d.checkBox).control.checked =
        d.kind == ReportKind::Transaction ? options.totalsOnly : options.selectCategories;
  return form;
}

}  // namespace

void run_report(ReportServices services, ReportKind kind) {
  // The dates are proposed first, then copied into the dialog, and only then is the form built,
  // since each step reads what the one before has set.
  services.state.options.propose_dates(services.today);
  auto dialog = std::make_shared<SetupDialog>(SetupDialog{.services = services, .kind = kind, .today = services.today});
  dialog->from = services.state.options.from;
  dialog->through = services.state.options.through;
  Form form = setup_form(*dialog);
  const auto index = static_cast<std::size_t>(kind);
  services.state.kind = kind;
  services.windows.createWindow(
      {.owner = &services.state.setup,
       .rect = kDialogRect,
       .title = std::string(kTitles[index]),
       // The handler may close its own window: the dialog stays while it runs.
       .events = [dialog](Window&, Event& event) { return std::shared_ptr(dialog)->on_event(event); },
       .helpNumber = kHelp[index],
       .form = std::move(form)});
  // The window's address is known only now, through the owner pointer. form() goes through it, so
  // no event may reach the dialog before this line.
  dialog->window = services.state.setup;
}

}  // namespace kestril
