/*
 * Asks for one date in a small window and returns it if the user confirms. The date does not come
 * from the field's text at the end: the validator and key handler work through a DateEntry on the
 * local date, which is what gets returned.
 */
#include "register/go_to_date_dialog.h"

#include <array>

#include "common/date_text.h"
#include "common/edit_mask.h"
#include "register/fields/date_fields.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"

namespace kestril {

std::optional<PackedDate> run_go_to_date_dialog(WindowRing& ring, const PackedDate& today, PackedDate initial) {
  // Starts as the same value the field shows, so text and date agree when the window opens.
  PackedDate date = initial;
  const DateEntry entry{.today = today, .date = date};
  Window* window = nullptr;
  ring.createWindow(
      {.owner = &window,
       .rect = {2500, 2000, columnToUnits(30), rowToUnits(5)},
       .title = "Go to Date",
       .flags = windowflag::SaveScreen,
       .helpNumber = help::kGoToDate,
       .form = buildForm(std::array<FieldSpec, 4>{{
           {.kind = ControlKind::StaticText, .rect = cellRect(2, 1, 14), .text = "Date to find:"},
           {.kind = ControlKind::EditField,
            .rect = cellRect(17, 1, static_cast<int>(editmask::kFullDate.size())),
            .text = date_to_field_text(initial),
            .mask = std::string(editmask::kFullDate),
            .validator = makeFullDateValidator(ring, entry),
            .keyHandler = makeFullDateKeyHandler(entry)},
           {.kind = ControlKind::PushButton,
            .rect = cellRect(4, 3, 8),
            .text = "OK",
            .answer = kAnswerOk,
            .isDefault = true},
           {.kind = ControlKind::PushButton, .rect = cellRect(16, 3, 10), .text = "Cancel", .answer = kAnswerCancel},
       }})});
  const Event ending = runDialog(ring);
  // Worked out before the window is closed, because closeWindow is given the pointer that is
  // tested here. Any ending but Enter, or a window already gone, counts as not confirmed.
  const bool confirmed = window && ending.isKey(keys::Enter);
  (void)ring.closeWindow(&window);
  if (!confirmed) return std::nullopt;
  return date;
}

}  // namespace kestril
