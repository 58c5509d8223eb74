/*
 * Runs a dialog of four check boxes and a number field over the settings block and reports whether
 * anything changed. `kSwitches` ties each box to its setting, and the same table drives building
 * the form, ticking the boxes and storing them. The builder records each box's field number in
 * `boxes`, which the storing loop needs to find it again. Settings are written after the dialog
 * has ended with Enter.
 */
#include "reports/other_settings.h"

#include <array>
#include <string>
#include <vector>

#include "register/fields/number_fields.h"
#include "reports/dialog_layout.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "storage/settings_block.h"

namespace kestril {

namespace {

// A switch: its check box with the first line of its label, the second
// line and where that starts.
struct SwitchItem {
  // A pointer to member, so one loop can read and write the setting on whichever block it is
  // given.
  bool SettingsBlock::*value;
  int y;
  const char* first;
  const char* second;
  int secondX;
};
constexpr std::array<SwitchItem, 4> kSwitches = {{
    {&SettingsBlock::beepOnRecord, 220, "Beep when recording and memorizing", "", 0},
    {&SettingsBlock::requestConfirmation, 550, "Request confirmation (for example", "when changing the Check Register)",
     1200},
    {&SettingsBlock::requireCategory, 1100, "Require @Category in memo of all", "new transactions", 1200},
    {&SettingsBlock::extraMessageLine, 1650, "Extra message line on check (printed", "on check but not recorded)",
     1000},
}};
// The label text repeats these limits as (0-30), so both have to change together.
constexpr NumberRange kRemindDays{0, 30};
constexpr int kLineHeight = 220;

// The fields in the order of their lines (a field drawn later may cover
// the line below it); `boxes` receives the switches' field numbers.
Form buildOtherSettingsForm(WindowRing& ring, const SettingsBlock& settings, int& days,
                            std::array<int, kSwitches.size()>& boxes) {
  std::vector<FieldSpec> table;
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    const SwitchItem& item = kSwitches[i];
    // The number is taken just before the box is added, because a second label line uses up a
    // field of its own: the boxes come out as fields 0, 1, 3 and 5.
    boxes[i] = static_cast<int>(table.size());
    // The box's "[ ] " takes the four columns up to its label.
    table.push_back({.kind = ControlKind::CheckBox, .rect = placedAt(300, item.y, 42), .text = item.first});
    if (*item.second)
      table.push_back({.kind = ControlKind::StaticText,
                       .rect = placedAt(item.secondX, item.y + kLineHeight, 38),
                       .text = item.second});
  }
  table.push_back({.kind = ControlKind::StaticText,
                   .rect = placedAt(300, 2200, 40),
                   .text = "Days in advance to remind of postdated"});
  table.push_back(
      {.kind = ControlKind::StaticText, .rect = placedAt(600, 2420, 36), .text = "checks and scheduled groups (0-30)"});
  // `days` is the caller's variable, handed to the validator so that the number entered is there
  // to compare and store after the dialog.
  table.push_back({.kind = ControlKind::EditField,
                   .rect = placedAt(4200, 2420, 2),
                   .text = std::to_string(days),
                   .width = 2,
                   .validator = makeNumberRangeValidator(ring, kRemindDays, days)});
  table.push_back({.kind = ControlKind::PushButton,
                   .rect = placedAt(1500, 2750, 8),
                   .text = "OK",
                   .answer = kAnswerOk,
                   .isDefault = true});
  table.push_back(
      {.kind = ControlKind::PushButton, .rect = placedAt(2600, 2750, 10), .text = "Cancel", .answer = kAnswerCancel});
  Form form = buildForm(table);
  // The table carries no tick state, so the boxes are set on the finished form.
  for (std::size_t i = 0; i < kSwitches.size(); ++i)
    form.field(boxes[i]).control.checked = settings.*kSwitches[i].value;
  return form;
}

}  // namespace

bool other_settings(WindowRing& ring, SettingsBlock& settings) {
  int days = settings.remindDays;
  std::array<int, kSwitches.size()> boxes{};
  Window* window = nullptr;
  ring.createWindow({.owner = &window,
                     .rect = {1500, rowToUnits(4), columnToUnits(50), rowToUnits(15)},
                     .title = "Other Settings",
                     .flags = windowflag::SaveScreen,
                     .form = buildOtherSettingsForm(ring, settings, days, boxes)});
  const Event ending = runDialog(ring);
  bool changed = false;
  // Another ending, or a window that is already gone, leaves the settings as they were.
  if (window && ending.isKey(keys::Enter)) {
    for (std::size_t i = 0; i < kSwitches.size(); ++i) {
      bool& value = settings.*kSwitches[i].value;
      const bool chosen = window->form->field(boxes[i]).control.checked;
      // Compared before the assignment below, which would make the two equal.
      changed = changed || value != chosen;
      value = chosen;
    }
    changed = changed || settings.remindDays != days;
    settings.remindDays = static_cast<std::int16_t>(days);
  }
  (void)ring.closeWindow(&window);
  return changed;
}

}  // namespace kestril
